#pragma once
#include "kitchen/stations/DishPlacement.h"

namespace pantrova {

// An ingredient bin: a tap adds its ingredient to the first linked dish the recipes allow. It
// never runs out.
class IngredientPlacement : public DishPlacement {
public:
    bool OnClicked() override;
    Placement* FreePlacement() override;
    FoodItem* TakeFood() override;
};

}  // namespace pantrova
