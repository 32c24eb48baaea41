#pragma once
#include "kitchen/stations/DishPlacement.h"

namespace pantrova {

class Image;

// A ready-dish spot filled by a machine: it counts as ready while EMPTY (so the machine knows
// where to deliver), and a tap serves its dish to a waiting customer.
class VegetabelDishPlacement : public DishPlacement {
public:
    Image* imgClick = nullptr;

    void Bind(PrefabBinder& b) override;
    void LoadPlacementData() override;
    bool CheckReady() override;
    bool OnClicked() override;
    bool SeverFood();
};

}  // namespace pantrova
