/*
 * Builds a dish out of parts: the positions named by the template become slots, and each slot
 * takes one food from its list of ids. Adding an id finds the first free slot that lists it,
 * creates the food under that slot's node and records it in the food list kept by the base class.
 * The slots have to be in place before an ingredient can be added.
 */
#include "kitchen/stations/FoodIngredientItem.h"

#include <algorithm>

#include "config/FoodConfig.h"
#include "kitchen/LevelCurrentData.h"
#include "kitchen/stations/Placement.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/widgets/Image.h"

namespace pantrova {

void FoodIngredientItem::Bind(PrefabBinder& b) {
    FoodItem::Bind(b);
    b.Value("ingredientPos", positions_);
}

void FoodIngredientItem::Awake() {
    if (positions_.empty()) return;
    ingredientPos.clear();
    for (auto& spec : positions_) {
        FoodIngredientPos pos;
        pos.ids = spec.ids;
        pos.panel = spec.panel.empty() ? &node() : node().Find(spec.panel);
        if (!pos.panel) {
            Log::Error("dish " + node().Path() + ": no ingredient position '" + spec.panel + "'");
            // A position without a node is dropped, so its foods are refused unless another
            // position lists them.
            continue;
        }
        ingredientPos.push_back(std::move(pos));
    }
}

static bool Takes(const FoodIngredientPos& pos, int id) {
    return !pos.isIngredient && std::find(pos.ids.begin(), pos.ids.end(), id) != pos.ids.end();
}

bool FoodIngredientItem::IsIngredient(int id) {
    return std::none_of(ingredientPos.begin(), ingredientPos.end(), [&](auto& p) { return Takes(p, id); });
}

void FoodIngredientItem::AddIngredient(int id) {
    FoodItem::AddIngredient(id);
    auto& made = foods();
    // A dish never takes the same food twice.
    if (std::any_of(made.begin(), made.end(), [&](auto& e) { return e.first == id; })) return;
    auto pos =
        std::find_if(ingredientPos.begin(), ingredientPos.end(), [&](auto& p) { return Takes(p, id); });
    if (pos == ingredientPos.end()) return;
    if (FoodItem* child = Placement::CreateFoodUnder(id, pos->panel)) {
        // The slot is marked only once the food exists, so a failed creation leaves it free for
        // another try.
        pos->isIngredient = true;
        AddFoodEntry(id, child);
    }
}

FoodIngredientItem* FoodIngredientItem::Assemble(const std::vector<int32_t>& ids, Node* parent) {
    if (ids.size() < 2) return nullptr;
    FoodItem* made = Placement::CreateFoodUnder(ids.front(), parent);
    auto* dish = dynamic_cast<FoodIngredientItem*>(made);
    if (!dish) {
        if (made) made->node().Destroy();
        return nullptr;
    }
    dish->still = true;
    for (size_t i = 1; i < ids.size(); ++i) dish->AddIngredient(ids[i]);
    // Each id must have left one entry: of three ids, one without a slot gives two entries and the
    // dish is dropped. A repeated id fails the same way.
    if (dish->foods().size() != ids.size()) {
        dish->node().Destroy();
        return nullptr;
    }
    return dish;
}

void Map2FoodIngredient::UpdateImage() {
    if (!config || !imgFood) return;
    int index = FoodLevel();
    if (index >= 0 && index < static_cast<int>(config->sprOrderFoods.size()))
        imgFood->picture = config->sprOrderFoods[index];
}

}  // namespace pantrova
