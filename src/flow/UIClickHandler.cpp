#include "flow/UIClickHandler.h"

namespace pantrova {
namespace {
// Frame times do not sum exactly: five frames of 0.05 s must end a 0.25 s wait.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

void UIClickHandler::OnClick() {
    ++countClick;
    timeOut = interval;
    if (maximumClickCount > 0 && countClick >= maximumClickCount) {
        countClick = 0;
        onClicked.Invoke(maximumClickCount);
        return;
    }
    if (handleType == HandleType::Imediately) onClicked.Invoke(1);
}

void UIClickHandler::Update(float dt) {
    if (countClick <= 0) return;
    timeOut -= dt;
    if (timeOut > kTimeSlack) return;
    int count = countClick;
    countClick = 0;
    // In Imediately mode a lone click was already reported when it happened.
    if (handleType == HandleType::Imediately && count == 1) return;
    onClicked.Invoke(count);
}

std::unique_ptr<Component> UIClickHandler::CloneComponent() const {
    auto copy = std::make_unique<UIClickHandler>();
    copy->handleType = handleType;
    copy->interval = interval;
    copy->maximumClickCount = maximumClickCount;
    return copy;
}

}  // namespace pantrova
