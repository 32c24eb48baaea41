/*
 * Checks the ranges of levels that make up a round and the lookups over a list of rounds. A round
 * stores its range as JSON text inside a string, which Levels parses and AllLevel, LevelCount and
 * LevelLegion build on. Round fills in just the fields a test needs, so no file is read.
 */
#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "config/RoundMapConfigs.h"
#include "platform/Log.h"

namespace pantrova {
namespace {

RoundMapConfig Round(const std::string& region, int total = 0, int map = 5, int keys = 0, int id = 0) {
    RoundMapConfig r;
    r.id = id;
    r.levelRegion = region;
    r.totalLevelCount = total;
    r.mapId = map;
    r.unlockFragmentCount = keys;
    return r;
}

TEST(RoundMapConfigTest, LevelsTakeTheTwoDigitsBeforeTheState) {
    struct Case {
        const char* region;
        std::vector<int> levels;
    };
    // The map digits are ignored: 12303 gives 30. The text 5011 is valid JSON but not a list, so
    // it gives nothing, unlike [5011].
    const Case cases[] = {
        {"[5011, 5201]", {1, 20}},
        {"[12011, 12303]", {1, 30}},
        {"[5011]", {1}},
        {"[]", {}},
        // Elements that hold no level number give 0; text that is not JSON gives nothing.
        {"[7, 5011]", {0, 1}},
        {"[true, 5011]", {0, 1}},
        {"not json", {}},
        {"", {}},
        {"5011", {}},
    };
    for (auto& c : cases) EXPECT_EQ(Round(c.region).Levels(), c.levels) << c.region;
}

TEST(RoundMapConfigTest, AllLevelAndLevelCount) {
    auto r = Round("[5011, 5051]");
    EXPECT_EQ(r.AllLevel(), (std::vector<int>{1, 2, 3, 4, 5}));
    // Both ends count: 5 - 1 + 1 = 5. A range that runs backwards expands to nothing.
    EXPECT_EQ(r.LevelCount(), 5);
    EXPECT_TRUE(Round("[5051, 5011]").AllLevel().empty());

    Log::ClearRecent();
    // One element gives a start without an end, so no count can be formed.
    EXPECT_EQ(Round("[5011]").LevelCount(), 0) << "a content error, reported instead of read past the end";
    EXPECT_TRUE(Log::Contains("levelRegion"));
    EXPECT_TRUE(Round("[5011]").AllLevel().empty());
}

TEST(RoundMapConfigTest, LevelLegionMapsRunningCountsIntoTheRound) {
    auto first = Round("[5011, 5201]", 20);
    // The total is a running count up to the end of this round, so 40 with 20 levels means the
    // round covers 21 to 40.
    auto second = Round("[6011, 6201]", 40, 6);
    struct Case {
        const RoundMapConfig* round;
        int running, level;
    };
    // The levels before the round are total minus count: 40 - 20 = 20, so running 21 becomes level
    // 1 and 40 becomes 20. Numbers outside the round give 0, which is never a valid level here.
    const Case cases[] = {
        {&first, 1, 1},   {&first, 20, 20}, {&first, 7, 7},          {&first, 0, 0},
        {&first, 21, 0},  {&second, 21, 1}, {&second, 40, 20},       {&second, 20, 0},
        {&second, 41, 0}, {&second, -5, 0}, {&first, 2000000000, 0},
    };
    for (auto& c : cases) EXPECT_EQ(c.round->LevelLegion(c.running), c.level) << c.running;
    // With a broken range the count is 0, so even a running number within the total finds no
    // level.
    EXPECT_EQ(Round("[5011]", 1).LevelLegion(1), 0);
}

TEST(RoundMapConfigsTest, RoundsAndUnlockKeys) {
    RoundMapConfigs rounds;
    rounds.rounds = {Round("[5011, 5101]", 10, 5, 3, 0), Round("[5111, 5201]", 20, 5, 4, 1),
                     Round("[6011, 6101]", 30, 6, 5, 2)};
    // Map 5 has two rounds, and their keys are added: 3 + 4 = 7. A map without rounds gives 0.
    EXPECT_EQ(rounds.TotalUnlockKey(5), 7);
    EXPECT_EQ(rounds.TotalUnlockKey(6), 5);
    EXPECT_EQ(rounds.TotalUnlockKey(9), 0);
    EXPECT_EQ(rounds.GetFirstRound(), &rounds.rounds[0]);
    // The next round may belong to another map: round 1 is on map 5 and round 2 on map 6.
    EXPECT_EQ(rounds.GetNextRound(1), &rounds.rounds[2]);
    EXPECT_EQ(rounds.GetNextRound(2), nullptr);
    EXPECT_EQ(rounds.GetRound(-1), nullptr);
    EXPECT_EQ(RoundMapConfigs().GetFirstRound(), nullptr);
}

}  // namespace
}  // namespace pantrova
