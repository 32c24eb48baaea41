#pragma once
#include <memory>

#include "platform/Behaviour.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace pantrova {

enum class HandleType { WaitInterval = 0, Imediately = 1 };

// The number of clicks of one report.
using ClicksHander = Event<int>;

// Counts the clicks on its control. WaitInterval reports a burst of clicks less than
// `interval` apart once, with its count, `interval` after the last one (a double click
// reports 2). Imediately reports every click at once and, after a burst of more than one,
// the burst's count again. A positive `maximumClickCount` ends a burst early when reached.
class UIClickHandler : public Behaviour, public TapHandler {
public:
    HandleType handleType = HandleType::WaitInterval;
    float interval = 0.25f;
    int maximumClickCount = 0;  // 0 or less: no maximum
    ClicksHander onClicked;

    void OnTap() override { OnClick(); }
    // One click on the control (a tap, or a button that forwards its clicks here).
    void OnClick();
    void Update(float dt) override;

    int CountClick() const { return countClick; }

    // Settings copy, listeners do not: they belong to the original's owners.
    std::unique_ptr<Component> CloneComponent() const override;

private:
    int countClick = 0;
    float timeOut = 0.f;
};

}  // namespace pantrova
