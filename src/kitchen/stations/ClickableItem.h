#pragma once
#include "platform/Behaviour.h"
#include "platform/Component.h"

namespace pantrova {

// Base of every tappable kitchen object: taps reach it only while the kitchen is playing.
class ClickableItem : public Behaviour, public TapHandler {
public:
    void OnTap() override { ClickItem(); }
    void OnDoubleTap() override { DoubleClickItem(); }

    void ClickItem() {
        if (IsCanClick()) Count(OnClicked());
    }
    void DoubleClickItem() {
        if (IsCanClick()) Count(OnDoubleClicled());
    }
    // Taps that took effect so far (a guided step waits for the next one).
    int TakenClicks() const { return takenClicks_; }

    virtual bool IsCanClick();
    virtual bool OnClicked() { return false; }
    virtual bool OnDoubleClicled() { return false; }
    virtual bool CheckReady() { return false; }

protected:
    void Count(bool tookEffect) {
        if (tookEffect) ++takenClicks_;
    }

private:
    int takenClicks_ = 0;
};

}  // namespace pantrova
