#pragma once
#include <functional>

#include "config/BoosterCommodity.h"

namespace pantrova {

class RewardVideoGrant;

namespace Rewards {

// The reward-by-video grant: the home menu's when it is shown, else one that lives for the
// run (the kitchen's dialogs have no home menu). A watched video credits `commodity` once; coins
// and diamonds then open the claim dialog. `callback` (optional) learns the outcome.
void RewardVideo(const BoosterCommodity& commodity, std::function<void(bool)> callback = {});

// The run-long grant used without a home menu.
RewardVideoGrant& SharedGrant();

}  // namespace Rewards
}  // namespace pantrova
