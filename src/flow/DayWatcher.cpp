#include "flow/DayWatcher.h"

#include "data/GameDataManager.h"
#include "data/UserDatas.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace pantrova {

int64_t DayWatcher::LocalDay(int64_t unixSeconds) {
    int64_t local = unixSeconds + UtcClock::Current().LocalOffsetSeconds(unixSeconds);
    // Floor division: a clock before 1970 still lands on whole days.
    return local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
}

void DayWatcher::Update(float) {
    int64_t today = LocalDay(UtcClock::Current().NowUnixSeconds());
    if (!day_) {
        day_ = today;
        return;
    }
    if (today == *day_) return;
    day_ = today;
    UserDatas* user = UserDatas::Instance();
    if (!user) return;  // no record yet: the start will see the day
    Log::Info("A new day began while the game was open");
    user->StartNewDay();
    GameDataManager::Instance().SaveData(false);
}

}  // namespace pantrova
