#include "screens/store/StoreVideo.h"

#include "data/UserProfile.h"
#include "screens/dialogs/DialogCommon.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/LogGameEvent.h"
#include "services/analytics/RemoteServicesManager.h"

namespace pantrova::StoreVideo {

void RewardVideo(const BoosterCommodity& reward, std::function<void(bool)> callback) {
    auto* ads = AdsManager::Instance();
    if (!ads) {
        if (callback) callback(false);
        return;
    }
    ads->ShowVideoReward([reward, callback = std::move(callback)](bool watched) {
        if (watched) UserProfile::Instance().AddBooster(reward);
        if (callback) callback(watched);
    });
}

void FreeDiamonds() {
    RewardVideo(BoosterCommodity(BoosterType::DIAMOND, 2), [](bool watched) {
        if (!watched) return;
        if (auto* remote = RemoteServicesManager::Instance())
            remote->LogEvent(LogGameEvent::FREE_GEM, LogParameterEvent::FREE_GEM_REWARD);
    });
}

}  // namespace pantrova::StoreVideo
