/*
 * Parses small inline JSON records with Read and checks what the lookups on the global, booster
 * and asset records return, for matches and for misses. The first test needs no JSON and checks
 * the arithmetic of a booster amount on its own. Each test builds its own records, so none depends
 * on the order they run in. Lookups that find nothing answer with a null pointer, or with
 * BoosterType::NONE where a type is returned.
 */
#include <gtest/gtest.h>

#include "config/BoosterCommodity.h"
#include "config/BoosterConfigs.h"
#include "config/ConfigTestSupport.h"
#include "config/GameAssetConfigs.h"
#include "config/GlobalsConfigs.h"

namespace pantrova {
namespace {

using testing::Read;

TEST(BoosterCommodityTest, UseSpendsOnlyWhatIsThere) {
    BoosterCommodity coins(BoosterType::COIN, 10);
    // A refused Use must leave the amount alone: asking for 11 of 10 still leaves 10, while
    // spending exactly 10 is allowed.
    EXPECT_FALSE(coins.Use(11));
    EXPECT_EQ(coins.value, 10);
    EXPECT_TRUE(coins.Use(10));
    EXPECT_EQ(coins.value, 0);
    coins.Add(-5);
    EXPECT_EQ(coins.value, -5) << "Add has no sign check";
    // Set replaces the amount instead of adding to it: from -5 the result is 3, not -2.
    coins.Set(3);
    EXPECT_EQ(coins.value, 3);
    EXPECT_EQ(BoosterCommodity().type, BoosterType::NONE);
    // Types are written as numbers, although the records read below also accept names such as
    // "PUDDING".
    EXPECT_EQ(ToJson(BoosterCommodity(BoosterType::DIAMOND, 7)).dump(), R"({"type":3,"value":7})");
}

TEST(BoosterUnlockConfigsTest, FirstMatchingStateUnlocks) {
    auto unlocks = Read<BoosterUnlockConfigs>(R"({"boosters": [
        {"booster": "INSTANT_COOK", "level": {"island": 1, "map": 5, "level": 1, "levelLegion": 1, "state": 2}},
        {"booster": 14, "level": {"island": 1, "map": 5, "level": 1, "levelLegion": 1, "state": 2}},
        {"booster": "MORE_TIME", "level": {"island": 1, "map": 5, "level": 3, "levelLegion": 3, "state": 1}}]})");
    // Island and the within-map level are not compared.
    EXPECT_EQ(unlocks.IsUnlockBooster(ScheduleLevel(9, 5, 42, 1, 2)), BoosterType::INSTANT_COOK);
    // The third entry has map 5 and state 1 as well, so only its levelLegion of 3 against 1 keeps
    // it from matching here.
    EXPECT_EQ(unlocks.IsUnlockBooster(ScheduleLevel(1, 5, 1, 1, 1)), BoosterType::NONE) << "another state";
    // Apart from the map, this is exactly the third entry's level.
    EXPECT_EQ(unlocks.IsUnlockBooster(ScheduleLevel(1, 6, 3, 3, 1)), BoosterType::NONE) << "another map";
    EXPECT_FALSE(unlocks.boosters[2].IsUnlock(ScheduleLevel(1, 5, 3, 3, 2)));
    ASSERT_NE(unlocks.GetBooster(BoosterType::MORE_TIME), nullptr);
    EXPECT_EQ(unlocks.GetBooster(BoosterType::MORE_TIME)->level.level, 3);
    EXPECT_EQ(unlocks.GetBooster(BoosterType::PUDDING), nullptr);
}

TEST(GlobalsConfigsTest, DefaultsOfARecordWithoutContent) {
    auto globals = Read<GlobalsConfigs>("{}");
    EXPECT_EQ(globals.globals.priceDiamondToCoin, 50);
    EXPECT_EQ(globals.globals.dailyBonusOpenLevel, 5121);
    EXPECT_EQ(globals.globals.shareOpenLevel, 106);
    EXPECT_EQ(globals.globals.teamPreviewLevel, 1051);
    EXPECT_TRUE(globals.rounds.rounds.empty());
    // Written back in the record's field order.
    auto text = ToJson(globals.globals).dump();
    EXPECT_LT(text.find("priceDiamondToCoin"), text.find("puddingDuration"));
    // Sorted by name, teamPreviewLevel would come first, so this check tells the record's order
    // from an alphabetical one.
    EXPECT_LT(text.find("teamUnlockLevel"), text.find("teamPreviewLevel"));
}

TEST(GlobalsConfigsTest, LookupsReturnNoneWhenNothingMatches) {
    auto g = Read<GlobalsConfigs>(R"({
        "mapconfigs": {"mapconfig": [{"id": 5, "islandId": 1}, {"id": 5, "islandId": 2}]},
        "maprewards": {"maprewards": [{"mapId": 5, "islandId": 1, "rewards": [{"type": "COIN", "value": 9}]}]},
        "combos": {"comboconfigs": [{"id": 1, "time": 2.5, "display": true}]},
        "dailys": {"days": [{"day": 1, "reward": {"type": 2, "value": 50}}]}})");
    // Comparing addresses shows that the lookup points into the record's own list, so the pointer
    // is good only while g lives. Of two entries with id 5, the first wins.
    EXPECT_EQ(g.mapconfigs.GetIsland(5), &g.mapconfigs.mapconfig[0]);
    EXPECT_EQ(g.mapconfigs.GetIsland(6), nullptr);
    ASSERT_NE(g.maprewards.GetRewardConfig(1, 5), nullptr);
    EXPECT_EQ(g.maprewards.GetRewardConfig(1, 5)->rewards[0], BoosterCommodity(BoosterType::COIN, 9));
    // The island comes first in the arguments and must match too: map 5 has a reward, but on
    // island 1.
    EXPECT_EQ(g.maprewards.GetRewardConfig(2, 5), nullptr);
    EXPECT_TRUE(g.combos.GetComboById(1)->display);
    EXPECT_EQ(g.combos.GetComboById(2), nullptr);
    ASSERT_EQ(g.dailys.days.size(), 1u);
    EXPECT_EQ(g.dailys.days[0].reward.value, 50);

    auto boosters = Read<BoosterConfigs>(R"({"configs": [{"type": "PUDDING", "unlockLevel": 5031}]})");
    ASSERT_EQ(boosters.configs.size(), 1u);
    EXPECT_EQ(boosters.configs[0].type, BoosterType::PUDDING);
    EXPECT_EQ(boosters.configs[0].unlockLevel, 5031);

    auto assets = Read<GameAssetConfigs>(R"({"kitchens": {
        "gametypeConfig": [{"type": "TIMER", "sprIcon": "t"}],
        "levelPassConfig": [{"type": -1, "keyLanguage": "none"}],
        "LevelFailConfig": [{"type": "NO_BURN", "sprIcon": "b"}]},
        "rewardSpriteConfigs": [{"type": "DIAMOND", "sprite": "d"}]})");
    EXPECT_EQ(assets.kitchens.GetGameLevelType(GameType::TIMER)->sprIcon, "t");
    EXPECT_EQ(assets.kitchens.GetGameLevelType(GameType::CUSTOMER), nullptr);
    // NONE is stored as -1 and is looked up like the other types, so it can have an entry of its
    // own.
    EXPECT_EQ(assets.kitchens.GetLevelPassType(LevelPassType::NONE)->keyLanguage, "none");
    EXPECT_EQ(assets.kitchens.GetLevelFailType(LevelFailType::NO_BURN)->sprIcon, "b");
    EXPECT_EQ(assets.GetRewardSpriteConfig(BoosterType::DIAMOND)->sprite, "d");
    EXPECT_EQ(assets.GetBooster(BoosterType::COIN), nullptr);
}

}  // namespace
}  // namespace pantrova
