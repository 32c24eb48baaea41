/*
 * Plays short careers through CareerRunner and checks them from outside. Live hooks the frame and
 * day callbacks and gathers whatever goes wrong in a Watched record instead of asserting during
 * the run; ExpectInvariants then judges that record together with the CareerResult. Both tests
 * keep one order: fill the options, call Live, call ExpectInvariants with the number of days asked
 * for, then check what is particular to that player.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "data/GameDatas.h"
#include "data/GameDefine.h"
#include "data/SaveCodec.h"
#include "data/UserDatas.h"
#include "game/CareerRunner.h"

using namespace pantrova;

namespace {

struct Watched {
    int frames = 0;
    int negativeFrames = 0;
    std::string negative;
    int days = 0;
    std::map<std::pair<int, int>, int> states;  // (map, level) to wins, as the save holds them
    std::string lost;
    std::string unreadable;
};

// A few days of a career, short sessions, every invariant that must hold for any player
// watched from outside the runner: frame by frame on the live wallet, day by day on the save
// record the next start reads.
CareerResult Live(const CareerOptions& base, Watched& w) {
    CareerOptions o = base;
    o.onFrame = [&w](Engine&) {
        ++w.frames;
        UserDatas* user = UserDatas::Instance();
        if (!user) return;
        for (const BoosterCommodity& b : user->boosters)
            if (b.value < 0) {
                // Counts once per negative entry, so one frame can add several; the text keeps
                // just the latest one.
                ++w.negativeFrames;
                w.negative = EnumToString(b.type) + " " + std::to_string(b.value);
            }
    };
    return CareerRunner(PANTROVA_SOURCE_CONTENT).Run(o, [&w](const CareerDay& day, const std::string& save) {
        ++w.days;
        GameDatas datas;
        JsonErrors errors("career", "save record");
        // An unreadable save leaves w.states alone, so the next readable day is compared with the
        // last readable one.
        if (!SaveCodec::Parse(save, datas, errors)) {
            w.unreadable += "day " + std::to_string(day.day) + ": " + errors.Joined() + "\n";
            return;
        }
        std::map<std::pair<int, int>, int> now;
        for (const LevelData& l : datas.levelDatas.levels) now[{l.map, l.level}] = l.states;
        // now[key] yields 0 for a level missing from the new save, so a level that vanishes after
        // 2 wins is reported as fallen to 0.
        for (auto& [key, states] : w.states)
            if (now[key] < states)
                w.lost += "day " + std::to_string(day.day) + ": level " + std::to_string(key.first) + "/" +
                          std::to_string(key.second) + " fell to " + std::to_string(now[key]) + "\n";
        w.states = now;
    });
}

// A failed ASSERT here returns from this helper only and the calling test goes on, so a caller
// must check the size of r.days itself before using front() or back().
void ExpectInvariants(const CareerResult& r, const Watched& w, int days) {
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(w.days, days);
    EXPECT_GT(w.frames, 0);
    EXPECT_EQ(w.negativeFrames, 0) << w.negative;
    EXPECT_EQ(w.unreadable, "");
    EXPECT_EQ(w.lost, "");
    std::string faults;
    for (const std::string& f : r.faults) faults += f + "\n";
    EXPECT_EQ(faults, "");
    // Every reward and price the career saw moved the wallet by exactly what the game said.
    int wins = 0;
    for (const CareerPayment& p : r.payments) {
        EXPECT_EQ(p.actual, p.expected) << p.what << " " << p.currency;
        if (p.what.rfind("win ", 0) == 0) ++wins;
    }
    // Without a win among the payments, the comparison above could pass on an empty list.
    EXPECT_GT(wins, 0);
    int previousStars = 0;
    for (const CareerDay& d : r.days) {
        EXPECT_TRUE(d.saveReadable) << "day " << d.day;
        EXPECT_GE(d.stars, previousStars) << "day " << d.day;
        previousStars = d.stars;
        EXPECT_GE(d.energy, 0);
        EXPECT_GE(d.coins, 0);
        EXPECT_GE(d.diamonds, 0);
        EXPECT_GE(d.keys, 0);
        EXPECT_GE(d.energySpent, 0);
        EXPECT_LE(d.energySpent, d.lostToday) << "only a lost level costs energy";
        EXPECT_EQ(d.diamondsSpent, 0) << "nothing bought with diamonds the player needed elsewhere";
    }
}

}  // namespace

TEST(Career, AFewDaysKeepTheWalletTheEnergyAndTheProgressSound) {
    CareerOptions o;
    o.seed = 11;
    o.days = 3;
    o.sessionsPerDay = 2;
    o.sessionSeconds = 300.f;
    Watched w;
    CareerResult r = Live(o, w);
    ExpectInvariants(r, w, 3);
    ASSERT_EQ(r.days.size(), 3u);
    // Taking the first day's wins off its closing stars gives a baseline from before play: 6 stars
    // after 6 wins gives 0, so progress made on day one alone is enough.
    EXPECT_GT(r.days.back().stars, r.days.front().stars - r.days.front().wonToday) << "progress grows";
    EXPECT_GT(r.days.back().upgradesTotal, 0) << "the recommended upgrades are bought with coins";
    int videos = 0;
    for (const CareerDay& d : r.days) videos += d.videosWatched;
    EXPECT_GT(videos, 0);
}

TEST(Career, APlayerWhoWatchesNoVideosAndACasualPlayerKeepThemToo) {
    for (bool casual : {false, true}) {
        SCOPED_TRACE(casual ? "casual" : "no videos");
        CareerOptions o;
        o.seed = 12;
        o.days = 2;
        o.sessionsPerDay = 2;
        o.sessionSeconds = 240.f;
        // One flag drives both options: the first pass is a regular player without videos, the
        // second a casual one with them.
        o.videos = casual;
        o.casual = casual;
        Watched w;
        CareerResult r = Live(o, w);
        ExpectInvariants(r, w, 2);
        for (const CareerDay& d : r.days) {
            // The casual player is held to one session a day even though sessionsPerDay asks for
            // 2.
            EXPECT_EQ(d.sessions, casual ? 1 : 2);
            if (!casual) {
                EXPECT_EQ(d.videosWatched, 0);
            }
        }
    }
}
