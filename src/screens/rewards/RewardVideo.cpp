/*
 * Routes a request for a rewarded video to one of two grants: the home menu's while that menu
 * exists, otherwise the shared one.
 */
#include "screens/rewards/RewardVideo.h"

#include "config/GameAssetConfigs.h"
#include "screens/home/MenuUI.h"
#include "services/ads/RewardVideoGrant.h"

namespace pantrova::Rewards {

RewardVideoGrant& SharedGrant() {
    // Built on the first call and kept after it, so every caller gets the same object.
    static RewardVideoGrant grant;
    return grant;
}

void RewardVideo(const BoosterCommodity& commodity, std::function<void(bool)> callback) {
    if (MenuUI::HasInstance()) {
        MenuUI::Instance()->RewardVideo(commodity, std::move(callback));
        return;
    }
    SharedGrant().RewardVideo(commodity, std::move(callback));
}

}  // namespace pantrova::Rewards
