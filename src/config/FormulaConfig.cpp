/*
 * Matches food ids against recipes and finds recipes by id, by ingredients or by output. The
 * lookups scan `formulas` in content order and return a pointer into it, or null, so the pointer
 * lasts no longer than the unchanged list.
 */
#include "config/FormulaConfig.h"

#include <algorithm>

namespace pantrova {

namespace {
bool Contains(const std::vector<int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// For recipe {3, 4}, inputs {3, 3} pass because both ids occur, while {3, 3, 4} fails on size.
bool FormulaConfig::IsIngredient(const std::vector<int32_t>& inputs) const {
    if (ingredients.size() < inputs.size()) return false;
    return std::all_of(inputs.begin(), inputs.end(), [&](int id) { return Contains(ingredients, id); });
}

bool FormulaConfig::IsPriority(int foodId) const {
    auto it = std::find(ingredients.begin(), ingredients.end(), foodId);
    if (it == ingredients.end()) return false;
    size_t i = static_cast<size_t>(it - ingredients.begin());
    // `priority` may be shorter than `ingredients`. An ingredient without an entry is not a
    // priority one, and this test keeps the index below in range.
    if (i >= priority.size()) return false;
    return std::all_of(priority.begin(), priority.end(), [&](int p) { return priority[i] >= p; });
}

bool FormulaConfig::IsPriority(const std::vector<int32_t>& foodIds) const {
    if (foodIds.empty() || ingredients.empty()) return false;
    auto leading = IngredientPriority();
    // When no ingredient ranks above 1, `leading` is empty and all_of is true, so any non-empty
    // food list passes.
    return std::all_of(leading.begin(), leading.end(), [&](int id) { return Contains(foodIds, id); });
}

std::vector<int32_t> FormulaConfig::IngredientPriority() const {
    std::vector<int32_t> out;
    // Ingredients {3, 4, 5} with priorities {3, 2, 1} give {3, 4}, in recipe order.
    for (size_t i = 0; i < ingredients.size() && i < priority.size(); ++i)
        if (priority[i] > 1) out.push_back(ingredients[i]);
    return out;
}

const FormulaConfig* FormulaConfigs::OutputFood(int id) const {
    for (auto& f : formulas)
        if (f.id == id) return &f;
    return nullptr;
}

const FormulaConfig* FormulaConfigs::OutputFood(const std::vector<int32_t>& ingredients) const {
    for (auto& f : formulas)
        if (f.IsIngredient(ingredients)) return &f;
    return nullptr;
}

const FormulaConfig* FormulaConfigs::FormulaByOutputFood(int foodid) const {
    for (auto& f : formulas)
        if (f.output == foodid) return &f;
    return nullptr;
}

}  // namespace pantrova
