#pragma once
#include "kitchen/stations/CookPlacement.h"

namespace pantrova {

// A machine that, on a tap, makes one run and fills every empty linked dish spot at its end.
// Its food never burns.
class VegetableMachinePlacement : public CookPlacement {
public:
    bool IsAutoStart() override { return false; }
    // The first unlocked linked spot that is waiting for a food.
    Placement* FreePlacement() override;
    bool OnClicked() override;
    void OnCompleteCooking() override;
};

}  // namespace pantrova
