#pragma once
#include <cstdint>
#include <vector>

#include "platform/Json.h"

namespace pantrova {

// One recipe. `priority` runs parallel to `ingredients`: the highest marks the dish's base,
// and every ingredient above 1 must be on the dish before the others can be added.
struct FormulaConfig {
    int32_t id = 0;
    int32_t output = 0;
    std::vector<int32_t> ingredients;
    std::vector<int32_t> priority;
    std::vector<int32_t> priceWeights;
    int32_t autoApply = 0;

    // Every input occurs in the recipe (duplicates not counted) and there are no more inputs
    // than ingredients; an empty input list matches every recipe.
    bool IsIngredient(const std::vector<int32_t>& inputs) const;
    // The food is (one of) the highest-priority ingredients: ties count as highest.
    bool IsPriority(int foodId) const;
    // Every leading ingredient is among `foodIds`.
    bool IsPriority(const std::vector<int32_t>& foodIds) const;
    std::vector<int32_t> IngredientPriority() const;

    template <class V>
    void Visit(V& v) {
        v("id", id, FieldMode::Required);
        v("output", output, FieldMode::Required);
        v("ingredients", ingredients);
        v("priority", priority);
        v("priceWeights", priceWeights);
        v("autoApply", autoApply);
    }
};

struct FormulaConfigs {
    std::vector<FormulaConfig> formulas;

    // The phase recipe of a cooker, by recipe id.
    const FormulaConfig* OutputFood(int id) const;
    // The first recipe that accepts the ingredients; later recipes are never considered.
    const FormulaConfig* OutputFood(const std::vector<int32_t>& ingredients) const;
    const FormulaConfig* FormulaByOutputFood(int foodid) const;

    template <class V>
    void Visit(V& v) {
        v("formulas", formulas);
    }
};

}  // namespace pantrova
