/*
 * Shows how much of a station's phase is left by activating one of two panels and setting the fill
 * of both images. Widgets that were not bound are skipped.
 */
#include "kitchen/stations/CookerClock.h"

#include <algorithm>

#include "platform/widgets/Image.h"

namespace pantrova {

void CookerClock::Bind(PrefabBinder& b) {
    b.Field("panelCooking", panelCooking, false);
    b.Field("imgCooking", imgCooking, false);
    b.Field("panelBurm", panelBurm, false);
    b.Field("imgBurm", imgBurm, false);
}

// `time` is what remains, so the ring empties: 3 of 12 seconds left gives a fill of 0.25.
void CookerClock::Make(bool isCooking, float time, float totalTime) {
    if (panelCooking) panelCooking->SetActive(isCooking);
    if (panelBurm) panelBurm->SetActive(!isCooking);
    // A zero-length phase shows as finished rather than dividing by zero.
    float fill = totalTime > 0.f ? std::clamp(time / totalTime, 0.f, 1.f) : 0.f;
    if (imgCooking) imgCooking->SetFillAmount(fill);
    if (imgBurm) imgBurm->SetFillAmount(fill);
}

void CookerClock::Complete() {
    if (panelCooking) panelCooking->SetActive(false);
    if (panelBurm) panelBurm->SetActive(false);
}

}  // namespace pantrova
