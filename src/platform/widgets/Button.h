#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace pantrova {

// A tappable node. Prefabs connect it to an operation by name (`operation`); code may add
// its own listeners to `onClick`.
class Button : public Component, public TapHandler {
public:
    std::string operation;
    bool interactable = true;
    Event<> onClick;

    void OnTap() override;

    // The listener the prefab binding installed; replaced, not stacked, on a second bind.
    void SetBoundListener(std::function<void()> listener);

    // Listeners belong to the original's owners, so a copy starts with none.
    std::unique_ptr<Component> CloneComponent() const override;

private:
    int boundToken_ = 0;
};

}  // namespace pantrova
