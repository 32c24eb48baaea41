#pragma once
#include <string>
#include <vector>

#include "kitchen/stations/FoodIngredientPos.h"
#include "kitchen/stations/FoodItem.h"

namespace pantrova {

// How a dish template names one ingredient position: the foods it takes and its anchor.
struct FoodIngredientPosSpec {
    std::vector<int32_t> ids;
    std::string panel;

    template <class V>
    void Visit(V& v) {
        v("ids", ids);
        v("panel", panel);
    }
};

// A dish being assembled: a food item that carries ingredient items in fixed positions, each
// food at most once.
class FoodIngredientItem : public FoodItem {
public:
    std::vector<FoodIngredientPos> ingredientPos;

    void Bind(PrefabBinder& b) override;
    void Awake() override;

    void AddIngredient(int id) override;
    // True when no free position takes `id`.
    bool IsIngredient(int id) override;
    // Builds under `parent` the dish the player would assemble from `ids` (its base first,
    // then each ingredient in its place), so a picture of it matches the real thing. None
    // when the base is not a dish template or an ingredient has no place on it.
    static FoodIngredientItem* Assemble(const std::vector<int32_t>& ids, Node* parent);

private:
    std::vector<FoodIngredientPosSpec> positions_;
};

// A dish item that shows its order picture once it is put into a station.
class Map2FoodIngredient : public FoodIngredientItem {
public:
    void UpdateImage() override;
};

}  // namespace pantrova
