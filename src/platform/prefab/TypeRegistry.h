#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"

namespace pantrova {

class PrefabReader;

// Component types by the name prefabs use. The widgets and engine components are present
// from the start; game code registers its behaviour classes before loading prefabs.
class TypeRegistry {
public:
    struct Entry {
        std::function<std::unique_ptr<Component>()> create;
        // Reads the type's own fields from a prefab (absent for behaviours, which declare
        // theirs through Bindable).
        std::function<void(Component&, PrefabReader&)> read;
        bool isBehaviour = false;
    };

    static TypeRegistry& Instance();

    template <class T>
    void RegisterWidget(const std::string& name, std::function<void(T&, PrefabReader&)> read) {
        Entry e;
        e.create = [] { return std::make_unique<T>(); };
        e.read = [read](Component& c, PrefabReader& r) { read(static_cast<T&>(c), r); };
        Add(name, typeid(T), std::move(e));
    }
    template <class T>
    void RegisterBehaviour(const std::string& name) {
        Entry e;
        e.create = [] { return std::make_unique<T>(); };
        e.isBehaviour = true;
        Add(name, typeid(T), std::move(e));
    }

    const Entry* Find(const std::string& name) const;
    // The registered name of a component's type, or "" when it has none.
    const std::string& NameOf(std::type_index type) const;
    const std::string& NameOf(const Component& component) const;
    std::vector<std::string> Names() const;

private:
    TypeRegistry();
    void Add(const std::string& name, std::type_index type, Entry entry);

    std::map<std::string, Entry> entries_;
    std::map<std::type_index, std::string> names_;
    // Names already looked up, by the address of the type's record: binding a prefab asks for
    // every component's name, and the map above compares type names as text.
    mutable std::unordered_map<const std::type_info*, const std::string*> byRecord_;
};

}  // namespace pantrova
