#include "screens/home/UserEnergy.h"

#include <cmath>
#include <cstdio>

#include "data/GameDefine.h"
#include "data/UserEnergyFreeTime.h"
#include "platform/widgets/Text.h"

namespace pantrova {

void UserEnergy::Bind(PrefabBinder& b) {
    TopBarCounter::Bind(b);
    b.Field("txtMaxEnergy", txtMaxEnergy, false);
    b.Field("txtTime", txtTime, false);
    b.Field("txtTimeFree", txtTimeFree, false);
    b.Field("tranTime", tranTime, false);
    b.Field("tranBooster", tranBooster, false);
    b.Field("tranFree", tranFree, false);
}

std::string UserEnergy::FormatCountdown(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Whole seconds left, rounded up: 0.4 s before the unit the timer still reads 00:01.
    auto total = static_cast<long long>(std::ceil(seconds - 1e-6));
    if (total < 0) total = 0;
    long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char buf[48];
    if (h > 0)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", m, s);
    return buf;
}

void UserEnergy::OnEnable() {
    TopBarCounter::OnEnable();
    if (txtMaxEnergy) txtMaxEnergy->text = "/" + std::to_string(GameDefine::DEFAULT_MAX_LIVE);
    // Catch up at once on arrival rather than one frame later.
    Refresh();
}

void UserEnergy::ParseValue(int64_t coins) {
    TopBarCounter::ParseValue(coins);
    if (tranTime) tranTime->SetActive(coins < GameDefine::DEFAULT_MAX_LIVE);
}

void UserEnergy::Update(float) {
    Refresh();
}

void UserEnergy::Refresh() {
    UserEnergyFreeTime* energy = UserEnergyFreeTime::Instance();
    if (!energy) return;
    timeFree = energy->timeFreeEnergy();
    if (timeFree > 0) {
        if (tranFree) tranFree->SetActive(true);
        if (tranBooster) tranBooster->SetActive(false);
        // Nothing refills while energy is free: no countdown to the next unit.
        if (tranTime) tranTime->SetActive(false);
        if (txtTimeFree) txtTimeFree->text = FormatCountdown(timeFree);
        return;
    }
    if (tranFree) tranFree->SetActive(false);
    if (tranBooster) tranBooster->SetActive(true);
    bool running = energy->isTimeAddEnergy(timeWaitAdd);
    // Units were just added: the clock restarted, so ask again for the time to the next one
    // (or learn that the bar is full now).
    if (running && timeWaitAdd <= 0) running = energy->isTimeAddEnergy(timeWaitAdd);
    if (tranTime) tranTime->SetActive(running);
    if (running && txtTime) txtTime->text = FormatCountdown(timeWaitAdd);
}

}  // namespace pantrova
