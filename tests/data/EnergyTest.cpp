/*
 * Tests how energy refills over time and how free-energy periods run, on a manual clock. Energy is
 * the FLASH balance, which gains one unit per 1800 seconds up to 5, counted from timeStartAdd.
 * isTimeAddEnergy does the granting itself, so the balance and the stamp are read after it. Free
 * periods use a separate start and length and leave the balance alone.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/GameDefine.h"

using namespace pantrova;
using namespace pantrova::test;

namespace {

class EnergyTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        NewPlayer();
    }
    UserEnergyFreeTime& Energy() { return User().energyFreeTime; }
    // Converts seconds to file time ticks; a negative argument puts the start in the future.
    void StartClockSecondsAgo(int64_t seconds) {
        Energy().timeStartAdd = clock.NowFileTime() - seconds * FileTime::kTicksPerSecond;
    }
};

TEST_F(EnergyTest, RegenerationAddsWholeIntervalsUpToTheCap) {
    struct Case {
        const char* name;
        int64_t balance;
        int64_t secondsAgo;
        bool below;
        int64_t after;
        double timeWaited;
        bool clockRestarted;
    };
    // From 1 with 7800 s waited, 7800 / 1800 gives four whole units, so the balance is 5 and the
    // other 600 s are dropped as the clock restarts. The reported time is 1800 minus the wait
    // before that restart, hence -6000, and it turns negative once more than one interval has
    // passed. The below flag describes the balance before the grant, so it is true even when the
    // grant fills the bar.
    const Case cases[] = {
        {"1799 s: no unit yet", 4, 1799, true, 4, 1, false},
        {"1800 s: one unit", 4, 1800, true, 5, 0, true},
        {"2 h 10 min: four units, the rest lost", 1, 7800, true, 5, 1800 - 7800, true},
        {"100 min: three units", 2, 6000, true, 5, 1800 - 6000, true},
        {"one interval from 3", 3, 2000, true, 4, -200, true},
        {"full bar", 5, 99999, false, 5, 0, false},
        {"above the cap after a refill", 8, 99999, false, 8, 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        User().SetValueCommodiy(BoosterType::FLASH, c.balance);
        StartClockSecondsAgo(c.secondsAgo);
        int64_t stamp = Energy().timeStartAdd;
        double waited = 0;
        EXPECT_EQ(Energy().isTimeAddEnergy(waited), c.below);
        EXPECT_EQ(User().Balance(BoosterType::FLASH), c.after);
        // With a full bar the expected time in the table is only a filler, so it is not compared.
        if (c.below) {
            EXPECT_DOUBLE_EQ(waited, c.timeWaited);
        }
        EXPECT_EQ(Energy().timeStartAdd != stamp, c.clockRestarted);
        if (c.clockRestarted) {
            EXPECT_EQ(Energy().timeStartAdd, clock.NowFileTime());
        }
    }
}

TEST_F(EnergyTest, ClockFromTheFutureNeitherGrantsNorLocks) {
    User().SetValueCommodiy(BoosterType::FLASH, 2);
    // The clock was set back a day after the interval started.
    StartClockSecondsAgo(-86400);
    double waited = 0;
    EXPECT_TRUE(Energy().isTimeAddEnergy(waited));
    EXPECT_EQ(User().Balance(BoosterType::FLASH), 2);
    EXPECT_DOUBLE_EQ(waited, 1800);  // one interval, not a day and a half
    // One interval is enough because the call above moved the start to now; the old stamp would
    // still lie 84600 s ahead.
    clock.Advance(1800);
    EXPECT_TRUE(Energy().isTimeAddEnergy(waited));
    EXPECT_EQ(User().Balance(BoosterType::FLASH), 3);
}

TEST_F(EnergyTest, NoClockBelowTheCapStartsOne) {
    User().SetValueCommodiy(BoosterType::FLASH, 4);
    // Zero stands for no running clock: the first call starts one without granting a unit for the
    // time since zero.
    Energy().timeStartAdd = 0;
    double waited = 0;
    EXPECT_TRUE(Energy().isTimeAddEnergy(waited));
    EXPECT_EQ(Energy().timeStartAdd, clock.NowFileTime());
    clock.Advance(1800);
    Energy().isTimeAddEnergy(waited);
    EXPECT_EQ(User().Balance(BoosterType::FLASH), 5);
}

TEST_F(EnergyTest, FreePeriod) {
    EXPECT_FALSE(Energy().isFreeEnergy());  // a new record has none
    Energy().timeStartFree = 0;
    Energy().timeFull = 3600;
    // A length without a start gives no free time.
    EXPECT_EQ(Energy().timeFreeEnergy(), 0);  // never set
    Energy().SetFreeEnergy(7200);
    clock.Advance(3000);
    double left = 0;
    EXPECT_TRUE(Energy().isFreeEnergy(left));
    EXPECT_DOUBLE_EQ(left, 4200);
    // 3000 + 4200 reaches the full 7200 s, and the period is over at exactly that moment.
    clock.Advance(4200);
    EXPECT_FALSE(Energy().isFreeEnergy());
    // Neither NaN nor a negative length may replace the stored 7200.
    Energy().SetFreeEnergy(std::numeric_limits<float>::quiet_NaN());
    Energy().SetFreeEnergy(-5);
    EXPECT_EQ(Energy().timeFull, 7200);
}

TEST_F(EnergyTest, ANewFreePeriodExtendsARunningOneToTheLaterEnd) {
    struct Case {
        const char* what;
        float running;  // seconds of the period already running, 0 for none
        double elapsed;
        float added;
        double left;  // seconds left after the new period starts
    };
    // The later end wins and the lengths are not added up. After 3000 of 3600 s, 600 remain and
    // the new 1800 replaces them; after 1000 of 7200 s, 6200 remain and a new 1800 changes
    // nothing.
    const Case cases[] = {
        {"none running", 0, 0, 1800, 1800},
        {"longer new period wins", 3600, 3000, 1800, 1800},
        {"shorter new period keeps the running end", 7200, 1000, 1800, 6200},
        {"an ended period counts for nothing", 600, 900, 300, 300},
    };
    for (auto& c : cases) {
        // Clears the previous case's period, which could still be running and would extend this
        // one.
        Energy().timeStartFree = 0;
        Energy().timeFull = 0;
        if (c.running > 0) Energy().SetFreeEnergy(c.running);
        clock.Advance(c.elapsed);
        Energy().SetFreeEnergy(c.added);
        EXPECT_DOUBLE_EQ(Energy().timeFreeEnergy(), c.left) << c.what;
    }
}

TEST_F(EnergyTest, FreePeriodStartedInTheFutureIsOver) {
    // Length minus elapsed time would give 3600 + 2592000 s left after the step back, so a start
    // later than now has to count as ended.
    Energy().SetFreeEnergy(3600);
    clock.Advance(-30 * 86400);  // set back a month: the period must not last a month
    EXPECT_FALSE(Energy().isFreeEnergy());
}

}  // namespace
