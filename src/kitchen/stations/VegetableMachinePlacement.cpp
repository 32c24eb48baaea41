/*
 * Runs a tap-started cooking cycle and delivers its output to the linked spots. OnClicked starts
 * it when a spot is free, and OnCompleteCooking returns the machine to idle and fills the spots.
 */
#include "kitchen/stations/VegetableMachinePlacement.h"

#include "config/FormulaConfig.h"
#include "config/StationAreaConfigs.h"
#include "kitchen/stations/CookerClock.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/PlacementItem.h"
#include "kitchen/stations/StationContent.h"

namespace pantrova {

Placement* VegetableMachinePlacement::FreePlacement() {
    for (Placement* p : placements)
        if (p && p->isUnlock && p->CheckReady()) return p;
    return nullptr;
}

bool VegetableMachinePlacement::OnClicked() {
    if (FreePlacement() && cookState != CookerState::Cooking) {
        // Every run restarts at phase 1, the phase whose completion stops the loops and plays the
        // end sound.
        phaseid = 1;
        cookState = CookerState::Cooking;
        OnStartCooking();
    }
    return false;
}

void VegetableMachinePlacement::OnCompleteCooking() {
    ShowAnimation(false);
    if (phaseid == 1) {
        StopLoops();
        if (cookConfig) station_content::PlayGameSound(cookConfig->audioEnd);
    }
    if (placementItem) placementItem->CompleteCook();
    cookState = CookerState::None;
    ++phaseid;
    if (theClock) theClock->Complete();
    if (!foodTarget) return;
    // Spots are checked again at the end because they may have changed during the run. With three
    // unlocked spots and one occupied, two foods are created.
    for (Placement* p : placements) {
        if (!p || !p->isUnlock || !p->CheckReady()) continue;
        if (FoodItem* food = p->CreateFood(foodTarget->output)) p->SetCurrentFood(food);
    }
}

}  // namespace pantrova
