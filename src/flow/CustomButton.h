#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace pantrova {

// A control that reacts as soon as the pointer goes down on it (OnTap), not on release.
// `operation` names the operation that prefab loading binds to it; code may also add
// listeners to `m_OnClick`.
class CustomButton : public Component, public TapHandler {
public:
    Event<> m_OnClick;
    std::string operation;

    void OnTap() override { m_OnClick.Invoke(); }

    // Listeners belong to the original's owners, so a copy starts with none.
    std::unique_ptr<Component> CloneComponent() const override;
};

}  // namespace pantrova
