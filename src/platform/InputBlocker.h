#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace pantrova {

// Swallows every tap on its node except those inside `hole` (screen design pixels), which
// reach whatever lies below, as if the blocker were not there. A guided step puts one over
// the screen with the hole on the one thing the player may tap. Taps by node path obey it
// too (Engine::IsBehindBlocker).
class InputBlocker : public Component, public TapHandler {
public:
    InputBlocker() { ++instances_; }
    ~InputBlocker() override { --instances_; }
    // Blockers that exist anywhere: with none, nothing can be behind one (the usual case, so
    // the check costs nothing outside a guided step).
    static int Instances() { return instances_; }

    Rect hole{0.f, 0.f, 0.f, 0.f};

    bool HoleContains(Vec2 point) const { return hole.w > 0.f && hole.h > 0.f && hole.Contains(point); }
    // A swallowed tap does nothing at all: the game below must not change.
    void OnTap() override {}

private:
    static inline int instances_ = 0;
};

}  // namespace pantrova
