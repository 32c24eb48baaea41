#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Json.h"

namespace pantrova {

// Remembers, on a prefab node, which behaviour it carries and how that behaviour is bound,
// so an instance (or a copy made with Node::Clone) can be bound again.
class PrefabLink : public Component {
public:
    PrefabLink* AsPrefabLink() final { return this; }
    std::string file;                           // the prefab that declared it, for error messages
    std::string pointer;                        // JSON pointer of the behaviour in that file
    std::string behaviourType;                  // registry name
    std::map<std::string, std::string> fields;  // field name -> child path
    Json values = Json::object();

    std::unique_ptr<Component> CloneComponent() const override {
        auto c = std::make_unique<PrefabLink>();
        c->file = file;
        c->pointer = pointer;
        c->behaviourType = behaviourType;
        c->fields = fields;
        c->values = values;
        return c;
    }
};

}  // namespace pantrova
