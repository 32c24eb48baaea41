#pragma once
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;

// The timer a station shows while it works.
class ITimer {
public:
    virtual ~ITimer() = default;
    // `time` of `totalTime` seconds still left in the phase.
    virtual void Make(bool isCooking, float time, float totalTime) = 0;
    virtual void Complete() = 0;
};

// The two-ring clock over a cooker: one ring while it cooks, the other while the food burns.
// Each ring's fill is the part of the phase still left.
class CookerClock : public Behaviour, public Bindable, public ITimer {
public:
    Node* panelCooking = nullptr;
    Image* imgCooking = nullptr;
    Node* panelBurm = nullptr;
    Image* imgBurm = nullptr;

    void Bind(PrefabBinder& b) override;

    void Make(bool isCooking, float time, float totalTime) override;
    void Complete() override;
};

}  // namespace pantrova
