/*
 * Passes a tap to the listeners while the button is interactable, and tracks one bound listener by
 * token so a rebind can remove it.
 */
#include "platform/widgets/Button.h"

namespace pantrova {

void Button::OnTap() {
    if (interactable) onClick.Invoke();
}

void Button::SetBoundListener(std::function<void()> listener) {
    if (boundToken_) onClick.Remove(boundToken_);
    boundToken_ = listener ? onClick.Add(std::move(listener)) : 0;
}

std::unique_ptr<Component> Button::CloneComponent() const {
    auto c = std::make_unique<Button>();
    c->operation = operation;
    c->interactable = interactable;
    return c;
}

}  // namespace pantrova
