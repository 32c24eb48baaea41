#pragma once
#include <functional>

#include "config/BoosterCommodity.h"

namespace pantrova::StoreVideo {

// A rewarded video that credits `reward` once when it was watched; `callback` (optional)
// learns whether it was.
void RewardVideo(const BoosterCommodity& reward, std::function<void(bool)> callback = {});
// Two diamonds for a watched video, logged as the free-diamond event.
void FreeDiamonds();

}  // namespace pantrova::StoreVideo
