#pragma once
#include <functional>

#include "config/BoosterCommodity.h"
#include "config/BoosterType.h"
#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class UserBoosterTopUI;

// The home screen's top bar: the energy, coin and diamond counters, and the effect that
// flies a collected reward's icons into its counter.
class TopMenuUI : public Singleton<TopMenuUI>, public Bindable {
public:
    static constexpr const char* kMoreEnergyPath = "GUI/Dialogs/MoreEnergy/MoreEnergyDialog";
    // However large a reward, no more icons than this fly for it.
    static constexpr int kMaxFlyingIcons = 10;

    UserBoosterTopUI* energy = nullptr;
    UserBoosterTopUI* coin = nullptr;
    UserBoosterTopUI* diamond = nullptr;

    void Bind(PrefabBinder& b) override;

    // Icons fly from `panelStart` into the counter of `type` (energy, coins or diamonds); then
    // `callBack` runs. Another type shows nothing and runs `callBack` at once.
    void ShowAnimCollectReward(BoosterType type, Node* panelStart, int total, std::function<void()> callBack);
    // The "+" of the energy counter.
    void OnClickAddFlash();

    // The same effect when a top bar is shown; without one (in the kitchen) only the callback.
    static void CollectReward(BoosterType type, Node* panelStart, int total,
                              std::function<void()> callBack = {});

    UserBoosterTopUI* CounterFor(BoosterType type) const;

    // The counter of `type` keeps showing `amount` less until it is released (see
    // TopBarCounter::Hold); nothing without a top bar or for another type.
    static void HoldReward(const BoosterCommodity& reward);
    static void ReleaseReward(const BoosterCommodity& reward);
};

}  // namespace pantrova
