#include "data/UserWheelLucky.h"

#include "data/GameDataManager.h"
#include "data/UserDatas.h"
#include "platform/Clock.h"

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

void UserWheelLucky::SaveData() {
    GameDataManager::Instance().SaveData(false);
}

}  // namespace pantrova
