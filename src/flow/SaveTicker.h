#pragma once
#include "platform/Behaviour.h"

namespace pantrova {

// Runs the save record's delayed flushes every frame, and makes them at once when the app
// goes to the background or this (run-long) object goes away at quit.
class SaveTicker : public Behaviour {
public:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    bool wasInBackground_ = false;
};

}  // namespace pantrova
