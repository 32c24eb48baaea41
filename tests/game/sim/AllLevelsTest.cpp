#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/ContentValidator.h"
#include "kitchen/bot/LevelRunner.h"

using namespace pantrova;

namespace {

constexpr uint32_t kSeed = 20261222;

}  // namespace

// Every shipped level is won by a fair player under the fixed seed, and it gets harder from
// the first state of a level to the third: the bot's lead over the target shrinks on average.
TEST(AllLevels, TheBotWinsEveryLevelOfBothRestaurantsWithAShrinkingMargin) {
    std::vector<std::string> contentErrors = ValidateContent(PANTROVA_SOURCE_CONTENT);
    for (auto& e : contentErrors) ADD_FAILURE() << e;

    LevelRunner runner(PANTROVA_SOURCE_CONTENT);
    RunOptions options;
    options.seed = kSeed;
    options.frameSeconds = 1.f / 20.f;
    for (int map : {5, 1}) {
        std::string error;
        std::vector<int> ids = runner.LevelIds(map, &error);
        ASSERT_EQ(ids.size(), 60u) << "restaurant " << map << ": " << error;
        std::map<int, double> marginSum;
        std::map<int, int> count;
        for (int id : ids) {
            LevelResult r = runner.Play(id, options);
            EXPECT_TRUE(r.played) << id << ": " << r.error;
            EXPECT_TRUE(r.won) << r.ToJson();
            if (!r.played) continue;
            marginSum[id % 10] += r.Margin();
            ++count[id % 10];
        }
        ASSERT_EQ(count[1], 20) << map;
        ASSERT_EQ(count[3], 20) << map;
        double s1 = marginSum[1] / count[1], s2 = marginSum[2] / count[2], s3 = marginSum[3] / count[3];
        EXPECT_GT(s1, s3) << "restaurant " << map << ": mean margins by state " << s1 << " " << s2 << " "
                          << s3;
        EXPECT_GE(s1, s2) << "restaurant " << map << ": mean margins by state " << s1 << " " << s2 << " "
                          << s3;
        EXPECT_GE(s2, s3) << "restaurant " << map << ": mean margins by state " << s1 << " " << s2 << " "
                          << s3;
    }
}
