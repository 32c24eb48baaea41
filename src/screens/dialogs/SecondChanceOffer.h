#pragma once
#include <functional>

#include "config/BoosterType.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class CanBuyDiamondBooster;

// What the second-chance offers share: the booster the offer takes, its diamond price when the
// player holds none, and the continue action that runs once it is paid.
class SecondChanceOffer : public BaseDialog, public Bindable {
public:
    CanBuyDiamondBooster* moreBooster = nullptr;
    std::function<void()> callbackContinue;

    // One `offered` booster when the player holds one, else the diamond price. When neither can
    // pay nothing is spent and the store's diamonds open over the offer, so the player may buy
    // some and come back to it; false then.
    static bool Pay(BoosterType offered);

protected:
    // Pays for the offer, then continues and closes; with nothing to pay the offer stays open.
    void BuyContinue();

    // Set by the first answer: a second tap must not pay or act again.
    bool answered_ = false;
};

}  // namespace pantrova
