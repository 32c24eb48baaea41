/*
 * Routes reward effects to the energy, coin or diamond counter by booster type. The static calls
 * can be made without a top bar: CollectReward then just runs its callback, while HoldReward and
 * ReleaseReward do nothing. Holds go through HeldCounter, which finds the live counter on each
 * call, so no pointer is kept between a hold and its release.
 */
#include "screens/home/TopMenuUI.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "kitchen/boosters/UserBoosterTopUI.h"
#include "platform/Accessibility.h"
#include "screens/home/TopBarCounter.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

void TopMenuUI::Bind(PrefabBinder& b) {
    b.Field("energy", energy, false);
    b.Field("coin", coin, false);
    b.Field("diamond", diamond, false);
    b.Operation("OnClickAddFlash", [this] { OnClickAddFlash(); });
}

UserBoosterTopUI* TopMenuUI::CounterFor(BoosterType type) const {
    switch (type) {
        case BoosterType::FLASH:
            return energy;
        case BoosterType::COIN:
            return coin;
        case BoosterType::DIAMOND:
            return diamond;
        default:
            return nullptr;
    }
}

void TopMenuUI::ShowAnimCollectReward(BoosterType type, Node* panelStart, int total,
                                      std::function<void()> callBack) {
    UserBoosterTopUI* counter = CounterFor(type);
    // A missing or hidden counter has nothing to fly into, so the callback runs at once and a
    // caller waiting on it still goes on.
    if (!counter || !counter->node().ActiveInHierarchy()) {
        if (callBack) callBack();
        return;
    }
    // A total of 250 asks for 10 icons and a total of 0 still asks for 1, before the accessibility
    // setting is applied.
    int icons = Accessibility::Current().FlyingIcons(std::clamp(total, 1, kMaxFlyingIcons));
    counter->ShowAnimationCollect(panelStart, icons, std::move(callBack));
}

void TopMenuUI::CollectReward(BoosterType type, Node* panelStart, int total, std::function<void()> callBack) {
    if (!HasInstance()) {
        if (callBack) callBack();
        return;
    }
    Instance()->ShowAnimCollectReward(type, panelStart, total, std::move(callBack));
}

namespace {
// The cast yields null for a type without a counter and for a counter that is no TopBarCounter, so
// both are skipped.
TopBarCounter* HeldCounter(BoosterType type) {
    return TopMenuUI::HasInstance() ? dynamic_cast<TopBarCounter*>(TopMenuUI::Instance()->CounterFor(type))
                                    : nullptr;
}
}  // namespace

void TopMenuUI::HoldReward(const BoosterCommodity& reward) {
    // Pair this with a ReleaseReward of the same type and value, or the counter keeps reading low
    // until it is disabled.
    if (auto* counter = HeldCounter(reward.type)) counter->Hold(reward.value);
}

void TopMenuUI::ReleaseReward(const BoosterCommodity& reward) {
    if (auto* counter = HeldCounter(reward.type)) counter->Release(reward.value);
}

void TopMenuUI::OnClickAddFlash() {
    if (auto* gm = GameManager::Instance()) gm->ShowDialog(kMoreEnergyPath);
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

}  // namespace pantrova
