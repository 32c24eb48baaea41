/*
 * Passes a video request to the ads manager and, when the answer is true, credits the commodity
 * and may open the claim dialog. The answer can come after the grant is destroyed, so the handler
 * holds a weak reference to alive_ and checks it before touching a member.
 */
#include "services/ads/RewardVideoGrant.h"

#include "data/UserProfile.h"
#include "platform/Log.h"
#include "services/ServiceUi.h"
#include "services/ads/AdsManager.h"

namespace pantrova {

RewardVideoGrant::RewardVideoGrant(Credit credit) : credit_(std::move(credit)) {
    if (!credit_)
        credit_ = [](const BoosterCommodity& commodity) {
            // A refused credit is only logged; it does not change what the request's callback is
            // told.
            if (!UserProfile::Instance().AddBooster(commodity))
                Log::Error("Reward not credited: the wallet refused " + std::to_string(commodity.value) +
                           " of booster " + std::to_string(static_cast<int>(commodity.type)));
        };
}

void RewardVideoGrant::RewardVideo(const BoosterCommodity& commodity, std::function<void(bool)> callback) {
    rewardCollect = commodity;
    AdsManager* ads = AdsManager::Instance();
    // Without an ads manager the request ends at once as not watched.
    if (!ads) {
        if (callback) callback(false);
        return;
    }
    std::weak_ptr<char> alive = alive_;
    // Each request credits its own commodity, even when a newer request came meanwhile.
    ads->ShowVideoReward([this, alive, commodity, callback = std::move(callback)](bool watched) {
        if (watched && !alive.expired()) {
            Log::Debug("Collect reward");
            if (credit_) credit_(commodity);
            if (commodity.type == BoosterType::COIN || commodity.type == BoosterType::DIAMOND)
                ServiceUi::Get().OpenDialog(kClaimRewardDialog, commodity);
        } else {
            Log::Debug("Cancel reward");
        }
        if (callback) callback(watched && !alive.expired());
    });
}

}  // namespace pantrova
