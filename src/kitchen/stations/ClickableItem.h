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
        if (IsCanClick()) OnClicked();
    }
    void DoubleClickItem() {
        if (IsCanClick()) OnDoubleClicled();
    }

    virtual bool IsCanClick();
    virtual bool OnClicked() { return false; }
    virtual bool OnDoubleClicled() { return false; }
    virtual bool CheckReady() { return false; }
};

}  // namespace pantrova
