/*
 * Drives the daily reward streak and the lucky wheel's free spin through chosen dates on a manual
 * clock. A test dates a record by acting at one time, moves the clock, then asks again. Asking is
 * not a plain read: IsNextDay also moves the streak and its date, so the fields are checked after
 * the call. The wheel keeps its own date and gets its spin back by calendar day, whether or not
 * the daily reward was claimed.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"

using namespace pantrova;
using namespace pantrova::test;

namespace {

// The tm fields count years from 1900 and months from 0, and timegm reads them as UTC whatever the
// machine's time zone.
int64_t Utc(int year, int month, int day, int hour = 12) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    return static_cast<int64_t>(timegm(&tm));
}

TEST(DayOfYear, MatchesTheCalendar) {
    struct Case {
        int y, m, d, doy;
    };
    // 1 March 2026 is 31 + 28 + 1 = 60, and 29 February 2024 is 31 + 29 = 60. 2000 is a leap year
    // and 1900 is not, by the 400 and 100 year rules. Noon on 31 December 1969 is -43200 seconds,
    // so the day must be rounded down: truncating towards zero would land on 1 January 1970.
    const Case cases[] = {{2026, 1, 1, 1},     {2026, 3, 1, 60},    {2026, 12, 31, 365}, {2024, 2, 29, 60},
                          {2024, 12, 31, 366}, {2000, 12, 31, 366}, {1900, 12, 31, 365}, {1969, 12, 31, 365}};
    for (auto& c : cases) {
        int year = 0;
        EXPECT_EQ(UserDailyRewardData::DayOfYear(Utc(c.y, c.m, c.d), &year), c.doy)
            << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(year, c.y);
    }
}

class DailyRewardTest : public DataTest {
protected:
    // The base set-up installs the clock and the store, so it has to run before the player is
    // created.
    void SetUp() override {
        DataTest::SetUp();
        NewPlayer();
    }
    UserDailyRewardData& Daily() { return User().dailyReward; }
};

TEST_F(DailyRewardTest, StreakRules) {
    struct Case {
        const char* name;
        int64_t start;  // the day the streak last moved
        int startNum;
        bool claimed;
        int64_t now;
        bool newDay;
        int num;
    };
    // A streak goes on only from one calendar day to the next, and day 7 is followed by day 1.
    // Across a new year the length of the old year decides: 31 December 2024 is day 366, so 1
    // January follows it, while day 365 of that year is 30 December and leaves a gap.
    const Case cases[] = {
        {"same day, unclaimed", Utc(2026, 6, 1), 3, false, Utc(2026, 6, 1, 20), true, 3},
        {"same day, claimed", Utc(2026, 6, 1), 3, true, Utc(2026, 6, 1, 20), false, 3},
        {"next day", Utc(2026, 6, 1), 3, true, Utc(2026, 6, 2), true, 4},
        {"next day, yesterday unclaimed", Utc(2026, 6, 1), 3, false, Utc(2026, 6, 2), true, 4},
        {"a day skipped", Utc(2026, 6, 1), 3, true, Utc(2026, 6, 3), true, 1},
        {"after day 7", Utc(2026, 6, 1), 7, true, Utc(2026, 6, 2), true, 1},
        {"new year after 365 days", Utc(2026, 12, 31), 4, true, Utc(2027, 1, 1), true, 5},
        {"new year after a leap year", Utc(2024, 12, 31), 2, true, Utc(2025, 1, 1), true, 3},
        {"30 December of a leap year to 1 January", Utc(2024, 12, 30), 2, true, Utc(2025, 1, 1), true, 1},
        {"clock set back", Utc(2026, 6, 10), 5, true, Utc(2026, 6, 4), true, 1},
        {"the same day a year later", Utc(2026, 6, 1), 3, true, Utc(2027, 6, 1), true, 1},
        {"the next day a year later", Utc(2026, 6, 1), 3, true, Utc(2027, 6, 2), true, 1},
        {"31 December to 1 January two years on", Utc(2025, 12, 31), 3, true, Utc(2027, 1, 1), true, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.Set(c.start);
        // Dates the record at the start time; the count and the claimed flag are then overwritten
        // with the case's values.
        Daily().NewDaily();
        Daily().numOfDay = c.startNum;
        Daily().isReward = c.claimed;
        clock.Set(c.now);
        EXPECT_EQ(Daily().IsNextDay(), c.newDay);
        EXPECT_EQ(Daily().numOfDay, c.num);
        EXPECT_EQ(Daily().oldDay, UserDailyRewardData::Today());
        // Dividing by 86400 gives whole UTC days. The same-day unclaimed case is left out, since
        // there true means the reward is still open, not that the date moved.
        if (c.newDay && c.now / 86400 != c.start / 86400) {
            EXPECT_FALSE(Daily().isReward);
        }
        // Asked again the same day: nothing moves.
        int num = Daily().numOfDay;
        Daily().RewardDaily();
        EXPECT_FALSE(Daily().IsNextDay());
        EXPECT_EQ(Daily().numOfDay, num);
    }
}

TEST_F(DailyRewardTest, DaysAreLocalDays) {
    // 23:30 UTC on 1 June is already 2 June at UTC+2.
    clock.Set(Utc(2026, 6, 1, 12));
    Daily().NewDaily();
    Daily().RewardDaily();
    clock.Set(Utc(2026, 6, 1, 23) + 1800);
    EXPECT_FALSE(Daily().IsNextDay());
    clock.SetLocalOffset(2 * 3600);
    // Nothing but the offset changed: 23:30 plus two hours is 01:30 on 2 June, so the count goes
    // from 1 to 2.
    EXPECT_TRUE(Daily().IsNextDay());
    EXPECT_EQ(Daily().numOfDay, 2);
}

TEST_F(DailyRewardTest, ARecordWithoutItsYearComparesTheDayAlone) {
    clock.Set(Utc(2026, 6, 1));
    Daily().NewDaily();
    Daily().numOfDay = 3;
    Daily().oldYear = 0;
    Daily().RewardDaily();
    // Cleared again after claiming, so the comparison meets a zero year whatever RewardDaily
    // stored.
    Daily().oldYear = 0;
    EXPECT_FALSE(Daily().IsNextDay());
    clock.Set(Utc(2026, 6, 2));
    EXPECT_TRUE(Daily().IsNextDay());
    EXPECT_EQ(Daily().numOfDay, 4);
    // Moving to the new day also fills in the missing year.
    EXPECT_EQ(Daily().oldYear, 2026);
}

TEST_F(DailyRewardTest, OpenGameGivesTheFreeSpinBackOnANewCalendarDayOnly) {
    std::vector<LanguageType> applied;
    Manager().onApplyLanguage.Add([&](LanguageType l) { applied.push_back(l); });
    clock.Set(Utc(2026, 6, 1, 9));
    User().wheelLucky.Spin();
    Daily().RewardDaily();
    Manager().OpenGame();
    EXPECT_FALSE(User().wheelLucky.isCanSpin());
    clock.Advance(86400);
    Manager().OpenGame();
    EXPECT_TRUE(User().wheelLucky.isCanSpin());
    EXPECT_EQ(applied, (std::vector<LanguageType>{LanguageType::en, LanguageType::en}));

    // Spun with today's daily reward unclaimed: restarts the same day give no new spin.
    User().wheelLucky.Spin();
    for (int i = 0; i < 3; ++i) {
        clock.Advance(3600);
        Manager().OpenGame();
        EXPECT_FALSE(User().wheelLucky.isCanSpin());
    }
    // The reward of 2 June is still open here, yet the restarts above gave no spin, so an
    // unclaimed reward does not reset the wheel.
    EXPECT_TRUE(Daily().IsNextDay());
}

TEST_F(DailyRewardTest, AWheelSpinDatedAfterTodayIsDatedNow) {
    clock.Set(Utc(2026, 6, 10));
    User().wheelLucky.Spin();
    clock.Set(Utc(2026, 6, 4));
    // The spin is dated 10 June and the clock says 4 June. This call gives nothing back but moves
    // the date to today, so 5 June already counts as a new day; otherwise the wheel would stay
    // locked until the clock passed 10 June.
    EXPECT_FALSE(User().wheelLucky.ResetSpinOnNewDay());
    EXPECT_FALSE(User().wheelLucky.isCanSpin());
    clock.Set(Utc(2026, 6, 5));
    EXPECT_TRUE(User().wheelLucky.ResetSpinOnNewDay());
    EXPECT_TRUE(User().wheelLucky.isCanSpin());
}

}  // namespace
