#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pantrova {

// Game code attached to a node. Life cycle, in order: Awake (the first time its node is
// active in the world), OnEnable, Start (before its first Update), Update every frame while
// active and enabled, OnDisable, OnDestroy. Routines started by a behaviour stop when it is
// disabled or destroyed.
class Behaviour : public Component {
public:
    ~Behaviour() override;
    Behaviour* AsBehaviour() final { return this; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame loop stops calling a behaviour whose Update is this one, which does nothing.
    virtual void Update(float /*dt*/) { updateless_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine now up to its first wait. Returns an id for StopRoutine; 0 when the
    // behaviour is not active (the routine is dropped, as it would never run).
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();

private:
    friend class Node;
    friend class Engine;
    void SetLive(bool live);

    bool enabled_ = true;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool awoken_ = false;
    bool started_ = false;
    bool destroyedCalled_ = false;
    bool updateless_ = false;
};

}  // namespace pantrova
