#pragma once
#include <string>
#include <vector>

#include "kitchen/stations/PlacementItem.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;

// The cup picture of one upgrade level of the drink.
struct BeerCupSprite {
    int level = 0;
    std::string spr;

    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("spr", spr);
    }
};

// The beer machine's visual: a brewing animation and a cup that shows the drink's upgrade.
class BeerPlacementItem : public PlacementItem, public Bindable {
public:
    Node* anim = nullptr;
    Image* imgCup = nullptr;
    int level = 0;
    std::vector<BeerCupSprite> sprs;
    int foodId = 0;

    void Bind(PrefabBinder& b) override;

    // The cup follows the drink's upgrade level, not the machine's.
    void SetLevel(int lv) override;
    void StartCook() override;
    void CompleteCook() override;
    void Clear() override;
};

}  // namespace pantrova
