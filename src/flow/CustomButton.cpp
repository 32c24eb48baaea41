/*
 * Cloning carries over the operation name, but not the bound listeners.
 */
#include "flow/CustomButton.h"

namespace pantrova {

std::unique_ptr<Component> CustomButton::CloneComponent() const {
    auto copy = std::make_unique<CustomButton>();
    copy->operation = operation;
    return copy;
}

}  // namespace pantrova
