/*
 * Stores the switch's value and shows or hides its graphic to match; a tap flips it through the
 * notifying setter.
 */
#include "platform/widgets/Toggle.h"

#include "platform/Node.h"

namespace pantrova {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // The graphic changes before listeners run, so they find it already matching the value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() const {
    if (graphic.empty() || !GetNode()) return;
    if (Node* g = GetNode()->Find(graphic)) g->SetActive(isOn_);
}

void Toggle::OnTap() {
    if (interactable) SetIsOn(!isOn_);
}

std::unique_ptr<Component> Toggle::CloneComponent() const {
    auto c = std::make_unique<Toggle>();
    c->graphic = graphic;
    c->interactable = interactable;
    c->isOn_ = isOn_;
    return c;
}

}  // namespace pantrova
