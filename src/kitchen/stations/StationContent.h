#pragma once
#include <optional>
#include <string>
#include <vector>

namespace pantrova {

struct MapConfigs;
struct FormulaConfig;
struct UpgradeConfig;
class Placement;

// What the kitchen stations read of the restaurant being played and the player's progress,
// in one place so every station answers the same way when something is missing.
namespace station_content {

// The restaurant record of the level, or null.
const MapConfigs* Map();
// The recipe with this id (a cooker's phase recipe); none for -1 or an unknown id.
const FormulaConfig* Recipe(int id);
// The first recipe that accepts the ingredient list.
const FormulaConfig* RecipeFor(const std::vector<int>& ingredients);
// The area upgrade record of `areaid` at `level`.
const UpgradeConfig* AreaUpgrade(int areaid, int level);
// The player's level on upgrade line `lineId` in this restaurant; none while it is locked.
std::optional<int> LineLevel(int lineId);
// The upgrade level of a food in this restaurant; none without an entry.
std::optional<int> FoodLevel(int foodId);
// The level's region opening area `areaId`, as its first level; none when the level names none.
std::optional<int> RegionLevel(int areaId);
// How a recipe decides whether a dish may take an ingredient now.
enum class DishRule {
    // Every leading ingredient of the recipe is on the dish once the new one is added.
    LeadingIngredients,
    // The dish's own food is the recipe's top-priority ingredient.
    BaseLeads,
};
// The first linked station (in link order) holding a dish that can take food `id`: the dish
// has a free position for it, and the first recipe accepting the dish's foods plus `id`
// passes `rule`. Null when there is none.
Placement* DishFor(const std::vector<Placement*>& links, int id, DishRule rule);
// Plays a sound of the game folder ("Sounds/Games/{0}"); an empty name plays nothing.
void PlayGameSound(const std::string& name);
// A food handed to a customer counts towards the serving achievements.
void ReportServedFood(int foodId);
// Map 5, running levels 1 and 2, first state: the first tutorial levels, where nothing burns.
bool IsFirstTutorialLevel();

}  // namespace station_content
}  // namespace pantrova
