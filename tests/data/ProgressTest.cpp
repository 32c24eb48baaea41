#include <gtest/gtest.h>

#include "DataTestSupport.h"

using namespace pantrova;
using namespace pantrova::test;

namespace {

class ProgressTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        NewPlayer();
    }
    LevelDatas& Levels() { return Datas().levelDatas; }
    UpgradeDatas& Upgrades() { return Datas().upgradeDatas; }
    AchievementDatas& Achievements() { return Datas().achievementDatas; }
};

TEST_F(ProgressTest, NewPlayerHasTheFirstRoundOnly) {
    ASSERT_EQ(Levels().rounds.size(), 1u);
    EXPECT_EQ(Levels().GetRound()->id, 0);
    EXPECT_EQ(Levels().current, ScheduleLevel(1, 5, 1, 1, 1));
    EXPECT_TRUE(Levels().levels.empty());
    EXPECT_TRUE(Levels().IsUnlock(5, 1));
    EXPECT_FALSE(Levels().IsUnlock(5, 2));
    // The state returned is the next one to win, so an open level without a record gives 1 and a
    // level with three states gives 4.
    EXPECT_EQ(Levels().GetStateByLevel(5, 1), 1);
    EXPECT_EQ(Levels().GetStateByLevel(6, 1), -1);  // round not open, whatever the level
}

TEST_F(ProgressTest, OnlyLevelsOfAnOpenRoundUnlockAndOnlyUpToTheRunningCount) {
    // Every level of the first round won: the running count points at the next round's first
    // level, which stays locked until that round is opened.
    Levels().current.levelLegion = 21;
    EXPECT_TRUE(Levels().IsUnlock(5, 20));
    EXPECT_FALSE(Levels().IsUnlock(5, 21)) << "past the open round of map 5";
    EXPECT_FALSE(Levels().IsUnlock(6, 21)) << "the door of a closed round";
    EXPECT_EQ(Levels().GetStateByLevel(6, 1), -1);
    EXPECT_EQ(Levels().RunningLevel(6, 1), -1);

    Levels().CompleteRound(*Manager().Content().Rounds()->GetRound(1));
    EXPECT_TRUE(Levels().IsUnlock(6, 21));
    EXPECT_EQ(Levels().RunningLevel(6, 1), 21);
    EXPECT_EQ(Levels().GetStateByLevel(6, 1), 1);
    // Level 2 of map 6 is running level 22: not reached, whatever its number within the map.
    EXPECT_EQ(Levels().GetStateByLevel(6, 2), -1);
    EXPECT_EQ(Levels().GetStateByLevel(5, 20), 1);
}

TEST_F(ProgressTest, CompleteLevelAddsOneStateInOrder) {
    Levels().current.levelLegion = 5;
    struct Step {
        ScheduleLevel won;
        int result;
        int states;
        int levelLegion;
    };
    const Step steps[] = {
        {{1, 5, 5, 5, 2}, -1, 0, 5},                               // a first win must be state 1
        {{1, 5, 5, 5, 1}, 0, 1, 6},  {{1, 5, 5, 5, 1}, -1, 1, 6},  // replaying a won state
        {{1, 5, 5, 5, 3}, -1, 1, 6},                               // skipping a state
        {{1, 5, 5, 5, 2}, 1, 2, 6},  {{1, 5, 5, 5, 3}, 1, 3, 6},  {{1, 5, 5, 5, 4}, -1, 3, 6},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Levels().CompleteLevel(steps[i].won), steps[i].result);
        const LevelData* data = Levels().GetLevelData(5, 5);
        EXPECT_EQ(data ? data->states : 0, steps[i].states);
        EXPECT_EQ(Levels().current.levelLegion, steps[i].levelLegion);
    }
    EXPECT_EQ(Levels().GetStateByLevel(5, 5), 4);
    // The progress was flushed at once: a restart sees all three stars.
    Restart();
    const LevelData* kept = Levels().GetLevelData(5, 5);
    EXPECT_EQ(kept ? kept->states : 0, 3);
}

TEST_F(ProgressTest, LevelLegionIsSetNotRaised) {
    // Starts above the level about to be won, so that keeping the larger value would leave 10
    // instead of 4.
    Levels().current.levelLegion = 10;
    EXPECT_EQ(Levels().CompleteLevel({1, 5, 3, 3, 1}), 0);
    EXPECT_EQ(Levels().current.levelLegion, 4);
}

TEST_F(ProgressTest, NewPlayerHasTheLinesOfTheFirstLevel) {
    const UpgradeData* map = Upgrades().GetMapData(1, 5);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->foods.size(), 3u);
    EXPECT_EQ(map->foods[0].id, 1);
    EXPECT_EQ(map->foods[0].foodIds, std::vector<int32_t>{501});
    EXPECT_EQ(map->foods[1].id, 2);
    EXPECT_EQ(map->foods[1].foodIds, (std::vector<int32_t>{502, 503}));
    EXPECT_EQ(map->foods[2].id, 10);  // the area line whose region opens at level 0
    EXPECT_TRUE(map->foods[2].foodIds.empty());
    for (auto& f : map->foods) EXPECT_EQ(f.level, 0);
    // An unregistered line gives nullopt, which callers must keep apart from level 0, a registered
    // line without upgrades.
    EXPECT_EQ(Upgrades().LineLevel(1, 5, 11), std::nullopt);
    EXPECT_EQ(Upgrades().FoodLevel(1, 5, 503), 0);
    EXPECT_EQ(Upgrades().FoodLevel(1, 5, 504), std::nullopt);
}

TEST_F(ProgressTest, UpgradeLinesRegisterOnceAndRaiseByOne) {
    Upgrades().SetUpgradeFoodData(1, 5, 1, {501});
    Upgrades().UpgradeFoodData(1, 5, 1);
    // Registering an existing line again must neither add a second entry nor reset the level just
    // raised to 1.
    Upgrades().SetUpgradeFoodData(1, 5, 1, {501});
    EXPECT_EQ(Upgrades().GetMapData(1, 5)->foods.size(), 3u);
    EXPECT_EQ(Upgrades().FoodLevel(1, 5, 501), 1);
    // Taken before the refused upgrade, because the earlier calls may already have flushes
    // waiting.
    size_t pending = Manager().PendingFlushCount();
    EXPECT_EQ(Upgrades().UpgradeFoodData(1, 5, 99), nullptr);
    EXPECT_EQ(Manager().PendingFlushCount(), pending);  // nothing saved
    // A food listed by two lines takes the level of the first entry that lists it.
    Upgrades().SetUpgradeFoodData(1, 5, 7, {501});
    EXPECT_EQ(Upgrades().FoodLevel(1, 5, 501), 1);
    // A new restaurant gets its own progress.
    Upgrades().CreateUpgradeData(1, 5, 5021);
    EXPECT_EQ(Upgrades().FoodLevel(1, 5, 504), 0);
    Upgrades().SetUpgradeFoodData(1, 6, 1, {601});
    EXPECT_EQ(Upgrades().upgrades.size(), 2u);
    EXPECT_EQ(Upgrades().LineLevel(1, 6, 1), 0);
}

TEST_F(ProgressTest, AchievementCountsLevelsUpAndRestartsAtZero) {
    ASSERT_EQ(Achievements().achievements.size(), 3u);
    AchievementData* served = Achievements().GetAchievementData(13);
    EXPECT_EQ(served->total, 3);
    EXPECT_EQ(served->countLevel, 2);
    EXPECT_EQ(served->rewards,
              (std::vector<BoosterCommodity>{{BoosterType::COIN, 100}, {BoosterType::DIAMOND, 5}}));
    EXPECT_EQ(Achievements().TakeRewardAchievemt(13), nullptr);  // not complete yet
    for (int i = 0; i < 4; ++i) Achievements().DoAchievemnt(13, 1);
    EXPECT_TRUE(served->isComplete);
    EXPECT_TRUE(served->isShow);
    int64_t coins = User().Balance(BoosterType::COIN);
    ASSERT_EQ(Achievements().TakeRewardAchievemt(13), served);
    EXPECT_EQ(User().Balance(BoosterType::COIN), coins + 100);
    EXPECT_EQ(User().Balance(BoosterType::DIAMOND), 5);
    EXPECT_EQ(served->level, 1);
    EXPECT_EQ(served->current, 0);  // the step beyond the target is not carried over
    EXPECT_EQ(served->total, 10);
    // The second level has no diamond step: only coins.
    EXPECT_EQ(served->rewards, (std::vector<BoosterCommodity>{{BoosterType::COIN, 200}}));
    Achievements().DoAchievemnt(13, 10);
    Achievements().TakeRewardAchievemt(13);
    EXPECT_EQ(served->level, 2);
    EXPECT_EQ(served->level, served->countLevel);
    // Finished: further events neither complete it again nor pay the last level twice.
    coins = User().Balance(BoosterType::COIN);
    Achievements().DoAchievemnt(13, 100);
    EXPECT_FALSE(served->isComplete);
    served->isComplete = true;
    EXPECT_EQ(Achievements().TakeRewardAchievemt(13), nullptr);
    EXPECT_EQ(User().Balance(BoosterType::COIN), coins);
}

TEST_F(ProgressTest, AchievementFeeds) {
    Achievements().Combo(2);
    Achievements().ServerFood(502);
    Achievements().ServerFood(999);
    Achievements().UseBooster(BoosterType::MORE_TIME, 3);
    Achievements().UseBooster(BoosterType::COIN, 50);
    Achievements().DoAchievemnt(404, 1);  // no record: ignored
    EXPECT_EQ(Achievements().GetAchievementData(17)->current, 1);
    EXPECT_TRUE(Achievements().GetAchievementData(17)->isComplete);
    // Only the 3 of MORE_TIME shows up here; the 50 COIN would have pushed it far past 3.
    EXPECT_EQ(Achievements().GetAchievementData(9)->current, 3);
    EXPECT_EQ(Achievements().GetAchievementData(13)->current, 0);
    ASSERT_EQ(Achievements().GetAchievementsIsShow().size(), 1u);
    // Showing the notice clears it from the show list only. The achievement stays complete, so its
    // reward can still be taken.
    Achievements().ShowAchievementUnlocked(17);
    EXPECT_TRUE(Achievements().GetAchievementsIsShow().empty());
    EXPECT_EQ(Achievements().GetAchievementsComplete().size(), 1u);
}

}  // namespace
