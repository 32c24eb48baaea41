#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace pantrova {

// An on/off switch. `graphic` is the path of a node below this one shown only while on
// (a path, not a pointer, so a cloned toggle drives its own copy).
class Toggle : public Component, public TapHandler {
public:
    std::string graphic;
    bool interactable = true;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Fires onValueChanged when the value changes.
    void SetIsOn(bool on);
    // Sets the value and the graphic without telling listeners (loading a saved setting).
    void SetIsOnWithoutNotify(bool on);

    void OnTap() override;
    std::unique_ptr<Component> CloneComponent() const override;

private:
    void ShowGraphic() const;
    bool isOn_ = false;
};

}  // namespace pantrova
