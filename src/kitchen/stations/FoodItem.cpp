/*
 * Keeps a food's record, its picture and its list of part ids in step. Init starts the list afresh
 * and subscribes to the kitchen's pause event; SetConfig swaps the record later, rewriting the
 * item's own entry and reloading the picture. The picture is chosen by the player's upgrade level
 * for the food, and a level outside the record's list leaves the old picture standing.
 */
#include "kitchen/stations/FoodItem.h"

#include <algorithm>

#include "config/FoodConfig.h"
#include "config/UpgradeProgressSource.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"

namespace pantrova {

FoodItem::~FoodItem() = default;

void FoodItem::Bind(PrefabBinder& b) {
    b.Field("panel", panel, false);
    b.Field("imgFood", imgFood, false);
}

int FoodItem::foodID() const {
    return config ? config->id : -1;
}

void FoodItem::Init(const FoodConfig& record) {
    foods_.clear();
    // With no old record to look up, SetConfig appends, which makes the own id the first entry.
    config = nullptr;
    SetConfig(record);
    LoadImage();
    isServe = false;
    if (!subscribedTo_)
        if (auto* km = KitchenManager::Current()) {
            subscribedTo_ = km;
            pauseToken_ = km->CallbackPauses().Add([this](bool p) { OnPause(p); });
        }
}

void FoodItem::OnDestroy() {
    // The callback captures this item, so it has to be removed before the item goes.
    if (auto* owner = subscribedTo_.Get())
        static_cast<KitchenManager*>(owner)->CallbackPauses().Remove(pauseToken_);
    subscribedTo_ = {};
}

void FoodItem::SetConfig(const FoodConfig& record) {
    auto own = foods_.end();
    // The own entry is found by the old id, so the search must come before config changes.
    if (config)
        own = std::find_if(foods_.begin(), foods_.end(), [&](auto& e) { return e.first == config->id; });
    config = &record;
    if (own != foods_.end()) {
        // The new record takes the old one's place, so the own id stays first.
        own->first = record.id;
        own->second = this;
        // An ingredient already listed under the new id would now appear twice.
        auto dup = std::find_if(foods_.begin(), foods_.end(),
                                [&](auto& e) { return e.first == record.id && &e != &*own; });
        // Example: own id 3 becomes 5 in the list 3, 7, 5. The rewrite gives 5, 7, 5 and the erase
        // leaves 5, 7.
        if (dup != foods_.end()) foods_.erase(dup);
    } else if (std::none_of(foods_.begin(), foods_.end(), [&](auto& e) { return e.first == record.id; })) {
        foods_.emplace_back(record.id, this);
    }
    LoadImage();
}

void FoodItem::AddFoodEntry(int id, FoodItem* item) {
    // A listed id gets the new item in place, so ids stay unique and keep their order.
    for (auto& e : foods_)
        if (e.first == id) {
            e.second = item;
            return;
        }
    foods_.emplace_back(id, item);
}

void FoodItem::LoadImage() {
    if (!config || !imgFood) return;
    int index = FoodLevel();
    if (index >= 0 && index < static_cast<int>(config->sprFoods.size()))
        imgFood->picture = config->sprFoods[index];
}

void FoodItem::AddIngredient(int /*id*/) {
    if (!still) Punch(0.3f);
}

void FoodItem::Punch(float seconds) {
    if (!panel || !CurrentTweens()) return;
    DoKill(panel, true);
    DoPunchScale(panel, {0.1f, 0.1f}, seconds, 10)
        .SetEase(EaseType::Linear)
        .SetGroup(KitchenManager::TweenGroup());
}

int FoodItem::FoodLevel() const {
    if (!config) return 0;
    auto& entry = KitchenLinks::Entry();
    const UpgradeProgressSource* progress = KitchenLinks::Wallet().UpgradeProgress();
    if (!progress) return 0;
    // A food without recorded progress counts as level 0, which selects the first picture.
    return progress->FoodLevel(entry.IslandId(), entry.MapId(), config->id).value_or(0);
}

std::vector<int> FoodItem::Ingredients() const {
    std::vector<int> ids;
    ids.reserve(foods_.size());
    for (auto& e : foods_) ids.push_back(e.first);
    return ids;
}

}  // namespace pantrova
