/*
 * Lets the player gain energy from a rewarded video or by paying diamonds, and shows the current
 * amount. The label is written by a listener on the FLASH balance, not by the buttons, so they
 * just change the balance. The subscription starts in OnShow and must end before the text widget
 * goes away, which OnDisable and OnDestroy both see to. While the dialog updates, it also credits
 * units that come due.
 */
#include "screens/dialogs/MoreEnergyDialog.h"

#include "data/GameDefine.h"
#include "data/UserEnergyFreeTime.h"
#include "data/UserProfile.h"
#include "kitchen/boosters/IBooster.h"
#include "platform/Log.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/LogGameEvent.h"
#include "services/analytics/RemoteServicesManager.h"

namespace pantrova {

void MoreEnergyDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("txtEnergy", txtEnergy, false);
    b.Field("txtPrice", txtPrice, false);
    b.Operation("OnClickAddEnergy", [this] { OnClickAddEnergy(); });
    b.Operation("OnClickRefill", [this] { OnClickRefill(); });
    b.Operation("OnClickAsk", [this] { OnClickAsk(); });
}

void MoreEnergyDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    if (txtPrice) txtPrice->text = std::to_string(GameDefine::DIAMOND_REFILL_ENERGY);
    ShowEnergy();
}

void MoreEnergyDialog::Update(float) {
    // Checked on each update, so a unit that comes due while the player is looking is credited
    // without reopening the dialog.
    if (auto* freeTime = UserEnergyFreeTime::Instance()) freeTime->RefillDue();
}

void MoreEnergyDialog::ShowEnergy() {
    // OnShow can run again while the listener is still registered. A second registration would
    // overwrite energyToken_, and the first listener could then no longer be removed.
    if (subscribed_ || !txtEnergy) return;
    subscribed_ = true;
    Text* txt = txtEnergy;
    // The label shows balance over cap, so 3 units with a cap of 5 read "3/5". The balance can
    // exceed the cap after a refill, and the label then shows a first number larger than the
    // second.
    energyToken_ = UserProfile::Instance().AddCallbackBooster(BoosterType::FLASH, [txt](const std::any& v) {
        txt->text =
            std::to_string(IBooster::ReadValue(v)) + "/" + std::to_string(GameDefine::DEFAULT_MAX_LIVE);
    });
}

void MoreEnergyDialog::OnDisable() {
    StopShowingEnergy();
}

// The listener points at this dialog's text: it must not outlive it.
void MoreEnergyDialog::OnDestroy() {
    StopShowingEnergy();
}

void MoreEnergyDialog::StopShowingEnergy() {
    // OnDisable and OnDestroy may both get here for one subscription; the flag makes the second
    // call do nothing, so a token is removed once.
    if (!subscribed_) return;
    UserProfile::Instance().RemoveCallbackBooster(BoosterType::FLASH, energyToken_);
    subscribed_ = false;
}

void MoreEnergyDialog::OnClickAddEnergy() {
    Log::Debug("+1 Energy");
    if (auto* ads = AdsManager::Instance()) {
        // The callback captures nothing from the dialog and fetches the services when it runs, so
        // the reward can still arrive after the dialog has closed. A video not watched to its
        // reward adds nothing and logs nothing.
        ads->ShowVideoReward([](bool watched) {
            if (!watched) return;
            UserProfile::Instance().AddBooster(BoosterType::FLASH, 1);
            if (auto* remote = RemoteServicesManager::Instance())
                remote->LogEvent(LogGameEvent::ENERGY, LogParameterEvent::ENERGY_REWARD);
        });
    }
    DialogCommon::PlayClick();
}

void MoreEnergyDialog::OnClickRefill() {
    Log::Debug("Refill");
    // The diamonds are taken first, and energy is added only if that succeeds. When it fails, the
    // dialog stays open, so the video remains available. With a cap of 5, a player holding 2 units
    // ends up with 7.
    if (UserProfile::Instance().UserBooster(BoosterType::DIAMOND, GameDefine::DIAMOND_REFILL_ENERGY)) {
        // Added to the balance, not filled up to the cap.
        UserProfile::Instance().AddBooster(BoosterType::FLASH, GameDefine::DEFAULT_MAX_LIVE);
        OnCloseDialog();
    }
    DialogCommon::PlayClick();
}

void MoreEnergyDialog::OnClickAsk() {
    Log::Debug("Ask");
    DialogCommon::PlayClick();
}

}  // namespace pantrova
