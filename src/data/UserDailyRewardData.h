#pragma once
#include <cstdint>

namespace pantrova {

// The daily-reward streak. Days are local days of the year (1-366) with their year, so the
// same day of another year is another day.
struct UserDailyRewardData {
    int32_t oldDay = 0;
    int32_t numOfDay = 1;
    bool isReward = false;
    // The year of `oldDay`; 0 in records written before it was kept (then the day alone counts).
    int32_t oldYear = 0;

    void NewDaily();
    void CreateUser();
    // The new-day test; rolls the streak forward on the first call of a new day.
    bool IsNextDay();
    int GetNumToday() const { return numOfDay; }
    bool IsReward() const { return isReward; }
    void RewardDaily();
    void SaveData();

    // Today's local day of the year from the game's clock, and its year.
    static int Today(int* year = nullptr);
    static int DaysInYear(int year);
    // Day of the year (1-366) and year of a local time given as seconds since 1970.
    static int DayOfYear(int64_t localUnixSeconds, int* year);

    template <class V>
    void Visit(V& v) {
        v("oldDay", oldDay);
        v("numOfDay", numOfDay);
        v("isReward", isReward);
        v("oldYear", oldYear);
    }
};

}  // namespace pantrova
