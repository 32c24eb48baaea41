/*
 * Checks the lookups over upgrade records read from inline JSON: by food, by area, grouped by id,
 * and by the game level that opens them. The lookups return pointers into the parsed config, so a
 * test keeps that config alive while it compares addresses or reads ids. Grouping by id drops
 * repeated levels, while the lookup by food returns them. The last two tests bring in region and
 * food configs, because whether an area line opens depends on its region as well as on its own
 * record.
 */
#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "config/FoodConfig.h"
#include "config/RegionUnlocks.h"
#include "config/UpgradeConfigs.h"
#include "platform/Log.h"

namespace pantrova {
namespace {

using testing::Read;

// Row positions matter: the tests compare results with the addresses of rows 0, 3 and 5, so a new
// row belongs at the end. Row 4 repeats id 3 at level 1 with a different cash value, which lets a
// test tell which of the two was kept.
const char* kUpgrades = R"({"upgrades": [
    {"id": 3, "level": 0, "type": 0, "foodIds": [1, 2], "cash": 0},
    {"id": 10, "level": 0, "type": 1, "areaIds": [20, 21]},
    {"id": 3, "level": 1, "type": 0, "foodIds": [1, 2], "cash": 100},
    {"id": 4, "level": 0, "type": 0, "foodIds": [2]},
    {"id": 3, "level": 1, "type": 0, "foodIds": [1, 2], "cash": 999},
    {"id": 10, "level": 1, "type": 1, "areaIds": [20, 21]},
    {"id": 5, "level": 0, "type": 2, "foodIds": [2], "areaIds": [20]}]})";

TEST(UpgradeConfigsTest, LookupsByFoodAndArea) {
    auto u = Read<UpgradeConfigs>(kUpgrades);
    auto byFood = u.GetUpgradeByFoodId(2, 0);
    ASSERT_EQ(byFood.size(), 2u) << "type 2 is neither a food nor an area line";
    EXPECT_EQ(byFood[0], &u.upgrades[0]);
    EXPECT_EQ(byFood[1], &u.upgrades[3]);
    // Both level 1 rows of id 3 match, cash 100 and cash 999, as this lookup does not filter
    // duplicates.
    EXPECT_EQ(u.GetUpgradeByFoodId(1, 1).size(), 2u);
    EXPECT_TRUE(u.GetUpgradeByFoodId(9, 0).empty());
    EXPECT_EQ(u.GetUpgradeByAreaId(21, 1), &u.upgrades[5]);
    EXPECT_EQ(u.GetUpgradeByAreaId(20, 2), nullptr);
    EXPECT_TRUE(u.upgrades[0].IsContainsFoodId(1));
    EXPECT_FALSE(u.upgrades[1].IsContainsFoodId(1));
}

TEST(UpgradeConfigsTest, LinesByIdSkipRepeatedLevels) {
    auto u = Read<UpgradeConfigs>(kUpgrades);
    // Emptied first so that the message found below comes from the grouping.
    Log::ClearRecent();
    auto lines = u.GetUpgradeConfigById();
    EXPECT_TRUE(Log::Contains("DAX TON TAI LEVEL NAY"));
    ASSERT_EQ(lines.lines.size(), 4u);
    // Lines enumerate in the order their id first occurs.
    EXPECT_EQ(lines.lines[0].id, 3);
    EXPECT_EQ(lines.lines[1].id, 10);
    EXPECT_EQ(lines.lines[2].id, 4);
    EXPECT_EQ(lines.lines[3].id, 5);
    const UpgradeLine* three = lines.Find(3);
    ASSERT_NE(three, nullptr);
    // Id 3 has three rows, at levels 0, 1 and 1, and the repeated level leaves two.
    ASSERT_EQ(three->levels.size(), 2u);
    EXPECT_EQ(three->Level(1)->cash, 100) << "the later duplicate is ignored";
    EXPECT_EQ(three->Level(2), nullptr);
    EXPECT_EQ(lines.Find(7), nullptr);
}

TEST(UpgradeConfigTest, ContainsRegionOpeningAtItsLevel) {
    auto regions = Read<RegionUnlocks>(R"({"regionunlocks": [
        {"id": 20, "level": [1, 5]}, {"id": 21, "level": []}, {"id": 22, "level": [0]}]})");
    UpgradeConfig line;
    line.type = UpgradeConfig::TYPE_AREA;
    struct Case {
        std::vector<int32_t> areas;
        int level;
        bool contains;
    };
    // Region 20 opens at 1, region 21 has no level and region 22 opens at 0. One matching area is
    // enough: {21, 22} at level 0 passes through 22 alone. An empty area list or an unknown region
    // such as 99 gives false, not an error.
    const Case cases[] = {
        {{20}, 1, true},     {{20}, 0, false}, {{21}, 0, false},
        {{21, 22}, 0, true}, {{}, 0, false},   {{99}, 0, false},
    };
    for (auto& c : cases) {
        line.areaIds = c.areas;
        line.level = c.level;
        EXPECT_EQ(line.IsContainsRegion(regions), c.contains)
            << ::testing::PrintToString(c.areas) << " " << c.level;
    }
    EXPECT_EQ(regions.GetRegionUnlock(22), &regions.regionunlocks[2]);
    EXPECT_EQ(regions.GetRegionUnlock(1), nullptr);
}

// The kitchen, a new save and the simulator all grant a level's unlocks through this one query.
TEST(UpgradeConfigsTest, LinesOpenedByALevelAreItsNewFoodsLinesThenTheAreasItOpens) {
    // Foods 1 and 2 carry a level id followed by 1, while food 3 has the level id alone.
    auto foods = Read<FoodConfigs>(R"({"foods": [
        {"id": 1, "level": [5011, 1]}, {"id": 2, "level": [5021, 1]}, {"id": 3, "level": [5021]}]})");
    auto regions =
        Read<RegionUnlocks>(R"({"regionunlocks": [{"id": 20, "level": [0]}, {"id": 21, "level": [1]}]})");
    auto u = Read<UpgradeConfigs>(R"({"upgrades": [
        {"id": 3, "level": 0, "type": 0, "foodIds": [1, 2]},
        {"id": 3, "level": 1, "type": 0, "foodIds": [1, 2]},
        {"id": 4, "level": 0, "type": 0, "foodIds": [2, 3]},
        {"id": 10, "level": 0, "type": 1, "areaIds": [20], "unlockLevelId": 5021},
        {"id": 11, "level": 0, "type": 1, "areaIds": [21], "unlockLevelId": 5021},
        {"id": 12, "level": 1, "type": 1, "areaIds": [21], "unlockLevelId": 5021},
        {"id": 13, "level": 0, "type": 1, "areaIds": [], "unlockLevelId": 5021},
        {"id": 14, "level": 0, "type": 1, "areaIds": [20]}]})");
    struct Case {
        int level;
        std::vector<int> foodLines, areaLines;
    };
    const Case cases[] = {
        {5011, {3}, {}},
        // Area 21 opens only at upgrade level 1, line 12 is no level 0 and line 13 names no area;
        // food 3's level record is not an unlock.
        {5021, {3, 4}, {10}},
        {5031, {}, {}},
        {0, {}, {}},  // an area line with no unlocking level is never opened by one
    };
    // Reduces the pointers to ids in their returned order, so a wrong order fails as well as a
    // wrong set.
    auto ids = [](const std::vector<const UpgradeConfig*>& lines) {
        std::vector<int> out;
        for (auto* line : lines) out.push_back(line->id);
        return out;
    };
    for (const Case& c : cases) {
        LinesOpened opened = u.LinesOpenedBy(c.level, foods, regions);
        EXPECT_EQ(ids(opened.foods), c.foodLines) << c.level;
        EXPECT_EQ(ids(opened.areas), c.areaLines) << c.level;
        for (auto* line : opened.foods) EXPECT_EQ(line->level, 0) << c.level;
    }
}

}  // namespace
}  // namespace pantrova
