#pragma once
#include <cstdint>

namespace pantrova {

// Energy timing: the free-energy period and the regeneration clock, both as UTC file times.
struct UserEnergyFreeTime {
    int64_t timeStartFree = 0;  // 0: never
    int64_t timeStartAdd = 0;   // 0: no clock
    float timeFull = 0.f;       // length of the free period in seconds

    // A new record starts both clocks now, with no free period.
    UserEnergyFreeTime();

    static UserEnergyFreeTime* Instance();

    // Seconds left of the free period; negative once over, 0 when never set.
    double timeFreeEnergy() const;
    bool isFreeEnergy() const { return timeFreeEnergy() > 0; }
    bool isFreeEnergy(double& timeWaited) const;
    // Starts a free period of `timeFree` seconds from now; a running one that ends later is kept.
    void SetFreeEnergy(float timeFree);
    // Seconds since the regeneration clock started; 0 without a clock.
    double timeWaitedAddEnergy() const;
    void StartTimeAddEnergy();
    // The regeneration step: adds the whole intervals passed, up to the cap. False when the
    // balance is at or above the cap; `timeWaited` is the time to the next unit.
    bool isTimeAddEnergy(double& timeWaited);
    // The regeneration step alone: whoever reads the balance to spend energy runs it first, so
    // units due while no counter was shown (in the kitchen) are there.
    void RefillDue();
    void SaveData();

    template <class V>
    void Visit(V& v) {
        v("timeStartFree", timeStartFree);
        v("timeStartAdd", timeStartAdd);
        v("timeFull", timeFull);
    }
};

}  // namespace pantrova
