#include "data/UserEnergyFreeTime.h"

#include <cmath>

#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace pantrova {

namespace {
int64_t Now() {
    return UtcClock::Current().NowFileTime();
}

double SecondsSince(int64_t stamp) {
    return static_cast<double>(Now() - stamp) / static_cast<double>(FileTime::kTicksPerSecond);
}
}  // namespace

UserEnergyFreeTime::UserEnergyFreeTime() : timeStartFree(Now()), timeStartAdd(Now()) {}

UserEnergyFreeTime* UserEnergyFreeTime::Instance() {
    UserDatas* user = UserDatas::Instance();
    return user ? &user->energyFreeTime : nullptr;
}

double UserEnergyFreeTime::timeFreeEnergy() const {
    if (timeStartFree == 0) return 0;
    double elapsed = SecondsSince(timeStartFree);
    // A start in the future means the clock was set back: the period counts as over, or
    // turning the clock back would stretch it without end.
    if (elapsed < 0) return 0;
    return static_cast<double>(timeFull) - elapsed;
}

bool UserEnergyFreeTime::isFreeEnergy(double& timeWaited) const {
    timeWaited = timeFreeEnergy();
    return timeWaited > 0;
}

void UserEnergyFreeTime::SetFreeEnergy(float timeFree) {
    if (!std::isfinite(timeFree) || timeFree < 0.f) {
        Log::Warning("SetFreeEnergy: refused a free period of " + std::to_string(timeFree) + " s");
        return;
    }
    // A new period that ends sooner than the running one must not cut it short: the later end
    // holds.
    double left = timeFreeEnergy();
    timeFull = left > timeFree ? static_cast<float>(left) : timeFree;
    timeStartFree = Now();
    SaveData();
}

double UserEnergyFreeTime::timeWaitedAddEnergy() const {
    if (timeStartAdd == 0) return 0;
    double elapsed = SecondsSince(timeStartAdd);
    return elapsed < 0 ? 0 : elapsed;
}

void UserEnergyFreeTime::StartTimeAddEnergy() {
    timeStartAdd = Now();
}

bool UserEnergyFreeTime::isTimeAddEnergy(double& timeWaited) {
    UserDatas* user = UserDatas::Instance();
    int64_t energy = user ? user->Balance(BoosterType::FLASH) : 0;
    if (energy >= GameDefine::DEFAULT_MAX_LIVE) return false;
    // Below the cap without a clock, or with one started in the future (the clock was set
    // back): the clock starts now, so the next unit is at most one interval away.
    if (timeStartAdd == 0 || timeStartAdd > Now()) {
        StartTimeAddEnergy();
        SaveData();
    }
    double elapsed = timeWaitedAddEnergy();
    timeWaited = static_cast<double>(GameDefine::DEFAULT_TIME_ADD_LIVE) - elapsed;
    int64_t n = static_cast<int64_t>(elapsed) / GameDefine::DEFAULT_TIME_ADD_LIVE;
    if (energy + n > GameDefine::DEFAULT_MAX_LIVE) n = GameDefine::DEFAULT_MAX_LIVE - energy;
    if (n > 0) {
        UserProfile::Instance().AddBooster(BoosterType::FLASH, n);
        StartTimeAddEnergy();
    }
    return true;
}

void UserEnergyFreeTime::RefillDue() {
    double timeWaited = 0;
    isTimeAddEnergy(timeWaited);
}

void UserEnergyFreeTime::SaveData() {
    GameDataManager::Instance().SaveData(false);
}

}  // namespace pantrova
