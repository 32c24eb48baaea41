#pragma once
#include "kitchen/stations/DishPlacement.h"

namespace pantrova {

// A drink spot: holds one drink and serves it to a waiting customer on a tap.
class DrinkPlacement : public DishPlacement {
public:
    int indexOrder = 0;

    void Bind(PrefabBinder& b) override;
    // The held drink when a customer took it; none otherwise (it stays here).
    FoodItem* TakeFood() override;
    bool OnClicked() override;
};

}  // namespace pantrova
