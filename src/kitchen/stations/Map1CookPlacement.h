#pragma once
#include "kitchen/stations/CookPlacement.h"

namespace pantrova {

// A cooker whose cooked food goes straight onto a linked dish as an ingredient.
class Map1CookPlacement : public CookPlacement {
public:
    Placement* FreePlacement() override;
    FoodItem* TakeFood() override;
    bool OnClicked() override;
};

}  // namespace pantrova
