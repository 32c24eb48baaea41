/*
 * Asks for a rewarded video worth two diamonds and logs the free-gem event from its callback.
 */
#include "screens/store/StoreVideo.h"

#include "screens/rewards/RewardVideo.h"
#include "services/analytics/LogGameEvent.h"
#include "services/analytics/RemoteServicesManager.h"

namespace pantrova::StoreVideo {

void FreeDiamonds() {
    Rewards::RewardVideo(BoosterCommodity(BoosterType::DIAMOND, 2), [](bool watched) {
        // A false result returns before the log, so the event stands for watched videos.
        if (!watched) return;
        if (auto* remote = RemoteServicesManager::Instance())
            remote->LogEvent(LogGameEvent::FREE_GEM, LogParameterEvent::FREE_GEM_REWARD);
    });
}

}  // namespace pantrova::StoreVideo
