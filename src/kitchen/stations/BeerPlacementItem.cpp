/*
 * Shows the brewing animation only between StartCook and CompleteCook or Clear, and picks the cup
 * picture by the drink's upgrade level.
 */
#include "kitchen/stations/BeerPlacementItem.h"

#include "kitchen/stations/StationContent.h"
#include "platform/widgets/Image.h"

namespace pantrova {

void BeerPlacementItem::Bind(PrefabBinder& b) {
    b.Field("anim", anim, false);
    b.Field("imgCup", imgCup, false);
    b.Value("sprs", sprs);
    b.Value("foodId", foodId);
}

// A food without a known level counts as level 0. If no entry matches, or the matching one has no
// picture, the cup keeps its current image.
void BeerPlacementItem::SetLevel(int /*lv*/) {
    level = station_content::FoodLevel(foodId).value_or(0);
    if (!imgCup) return;
    for (auto& cup : sprs)
        if (cup.level == level) {
            if (!cup.spr.empty()) imgCup->picture = cup.spr;
            return;
        }
}

void BeerPlacementItem::StartCook() {
    if (anim) anim->SetActive(true);
}

void BeerPlacementItem::CompleteCook() {
    if (anim) anim->SetActive(false);
}

void BeerPlacementItem::Clear() {
    if (anim) anim->SetActive(false);
}

}  // namespace pantrova
