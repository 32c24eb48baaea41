#pragma once
#include "kitchen/stations/DishPlacement.h"

namespace pantrova {

// Holds one prepared ingredient (a cooked food moved here); a tap adds it to a linked dish
// whose base leads the recipe, and the held copy is used up.
class DIshIngredientPlacement : public DishPlacement {
public:
    bool OnClicked() override;
    Placement* FreePlacement() override;
    FoodItem* TakeFood() override;
};

}  // namespace pantrova
