/*
 * Table-driven checks of the two steps behind showing an interstitial. IsCanShowAds works out a
 * gate from the progress and the level being played, and Decide combines a gate with the played
 * level, the progress and the level that last showed an ad. The second test feeds the gate in as a
 * plain value, so a failure there does not depend on the first step.
 */
#include <gtest/gtest.h>

#include "services/ads/InterstitialRule.h"

using namespace pantrova;

TEST(InterstitialRule, TheGateOpensPastLevelSixOfMapFiveOnEveryThirdLevelOrOnThatLevel) {
    struct Case {
        bool hasLevel6OfMap5;
        int progress, playedMap, playedLevel;
        bool open;
    };
    const Case cases[] = {
        {true, 9, 5, 9, true},     // past it, progress a multiple of 3
        {true, 10, 5, 10, false},  // past it, not a multiple of 3
        {false, 9, 5, 9, false},   // not reached yet
        {false, 6, 5, 6, true},    // playing level 6 of map 5 itself
        {false, 6, 4, 6, false},   // level 6 of another map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.hasLevel6OfMap5 << " " << c.progress << " " << c.playedMap << " " << c.playedLevel);
        EXPECT_EQ(InterstitialRule::IsCanShowAds(c.hasLevel6OfMap5, c.progress, c.playedMap, c.playedLevel),
                  c.open);
    }
}

TEST(InterstitialRule, OnePerProgressLevelAndNeverForAnOlderLevel) {
    struct Case {
        const char* name;
        bool gate;
        int played, progress, levelShowAds;
        bool show;
    };
    // Decide agrees for 12, 12, 9 because the played level is the frontier and the last ad belongs
    // to another level; with 12, 12, 12 the ad for level 12 is already spent.
    const Case cases[] = {
        {"first play of the frontier level", true, 12, 12, 9, true},
        {"the same frontier level again", true, 12, 12, 12, false},
        {"an older level", true, 8, 12, 9, false},
        {"gate closed", false, 12, 12, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = InterstitialRule::Decide(c.gate, c.played, c.progress, c.levelShowAds);
        EXPECT_EQ(d.isShowAds, c.show);
        // The returned levelShowAds moves from 9 to 12. Fed back in, it gives the second row,
        // which refuses.
        if (c.show) {
            EXPECT_EQ(d.levelShowAds, c.progress);
        }
    }
}
