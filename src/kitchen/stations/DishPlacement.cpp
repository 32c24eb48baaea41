#include "kitchen/stations/DishPlacement.h"

#include "config/MapConfigs.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/StationContent.h"
#include "platform/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"

namespace pantrova {

namespace sc = station_content;

void DishPlacement::Bind(PrefabBinder& b) {
    Placement::Bind(b);
    b.Value("soundClick", soundClick);
}

const DishAreaConfig* DishPlacement::DishConfig() const {
    const MapConfigs* map = sc::Map();
    return map ? map->dishareas.GetDishAreaConfig(areaid) : nullptr;
}

void DishPlacement::LoadPlacementData() {
    dishConfig = DishConfig();
    if (!dishConfig) return;
    if (const UpgradeConfig* area = sc::AreaUpgrade(areaid, 0)) {
        std::optional<int> progress = sc::LineLevel(area->id);
        std::optional<int> region = sc::RegionLevel(dishConfig->areaId);
        bool usable = progress && (!region || *progress >= *region);
        if (usable) isUnlock = true;
        common.SetUnlock(usable, progress.has_value());
        return;
    }
    // Without an area line the station follows the upgrade of the food it deals in.
    const MapConfigs* map = sc::Map();
    const FoodConfig* food = map ? map->foods.FoodConfig(dishConfig->supplyMaterial) : nullptr;
    std::optional<int> progress = food ? sc::FoodLevel(food->id) : std::nullopt;
    if (!food || !progress) {
        common.SetUnlock(false);
        return;
    }
    for (const UpgradeConfig* upgrade : map->upgrades.GetUpgradeByFoodId(food->id, *progress)) {
        if (*progress >= 0 && *progress < static_cast<int>(food->sprFoods.size())) {
            isUnlock = true;
            common.SetUnlock(true);
            if (common.imgFood)
                common.imgFood->picture = upgrade->sprIcon.empty() ? upgrade->sprItem : upgrade->sprIcon;
        } else {
            common.SetUnlock(false);
        }
    }
}

bool DishPlacement::CheckPutFood(FoodItem* food) {
    return dishConfig && food && food->foodID() == dishConfig->supplyMaterial;
}

void DishPlacement::SoundClick() {
    sc::PlayGameSound(soundClick);
}

void DishPlacement::AnimationScale() {
    // A new punch restarts from the rest scale instead of stacking on a running one.
    punch_.Kill();
    node().localScale = {1.f, 1.f};
    punch_ = DoPunchScale(&node(), scalePunch, 0.2f, 10)
                 .SetEase(EaseType::Linear)
                 .SetGroup(KitchenManager::TweenGroup());
}

bool DishPlacement::OnClicked() {
    // A locked station is not in this level's kitchen: it takes no taps.
    if (!isUnlock) return false;
    SoundClick();
    AnimationScale();
    if (TakeFood()) return true;
    Refuse();  // no tray free, or nothing on the trays takes this
    return false;
}

FoodItem* DishPlacement::TakeFood() {
    Placement* free = FreePlacement();
    if (!free) {
        Log::Debug("KHONG CO PLACEMENT FREE");
        return nullptr;
    }
    // A supply station holding a food of its own keeps it; it serves nothing from here.
    if (CurrentFood()) return nullptr;
    if (!dishConfig) {
        Log::Debug("KHONG TIM THAY CONFIG");
        return nullptr;
    }
    FoodItem* food = free->CreateFood(dishConfig->supplyMaterial);
    if (!food) return nullptr;
    free->PutFoodIn(food);
    if (free->CurrentFood() != food) {
        // Refused: a food held by no station could never be used or cleared.
        food->node().Destroy();
        return nullptr;
    }
    return food;
}

bool DishPlacement::OfferToCustomers() {
    FoodItem* food = CurrentFood();
    if (!food || food->isServe) return false;
    return HandToCustomers(food);
}

}  // namespace pantrova
