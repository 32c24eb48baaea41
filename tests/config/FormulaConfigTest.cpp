/*
 * Checks how a recipe accepts a list of foods, which of its ingredients count as leading, and
 * which recipe a table picks. The single-recipe tests start from Burger and vary its priority
 * list; the table test reads three recipes from JSON. Acceptance and priority are separate
 * questions: OutputFood picks by acceptance alone, and a caller asks IsPriority on the recipe it
 * got.
 */
#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "config/FormulaConfig.h"

namespace pantrova {
namespace {

using testing::Read;
using Ids = std::vector<int32_t>;

constexpr int BASE = 1, MEAT = 2, GREENS = 3, OTHER = 9;

FormulaConfig Burger() {
    FormulaConfig f;
    f.id = 10;
    f.output = 20;
    f.ingredients = {BASE, MEAT, GREENS};
    // Priorities are matched to ingredients by index, so BASE has 3, MEAT 2 and GREENS 1.
    f.priority = {3, 2, 1};
    return f;
}

TEST(FormulaConfigTest, IsIngredientIgnoresOrderAndDuplicates) {
    auto recipe = Burger();
    struct Case {
        Ids inputs;
        bool match;
    };
    // Each input has to occur in the recipe, but repeats are not counted against it: two BASE pass
    // although the recipe holds one. An empty list passes because nothing in it fails.
    const Case cases[] = {
        {{}, true},
        {{GREENS, BASE}, true},
        {{BASE, MEAT, GREENS}, true},
        {{BASE, BASE}, true},
        {{BASE, OTHER}, false},
        // More inputs than ingredients never match, even when all occur.
        {{BASE, MEAT, GREENS, BASE}, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(recipe.IsIngredient(c.inputs), c.match) << ::testing::PrintToString(c.inputs);
}

TEST(FormulaConfigTest, PriorityOfOneFood) {
    auto recipe = Burger();
    EXPECT_TRUE(recipe.IsPriority(BASE));
    EXPECT_FALSE(recipe.IsPriority(MEAT));
    EXPECT_FALSE(recipe.IsPriority(OTHER));

    FormulaConfig tie = recipe;
    tie.priority = {3, 3, 1};
    EXPECT_TRUE(tie.IsPriority(MEAT)) << "ties count as highest";

    FormulaConfig shortPriority = recipe;
    shortPriority.priority = {1};
    // MEAT is at index 1 and the list has one entry, so it has no priority to compare and the
    // answer is false.
    EXPECT_FALSE(shortPriority.IsPriority(MEAT)) << "index beyond the priority list";
    EXPECT_TRUE(shortPriority.IsPriority(BASE));
}

TEST(FormulaConfigTest, PriorityOfAListNeedsEveryLeadingIngredient) {
    auto recipe = Burger();
    // The leading list is wider than the single-food test: MEAT with 2 belongs to it, though
    // IsPriority(MEAT) is false because 2 is below the top value 3.
    EXPECT_EQ(recipe.IngredientPriority(), (Ids{BASE, MEAT}));
    EXPECT_FALSE(recipe.IsPriority(Ids{BASE, GREENS}));
    EXPECT_TRUE(recipe.IsPriority(Ids{BASE, MEAT}));
    // Order is free and extra ingredients do no harm, as long as BASE and MEAT are both present.
    EXPECT_TRUE(recipe.IsPriority(Ids{MEAT, BASE, GREENS}));
    EXPECT_FALSE(recipe.IsPriority(Ids{}));

    FormulaConfig flat = recipe;
    flat.priority = {1, 1, 1};
    EXPECT_TRUE(flat.IsPriority(Ids{GREENS})) << "no leading ingredients";
    FormulaConfig empty;
    // A recipe without ingredients has no leading ones either, yet it refuses instead of passing
    // for lack of a condition.
    EXPECT_FALSE(empty.IsPriority(Ids{BASE}));

    FormulaConfig shortPriority = recipe;
    shortPriority.priority = {1, 2};
    EXPECT_EQ(shortPriority.IngredientPriority(), (Ids{MEAT})) << "only indexes present in priority count";
}

TEST(FormulaConfigsTest, TheFirstAcceptingRecipeWins) {
    auto recipes = Read<FormulaConfigs>(R"({"formulas": [
        {"id": 1, "output": 20, "ingredients": [1, 2], "priority": [1, 2]},
        {"id": 2, "output": 21, "ingredients": [1, 2, 3], "priority": [3, 1, 1]},
        {"id": 3, "output": 21, "ingredients": [5]}]})");
    // An empty list is accepted by the first recipe tried, so callers get a recipe even when no
    // food was given.
    EXPECT_EQ(recipes.OutputFood(Ids{}), &recipes.formulas[0]);
    // Both recipes accept [1]; only the first is considered, though the second would pass
    // the priority test for 1 and the first does not.
    const FormulaConfig* hit = recipes.OutputFood(Ids{1});
    ASSERT_EQ(hit, &recipes.formulas[0]);
    EXPECT_FALSE(hit->IsPriority(Ids{1}));
    EXPECT_TRUE(recipes.formulas[1].IsPriority(Ids{1}));
    // Recipe 1 does not contain 3, so the search moves on to recipe 2.
    EXPECT_EQ(recipes.OutputFood(Ids{1, 3}), &recipes.formulas[1]);
    EXPECT_EQ(recipes.OutputFood(Ids{4}), nullptr);

    // Given a plain number, OutputFood looks for a recipe id, not an ingredient: 3 is an
    // ingredient of the second recipe, but the third, whose id is 3, is returned.
    EXPECT_EQ(recipes.OutputFood(3), &recipes.formulas[2]);
    EXPECT_EQ(recipes.OutputFood(4), nullptr);
    // Recipes 2 and 3 both produce 21; the earlier one is returned.
    EXPECT_EQ(recipes.FormulaByOutputFood(21), &recipes.formulas[1]);
    EXPECT_EQ(recipes.FormulaByOutputFood(99), nullptr);
}

}  // namespace
}  // namespace pantrova
