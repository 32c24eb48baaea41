/*
 * Stamps the time of the last wheel spin and clears it once a later local day begins. A stamp of
 * zero means the free spin is available.
 */
#include "data/UserWheelLucky.h"

#include "data/GameDataManager.h"
#include "data/UserDatas.h"
#include "platform/Clock.h"

#include <utility>

namespace pantrova {

UserWheelLucky* UserWheelLucky::Instance() {
    UserDatas* user = UserDatas::Instance();
    return user ? &user->wheelLucky : nullptr;
}

void UserWheelLucky::Spin() {
    timespin = UtcClock::Current().NowFileTime();
    // A clock before 1601 would read back as "free spin available".
    if (timespin <= 0) timespin = 1;
    SaveData();
}

void UserWheelLucky::ResetSpin() {
    timespin = 0;
    SaveData();
}

bool UserWheelLucky::ResetSpinOnNewDay() {
    if (timespin == 0) return false;
    const UtcClock& clock = UtcClock::Current();
    auto localDate = [&clock](int64_t unixSeconds) {
        int year = 0;
        int day = UserDailyRewardData::DayOfYear(unixSeconds + clock.LocalOffsetSeconds(unixSeconds), &year);
        return std::pair{year, day};
    };
    auto spun = localDate(FileTime::ToUnixSeconds(timespin));
    auto today = localDate(clock.NowUnixSeconds());
    // Pairs compare the year first, so day 1 of 2025 is later than day 366 of 2024.
    if (today > spun) {
        ResetSpin();
        return true;
    }
    // A spin dated after today means the clock went back; stamping it again now lets the spin
    // return on the next local day.
    if (spun > today) Spin();
    return false;
}

void UserWheelLucky::SaveData() {
    GameDataManager::Instance().SaveData(false);
}

}  // namespace pantrova
