#include "screens/rewards/RewardVideo.h"

#include "config/GameAssetConfigs.h"
#include "screens/home/MenuUI.h"
#include "services/ads/RewardVideoGrant.h"

namespace pantrova::Rewards {

RewardVideoGrant& SharedGrant() {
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

std::string RewardPicture(BoosterType type) {
    auto assets = GameAssetConfigs::Instance();
    if (!assets) return "";
    if (const RewardSpriteConfig* reward = assets->GetRewardSpriteConfig(type);
        reward && !reward->sprite.empty())
        return reward->sprite;
    const BoosterConfig* booster = assets->GetBooster(type);
    return booster ? booster->spr : "";
}

}  // namespace pantrova::Rewards
