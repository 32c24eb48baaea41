#pragma once
#include "platform/Behaviour.h"

namespace pantrova {

// Runs the save record's delayed flushes every frame, and makes them at once when the app
// goes to the background or this (run-long) object goes away at quit. While it is there,
// the saves of a frame are gathered and committed once at the frame's end.
class SaveTicker : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Routine CommitEachFrame();

    uint64_t commits_ = 0;
    bool wasInBackground_ = false;
};

}  // namespace pantrova
