/*
 * Checks how level ids are put together and taken apart, and how level and timeline tables are
 * searched with them. An id is the map, the level in two digits and one state digit, written
 * without separators. Lookups build that text from their arguments and compare it with each
 * record, so the two-digit padding decides what can be found. Several overloads take the same
 * three numbers from different argument types.
 */
#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "config/LevelConfigs.h"
#include "config/TimelineConfigs.h"

namespace pantrova {
namespace {

using testing::Read;

TEST(LevelIdTest, BuildsMapTwoDigitLevelAndState) {
    struct Case {
        int map, level, state;
        const char* text;
    };
    // Level 1 is padded to 01, giving 5011. From level 100 on the middle part grows to three
    // digits, and 11001 is then also the text for map 11, level 0, state 1.
    for (auto c :
         {Case{5, 1, 1, "5011"}, Case{12, 30, 2, "12302"}, Case{5, 10, 3, "5103"}, Case{1, 100, 1, "11001"}})
        EXPECT_EQ(LevelIdText(c.map, c.level, c.state), c.text) << c.text;
    // Without a state the text stops after the level, which gives one shared key for the states of
    // a level.
    EXPECT_EQ(LevelIdText(5, 1), "501");
}

TEST(LevelIdTest, GetLevelSplitsFromTheRight) {
    struct Case {
        int id;
        bool ok;
        int map, level, state;
    };
    const Case cases[] = {
        {5011, true, 5, 1, 1},
        {12302, true, 12, 30, 2},
        {1001, true, 1, 0, 1},
        // Too short: map and level stay -1.
        {7, false, -1, -1, 7},
        {11, false, -1, -1, 1},
        // Three digits leave no map.
        {111, false, -1, 11, 1},
    };
    for (auto& c : cases) {
        // Starting at 0 shows that the -1 values in the table are written by GetLevel itself, even
        // when it returns false.
        int map = 0, lv = 0, state = 0;
        EXPECT_EQ(LevelConfig::GetLevel(c.id, map, lv, state), c.ok) << c.id;
        EXPECT_EQ(map, c.map) << c.id;
        EXPECT_EQ(lv, c.level) << c.id;
        EXPECT_EQ(state, c.state) << c.id;
    }
}

// The table is out of order on purpose: 5011 appears twice, 5021 stands between states of level 1,
// and 511 is an id with an unpadded level.
const char* kLevels = R"({"levels": [
    {"levelId": 5011, "levelPassType": 0}, {"levelId": 5021}, {"levelId": 5012, "timeout": 60.5},
    {"levelId": 511}, {"levelId": 5013}, {"levelId": 5011, "levelPassValue": 99}]})";

TEST(LevelConfigsTest, LookupsCompareIdTextAndReturnFirstInFileOrder) {
    auto levels = Read<LevelConfigs>(kLevels);
    const LevelConfig* first = levels.GetLevelConfig(5, 1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, &levels.levels[0]) << "the stored record itself, and the first of two";
    EXPECT_EQ(first->LevelStateId(), "5011");
    EXPECT_EQ(first->LevelId(), "501");
    // The within-map level 1 is used, not the levelLegion 7, so the text is 5012.
    EXPECT_EQ(levels.GetLevelConfig(ScheduleLevel(1, 5, 1, 7, 2)), &levels.levels[2]);
    EXPECT_TRUE(levels.levels[2].IsTimed());
    EXPECT_EQ(levels.GetLevelConfig(5, 4, 1), nullptr);
    // A plain struct will do as an argument as long as it has these member names; its states value
    // of 3 is used as the state digit, giving 5013.
    struct Progress {
        int island = 1, map = 5, level = 1, states = 3;
    };
    EXPECT_EQ(levels.GetLevelConfig(Progress{}), &levels.levels[4]);

    // Matches share the text 501 and keep their file order, and a repeated id is not merged. The
    // fourth element is the second 5011.
    auto states = levels.GetLevelConfigs(5, 1);
    ASSERT_EQ(states.size(), 4u) << "5011, 5012, 5013 and the repeated 5011; never 511 or 5021";
    EXPECT_EQ(states[0]->levelId, 5011);
    EXPECT_EQ(states[1]->levelId, 5012);
    EXPECT_EQ(states[2]->levelId, 5013);
    EXPECT_TRUE(levels.GetLevelConfigs(6, 1).empty());
}

TEST(LevelConfigsTest, IdWrittenWithOneLevelDigitNeverMatches) {
    // Map 5, level 1, state 1 is searched as 5011. Read from the right, 511 is state 1 and level
    // 11 with no map left.
    auto levels = Read<LevelConfigs>(R"({"levels": [{"levelId": 511}]})");
    EXPECT_EQ(levels.GetLevelConfig(5, 1, 1), nullptr);
    EXPECT_TRUE(levels.GetLevelConfigs(5, 1).empty());
}

TEST(LevelConfigsTest, DefaultsOfAnEmptyRecord) {
    // Apart from levelId, the fields may be left out; both types then become NONE and the level
    // has no time limit.
    auto level = Read<LevelConfig>(R"({"levelId": 5011})");
    EXPECT_EQ(level.levelPassType, LevelPassType::NONE);
    EXPECT_EQ(level.levelFailType, LevelFailType::NONE);
    EXPECT_FALSE(level.IsTimed());
    EXPECT_TRUE(Read<LevelConfigs>("{}").levels.empty());
    EXPECT_EQ(Read<TimelineConfig>(R"({"levelId": 5011})").customers.size(), 0u);
}

TEST(TimelineConfigsTest, FindsTheLevelsTimeline) {
    auto timelines = Read<TimelineConfigs>(R"({"timelines": [
        {"levelId": 5011, "customers": [{"time": 1.5, "foods": [6]}, {"foods": [6, 8]}]},
        {"levelId": 5012}]})");
    const TimelineConfig* t = timelines.GetTimelineConfig(5, 1, 1);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->customers.size(), 2u);
    EXPECT_FLOAT_EQ(t->customers[0].time, 1.5f);
    // A customer without a time gets 0 and is still kept, so the number of customers follows the
    // file.
    EXPECT_FLOAT_EQ(t->customers[1].time, 0.0f);
    EXPECT_EQ(t->customers[1].foods, (std::vector<int32_t>{6, 8}));
    EXPECT_EQ(timelines.GetTimelineConfig(ScheduleLevel(1, 5, 1, 1, 2)), &timelines.timelines[1]);
    EXPECT_EQ(timelines.GetTimelineConfig(5, 1, 3), nullptr);
}

}  // namespace
}  // namespace pantrova
