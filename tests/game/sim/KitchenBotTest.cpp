/*
 * Checks how level ids are split, how LevelRunner answers ids it cannot play, and how KitchenBot
 * behaves over whole levels. The bot test records taps through the onTap callback while a level
 * runs, then checks the recording against the LevelResult, and plays the level again with the same
 * options to compare the two runs.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/LevelRunner.h"
#include "kitchen/bot/KitchenBot.h"
#include "kitchen/stations/Placement.h"
#include "platform/Engine.h"
#include "platform/Node.h"

using namespace pantrova;

namespace {

RunOptions Options(uint32_t seed) {
    RunOptions o;
    o.seed = seed;
    o.frameSeconds = 1.f / 20.f;
    return o;
}

}  // namespace

TEST(LevelAddress, SplitsALevelIdAndRefusesWhatIsNotOne) {
    struct Case {
        int64_t id;
        bool ok;
        int map = 0, level = 0, state = 0;
    };
    // An id is map * 1000 + level * 10 + state: 12153 gives map 12, level 15, state 3. The refused
    // ids break one part each, such as state 4 in 5014, state 0 in 5010, level 0 in 5001 and map 0
    // in 511.
    for (const Case& c : {Case{5011, true, 5, 1, 1}, Case{5203, true, 5, 20, 3}, Case{1072, true, 1, 7, 2},
                          Case{12153, true, 12, 15, 3}, Case{5014, false}, Case{5010, false},
                          Case{5001, false}, Case{511, false}, Case{-5011, false}, Case{0, false}}) {
        std::string error;
        auto a = LevelAddress::Parse(c.id, &error);
        ASSERT_EQ(a.has_value(), c.ok) << c.id;
        if (!c.ok) {
            EXPECT_NE(error.find(std::to_string(c.id)), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(a->map, c.map) << c.id;
        EXPECT_EQ(a->level, c.level) << c.id;
        EXPECT_EQ(a->state, c.state) << c.id;
        EXPECT_EQ(a->Id(), c.id);
    }
}

TEST(LevelRunner, AnUnknownLevelIsReportedNotPlayed) {
    LevelRunner runner(PANTROVA_SOURCE_CONTENT);
    for (int id : {5991, 9011, 42}) {
        LevelResult r = runner.Play(id, Options(1));
        EXPECT_FALSE(r.played) << id;
        EXPECT_FALSE(r.won) << id;
        EXPECT_FALSE(r.error.empty()) << id;
        EXPECT_NE(r.ToJson().find("\"played\":false"), std::string::npos) << r.ToJson();
    }
}

// The bot is held to a human's hand: never more than four taps in any second, only on stations
// that are open and on screen while the kitchen plays, and the same run for the same seed.
TEST(KitchenBot, TapsLikeAPlayerAndRepeatsItselfUnderASeed) {
    LevelRunner runner(PANTROVA_SOURCE_CONTENT);
    for (int id : {5011, 5133, 5203}) {
        std::vector<double> times;
        std::vector<std::string> nodes, hidden;
        RunOptions o = Options(3);
        // The station is looked up during the tap itself, because its lock and visibility can
        // change later in the level.
        o.onTap = [&](Engine& engine, const KitchenBotTap& tap) {
            times.push_back(tap.time);
            nodes.push_back(tap.node);
            Node* n = engine.FindNode(tap.node);
            auto* station = n ? n->GetComponent<Placement>() : nullptr;
            if (!n || !n->ActiveInHierarchy() || !station || !station->isUnlock) hidden.push_back(tap.node);
        };
        LevelResult first = runner.Play(id, o);
        ASSERT_TRUE(first.played) << first.error;
        ASSERT_GT(first.taps, 0) << id;
        EXPECT_EQ(first.taps, static_cast<int>(times.size()));
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(hidden.empty()) << id << ": tapped " << hidden.front();
        std::deque<double> window;
        // Slides a one-second window over the taps. A tap exactly 1.0 s old drops out: with taps
        // at 0.0, 0.3, 0.6, 0.9 and 1.0, the last one sees four. The newest tap is 0 s old, so the
        // window never runs empty.
        for (double t : times) {
            window.push_back(t);
            while (t - window.front() >= 1.0) window.pop_front();
            ASSERT_LE(window.size(), static_cast<size_t>(KitchenBot::kMaxTapsPerSecond)) << id << " at " << t;
        }
        EXPECT_LE(first.peakTapsPerSecond, KitchenBot::kMaxTapsPerSecond);

        // The callback writes to the same vectors in the second run, so the first run's nodes are
        // copied before the clearing.
        std::vector<std::string> firstNodes = nodes;
        times.clear();
        nodes.clear();
        LevelResult again = runner.Play(id, o);
        EXPECT_EQ(again.ToJson(), first.ToJson()) << id;
        EXPECT_EQ(nodes, firstNodes) << id;
    }
}
