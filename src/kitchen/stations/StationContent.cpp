/*
 * Looks up recipes, upgrade records and player levels for the kitchen stations, and carries out
 * the sounds and achievement counts they share. The config lookups go through Map() and give null
 * while no map is current; the level lookups give an empty optional instead. DishFor builds on
 * RecipeFor to choose where a food goes. Nothing is cached here, so a change of map or level shows
 * on the next call.
 */
#include "kitchen/stations/StationContent.h"

#include "config/MapConfigs.h"
#include "config/UpgradeProgressSource.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/LevelCurrentData.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/Placement.h"

namespace pantrova::station_content {

const MapConfigs* Map() {
    return KitchenLinks::Entry().CurrentMap();
}

const FormulaConfig* Recipe(int id) {
    if (id < 0) return nullptr;
    const MapConfigs* map = Map();
    return map ? map->formulas.OutputFood(id) : nullptr;
}

const FormulaConfig* RecipeFor(const std::vector<int>& ingredients) {
    const MapConfigs* map = Map();
    return map ? map->formulas.OutputFood(std::vector<int32_t>(ingredients.begin(), ingredients.end()))
               : nullptr;
}

const UpgradeConfig* AreaUpgrade(int areaid, int level) {
    const MapConfigs* map = Map();
    return map ? map->upgrades.GetUpgradeByAreaId(areaid, level) : nullptr;
}

// The result is also empty when there is no progress source, so a caller cannot tell that case
// from a locked line.
std::optional<int> LineLevel(int lineId) {
    auto& entry = KitchenLinks::Entry();
    const UpgradeProgressSource* progress = KitchenLinks::Wallet().UpgradeProgress();
    if (!progress) return std::nullopt;
    return progress->LineLevel(entry.IslandId(), entry.MapId(), lineId);
}

std::optional<int> FoodLevel(int foodId) {
    auto& entry = KitchenLinks::Entry();
    const UpgradeProgressSource* progress = KitchenLinks::Wallet().UpgradeProgress();
    if (!progress) return std::nullopt;
    return progress->FoodLevel(entry.IslandId(), entry.MapId(), foodId);
}

// Only the first entry of the region's level list counts: {3, 5} gives 3.
std::optional<int> RegionLevel(int areaId) {
    const LevelCurrentData* level = Placement::CurrentLevel();
    if (!level) return std::nullopt;
    const RegionUnlock* region = level->regions.GetRegionUnlock(areaId);
    if (!region) return std::nullopt;
    // A region without levels opens at once.
    return region->level.empty() ? 0 : region->level[0];
}

Placement* DishFor(const std::vector<Placement*>& links, int id, DishRule rule) {
    for (Placement* p : links) {
        FoodItem* dish = p ? p->CurrentFood() : nullptr;
        if (!dish || dish->IsIngredient(id)) continue;
        // The trial list is a copy, so the dish itself stays unchanged. A dish of foods 1 and 2
        // offered food 3 is looked up as {1, 2, 3}.
        std::vector<int> candidate = dish->Ingredients();
        candidate.push_back(id);
        const FormulaConfig* recipe = RecipeFor(candidate);
        if (!recipe) continue;
        // LeadingIngredients is judged on the list with the new food in it. BaseLeads is judged on
        // the dish's own food id alone, so there the new food only affects which recipe was found.
        bool accepted = rule == DishRule::LeadingIngredients
                            ? recipe->IsPriority(std::vector<int32_t>(candidate.begin(), candidate.end()))
                            : recipe->IsPriority(dish->foodID());
        // When the rule fails, the search moves to the next station; no second recipe is tried for
        // the same dish.
        if (accepted) return p;
    }
    return nullptr;
}

void PlayGameSound(const std::string& name) {
    if (name.empty()) return;
    KitchenLinks::Presentation().PlaySound("Sounds/Games/" + name);
}

void ReportServedFood(int foodId) {
    // The served-food achievements: steaks and ice creams handed over.
    if (foodId == 502) KitchenLinks::Wallet().DoAchievement(17, 1);
    if (foodId == 512) KitchenLinks::Wallet().DoAchievement(16, 1);
}

bool IsFirstTutorialLevel() {
    const LevelCurrentData* level = Placement::CurrentLevel();
    if (!level) return false;
    const ScheduleLevel& at = level->current;
    return at.map == 5 && (at.levelLegion == 1 || at.levelLegion == 2) && at.state == 1;
}

}  // namespace pantrova::station_content
