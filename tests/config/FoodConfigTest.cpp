/*
 * Checks how foods are priced and looked up, using small food and recipe tables read from inline
 * JSON. Each price test builds a Kitchen, sets upgrade levels in its FakeProgress, and asks for a
 * price through a PriceContext that ties the two tables, the progress and a fixed island and map
 * together. A price can draw on a food's own price list, its ingredients and the recipe that
 * produces it, so the tests change one source at a time. The last two tests leave prices aside and
 * cover unlock levels.
 */
#include <gtest/gtest.h>

#include <map>

#include "config/ConfigTestSupport.h"
#include "config/FoodConfig.h"
#include "config/FormulaConfig.h"
#include "config/UpgradeProgressSource.h"
#include "platform/Log.h"

namespace pantrova {
namespace {

using testing::Read;

// Upgrade progress as a table: food id -> level of the entry that lists it.
class FakeProgress : public UpgradeProgressSource {
public:
    std::map<int, int> foods;
    std::optional<int> FoodLevel(int island, int map, int foodId) const override {
        // The price code must hand on the island and map from the PriceContext unchanged; these
        // two numbers match the ones in Kitchen::Context.
        EXPECT_EQ(island, 1);
        EXPECT_EQ(map, 5);
        auto it = foods.find(foodId);
        // No entry is different from level 0: a missing food yields nullopt, while {R, 0} selects
        // the first price in R's list.
        if (it == foods.end()) return std::nullopt;
        return it->second;
    }
    std::optional<int> LineLevel(int, int, int) const override { return std::nullopt; }
};

struct Kitchen {
    FoodConfigs foods;
    FormulaConfigs formulas;
    FakeProgress progress;
    // The context points into this Kitchen, so it is built anew for each call and must not outlive
    // the object. That also keeps it valid after DishKitchen returns its Kitchen by value.
    PriceContext Context() const { return {&foods, &formulas, &progress, 1, 5}; }
    // The id has to be in the food table, because FoodConfig gives nullptr for an unknown id and
    // the result is dereferenced at once.
    int64_t Price(int id) const { return foods.FoodConfig(id)->GetPrice(Context()); }
};

// D = dish [D, M, V] priced [10, 12]; M = cooked stage of raw R (no prices); R priced [5];
// V = vegetable priced [3, 4].
constexpr int D = 1, M = 2, R = 3, V = 4;
Kitchen DishKitchen() {
    Kitchen k;
    k.foods = Read<FoodConfigs>(R"({"foods": [
        {"id": 1, "ingredients": [1, 2, 4], "price": [10, 12]},
        {"id": 2},
        {"id": 3, "price": [5]},
        {"id": 4, "price": [3, 4]}]})");
    k.formulas = Read<FormulaConfigs>(R"({"formulas": [{"id": 7, "output": 2, "ingredients": [3]}]})");
    return k;
}

TEST(FoodPriceTest, DishIsItsBaseAtItsLevelPlusEachIngredientAtTheirs) {
    Kitchen k = DishKitchen();
    k.progress.foods = {{D, 1}, {R, 0}, {V, 1}};
    // 12 is the dish's own price at level 1, reached because D lists itself. M has no entry, yet
    // as an ingredient it is worth the 5 of R through recipe 7, and V adds 4 at level 1.
    EXPECT_EQ(k.Price(D), 12 + 5 + 4);
    EXPECT_EQ(k.Price(V), 4);
    EXPECT_EQ(k.Price(M), 0) << "asked directly, a stage without progress only sums its ingredients";
    k.progress.foods[M] = 0;
    EXPECT_EQ(k.Price(M), 5) << "with progress, a stage without prices is worth its raw food";
}

TEST(FoodPriceTest, WithoutProgressOnlyIngredientsCount) {
    Kitchen k = DishKitchen();
    k.progress.foods = {{R, 0}, {V, 1}};
    // The dish lists itself: without an entry its base counts at level 0.
    EXPECT_EQ(k.Price(D), 10 + 5 + 4);
    EXPECT_EQ(k.Price(V), 4);
    k.progress.foods.clear();
    EXPECT_EQ(k.Price(V), 0) << "a simple food without progress has no ingredients to sum";
    // Just the dish's base at level 0 is left: R and V have no entries now and add nothing.
    EXPECT_EQ(k.Price(D), 10);
}

TEST(FoodPriceTest, UnpricedFoodsAndMissingReferencesAreWorthNothing) {
    Kitchen k;
    k.foods = Read<FoodConfigs>(R"({"foods": [
        {"id": 1}, {"id": 2, "ingredients": [1, 99]}, {"id": 3},
        {"id": 4, "ingredients": [3]}]})");
    k.formulas = Read<FormulaConfigs>(R"({"formulas": [{"id": 1, "output": 3, "ingredients": [98]}]})");
    k.progress.foods = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    EXPECT_EQ(k.Price(1), 0) << "no price, no recipe, no ingredients";
    // Food 1 exists but has no price, and 99 is not in the table; neither stops the sum.
    EXPECT_EQ(k.Price(2), 0);
    EXPECT_EQ(k.Price(4), 0) << "the recipe's first ingredient does not exist";
}

TEST(FoodPriceTest, FoodsThatReachThemselvesStillGetAPrice) {
    Kitchen k;
    // 1 and 2 list each other; 3 is made by a recipe from itself.
    k.foods = Read<FoodConfigs>(R"({"foods": [
        {"id": 1, "ingredients": [2], "price": [7]},
        {"id": 2, "ingredients": [1], "price": [4]},
        {"id": 3},
        {"id": 5, "ingredients": [5], "price": [6]}]})");
    k.formulas = Read<FormulaConfigs>(R"({"formulas": [{"id": 1, "output": 3, "ingredients": [3]}]})");
    // Food 1 does not list itself, so its own 7 is not counted, and food 2 adds nothing without
    // progress.
    EXPECT_EQ(k.Price(1), 0);
    EXPECT_EQ(k.Price(5), 6) << "a dish that is only its own base, without progress";
    // With an entry, an unpriced food is valued through its recipe. Here that leads straight back
    // to food 3, so the lookup has to end instead of recursing forever.
    k.progress.foods = {{3, 0}};
    EXPECT_EQ(k.Price(3), 0);
}

TEST(FoodPriceTest, PriceBeyondTheListIsAContentErrorPaidAsZero) {
    Kitchen k = DishKitchen();
    // V has two prices, for levels 0 and 1, so level 2 lies one past the end of its list.
    k.progress.foods = {{D, 1}, {R, 0}, {V, 2}};
    Log::ClearRecent();
    // TryGetPrice keeps a failure apart from a real price of zero; GetPrice turns the same failure
    // into 0.
    EXPECT_FALSE(k.foods.FoodConfig(D)->TryGetPrice(k.Context()).has_value());
    EXPECT_EQ(k.Price(D), 0) << "the whole food, not just the missing part";
    EXPECT_TRUE(Log::Contains("no price for upgrade level 2"));
    k.progress.foods = {{V, -1}};
    EXPECT_EQ(k.Price(V), 0);

    // 9e18 fits in a signed 64-bit integer, whose maximum is about 9.22e18, but the two
    // ingredients together make 1.8e19.
    Kitchen huge;
    huge.foods = Read<FoodConfigs>(R"({"foods": [
        {"id": 1, "ingredients": [2, 3]}, {"id": 2, "price": [9000000000000000000]},
        {"id": 3, "price": [9000000000000000000]}]})");
    huge.progress.foods = {{1, 0}, {2, 0}, {3, 0}};
    EXPECT_EQ(huge.Price(1), 0) << "a sum past the 64-bit range is not wrapped";
}

TEST(FoodConfigTest, UnlockLevelNeedsExactlyTwoElements) {
    auto foods = Read<FoodConfigs>(R"({"foods": [
        {"id": 1, "level": [5011, 1]}, {"id": 2, "level": [5011]}, {"id": 3, "level": [5011, 1, 2]},
        {"id": 4}, {"id": 5, "level": [5021, 1]}, {"id": 6, "level": [5011, 0]}]})");
    // Foods 2 and 3 carry 5011 as well but have one and three elements, so they are passed over.
    // The second element's value does not matter: food 6 has 0 there and still counts.
    auto unlocked = foods.FoodUnlockByLevel(5011);
    ASSERT_EQ(unlocked.size(), 2u);
    EXPECT_EQ(unlocked[0]->id, 1);
    EXPECT_EQ(unlocked[1]->id, 6);
    EXPECT_TRUE(foods.FoodUnlockByLevel(5031).empty());
    EXPECT_EQ(foods.FoodConfig(5), &foods.foods[4]);
    EXPECT_EQ(foods.FoodConfig(7), nullptr);
}

TEST(FoodConfigTest, LevelAndStateOfTheFirstLevel) {
    struct Case {
        std::vector<int32_t> level;
        int mapid, lv, state;
    };
    // The last digit is the state and the digits between map and state are the level: 12302 on map
    // 12 leaves 30 and 2. In 51 nothing is left between map 5 and state 1, so the level is -1
    // while the state still reads 1.
    const Case cases[] = {
        {{5011, 1}, 5, 1, 1}, {{12302, 1}, 12, 30, 2}, {{5203, 1}, 5, 20, 3},
        {{}, 5, -1, -1},      {{51, 1}, 5, -1, 1},
    };
    for (auto& c : cases) {
        FoodConfig f;
        f.level = c.level;
        EXPECT_EQ(f.GetLevel(c.mapid), c.lv) << ::testing::PrintToString(c.level);
        EXPECT_EQ(f.GetState(c.mapid), c.state) << ::testing::PrintToString(c.level);
    }
}

}  // namespace
}  // namespace pantrova
