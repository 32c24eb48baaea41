#include "data/UserDailyRewardData.h"

#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "platform/Clock.h"

namespace pantrova {

namespace {
bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

int UserDailyRewardData::DaysInYear(int year) {
    return IsLeap(year) ? 366 : 365;
}

int UserDailyRewardData::DayOfYear(int64_t localUnixSeconds, int* year) {
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    int64_t z = FloorDiv(localUnixSeconds, 86400) + 719468;
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doyMarch = doe - (365 * yoe + yoe / 4 - yoe / 100);  // day of a year that starts on 1 March
    int64_t mp = (5 * doyMarch + 2) / 153;
    int64_t month = mp < 10 ? mp + 3 : mp - 9;
    if (month <= 2) ++y;
    // Days before the month in a year starting on 1 January.
    static const int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t day = doyMarch - (153 * mp + 2) / 5 + 1;
    int64_t doy = kBefore[month - 1] + day + (month > 2 && IsLeap(y) ? 1 : 0);
    if (year) *year = static_cast<int>(y);
    return static_cast<int>(doy);
}

int UserDailyRewardData::Today(int* year) {
    const UtcClock& clock = UtcClock::Current();
    int64_t now = clock.NowUnixSeconds();
    return DayOfYear(now + clock.LocalOffsetSeconds(now), year);
}

void UserDailyRewardData::NewDaily() {
    oldDay = Today(&oldYear);
    numOfDay = 1;
    isReward = false;
}

void UserDailyRewardData::CreateUser() {
    NewDaily();
    SaveData();
}

bool UserDailyRewardData::IsNextDay() {
    int year = 0;
    int today = Today(&year);
    // A record without its year is taken to be of this year (or of the last, over the new year).
    bool sameYear = oldYear == 0 || oldYear == year;
    if (today == oldDay && sameYear) return !isReward;
    // 1 January follows the last day of the year before: the streak goes on over the new year.
    bool nextDay = (sameYear && today - oldDay == 1) ||
                   (today == 1 && oldDay == DaysInYear(year - 1) && (oldYear == 0 || oldYear == year - 1));
    if (nextDay && numOfDay < GameDefine::MAX_DAY_REWARD) {
        ++numOfDay;
        oldDay = today;
        oldYear = year;
        isReward = false;
    } else {
        // A gap, the seventh day done, or a clock set back: the streak restarts at day 1, which
        // neither locks the reward nor gives more than the first day's.
        NewDaily();
    }
    SaveData();
    return true;
}

void UserDailyRewardData::RewardDaily() {
    isReward = true;
    oldDay = Today(&oldYear);
    SaveData();
}

void UserDailyRewardData::SaveData() {
    GameDataManager::Instance().SaveData(false);
}

}  // namespace pantrova
