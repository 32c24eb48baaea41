/*
 * Runs the free-currency offer: Bind takes moreDiamod from the layout, and the reward button's
 * click uses it to choose the video to ask for.
 */
#include "screens/store/WantMoreDiamondDialog.h"

#include "screens/dialogs/DialogCommon.h"
#include "screens/rewards/RewardVideo.h"
#include "screens/store/StoreVideo.h"
#include "services/analytics/LogGameEvent.h"
#include "services/analytics/RemoteServicesManager.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

void WantMoreDiamondDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Value("moreDiamod", moreDiamod);
    b.Operation("OnClickReward", [this] { OnClickReward(); });
}

void WantMoreDiamondDialog::OnShow(std::any newData, std::function<void()> callback) {
    // Both arguments are moved into the base call, so they must not be read after it.
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundDialogBonus();
}

void WantMoreDiamondDialog::OnClickReward() {
    // The diamond branch logs its event through StoreVideo; the coin branch passes no callback.
    if (moreDiamod) {
        StoreVideo::FreeDiamonds();
    } else {
        Rewards::RewardVideo(BoosterCommodity(BoosterType::COIN, 50));
    }
    DialogCommon::PlayClick();
}

}  // namespace pantrova
