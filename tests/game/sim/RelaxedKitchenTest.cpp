#include <gtest/gtest.h>

#include "game/LevelRunner.h"

using namespace pantrova;

// The relaxed kitchen lets a slow player win what the normal kitchen takes from them, and
// pays what the level pays: the bot at 40% of its tap rate loses restaurant 1's tenth level in
// its third state, and wins it with the relaxed kitchen.
TEST(RelaxedKitchen, ASlowTapperLosesTheNormalKitchenAndWinsTheRelaxedOne) {
    LevelRunner runner(PANTROVA_SOURCE_CONTENT);
    RunOptions slow;
    slow.tapRate = 0.4f;
    LevelResult normal = runner.Play(1103, slow);
    ASSERT_TRUE(normal.played) << normal.error;
    EXPECT_FALSE(normal.won);
    EXPECT_GT(normal.customersLost, 0);

    slow.relaxed = true;
    LevelResult relaxed = runner.Play(1103, slow);
    ASSERT_TRUE(relaxed.played) << relaxed.error;
    EXPECT_TRUE(relaxed.won);
    EXPECT_EQ(relaxed.customersLost, 0);
    EXPECT_EQ(relaxed.target, normal.target) << "the target stays what it is";
}
