/*
 * Switches a behaviour between live and idle, calls its life cycle hooks on the way and ties its
 * routines to that state.
 */
#include "platform/Behaviour.h"

#include "platform/Engine.h"
#include "platform/Node.h"

namespace pantrova {

Behaviour::~Behaviour() {
    if (auto* engine = Engine::TryGet()) engine->StopRoutinesOf(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Node* n = GetNode();
    // On an inactive node only the flag changes; Awake and OnEnable do not run from here.
    if (!n || !n->ActiveInHierarchy()) return;
    if (enabled && !awoken_) {
        // Set before the call, so a SetEnabled inside Awake cannot run Awake again.
        awoken_ = true;
        Awake();
    }
    SetLive(enabled);
}

bool Behaviour::IsActiveAndEnabled() const {
    return live_;
}

void Behaviour::SetLive(bool live) {
    if (live_ == live) return;
    // Changed before the hooks run, because StartRoutine refuses while live_ is false and OnEnable
    // could otherwise start no routine.
    live_ = live;
    if (live) {
        OnEnable();
    } else {
        // Routines end with the behaviour's active life, as a deactivated object's would.
        if (auto* engine = Engine::TryGet()) engine->StopRoutinesOf(this);
        OnDisable();
    }
}

uint64_t Behaviour::StartRoutine(Routine routine) {
    if (!routine.Valid()) return 0;
    if (!live_) return 0;
    auto handle = routine.Release();
    return Engine::Get().AddRoutine(this, handle.address());
}

void Behaviour::StopRoutine(uint64_t id) {
    if (auto* engine = Engine::TryGet()) engine->StopRoutine(id);
}

void Behaviour::StopAllRoutines() {
    if (auto* engine = Engine::TryGet()) engine->StopRoutinesOf(this);
}

}  // namespace pantrova
