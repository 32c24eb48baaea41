/*
 * Shows one reward and offers two ways to leave: claim it, or watch another video for the same
 * commodity. OnShow unpacks the payload through ParseReward, and the button handlers read the
 * stored reward before closing the dialog. Both handlers share answered_, so one showing gives one
 * outcome however often the buttons are tapped.
 */
#include "screens/rewards/ClaimRewardDialog.h"

#include "config/GameAssetConfigs.h"
#include "flow/GameUtils.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/home/TopMenuUI.h"
#include "screens/rewards/RewardVideo.h"

namespace pantrova {

void ClaimRewardDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("gift", gift, false);
    b.Field("txtValue", txtValue, false);
    b.Operation("OnClaim", [this] { OnClaim(); });
    b.Operation("OnClaimAndReward", [this] { OnClaimAndReward(); });
}

void ClaimRewardDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    answered_ = false;
    hasReward_ = false;
    // The pointer form of any_cast gives null for an empty or different payload instead of
    // throwing. hasReward_ then stays false and either button just closes the dialog.
    if (auto* commodity = std::any_cast<BoosterCommodity>(&data)) ParseReward(*commodity);
}

void ClaimRewardDialog::ParseReward(const BoosterCommodity& value) {
    reward = value;
    hasReward_ = true;
    if (txtValue) txtValue->text = "x " + GameUtils::FormatMoneyDot(value.value, ".");
    if (gift) gift->picture = GameAssetConfigs::RewardPicture(value.type);
}

void ClaimRewardDialog::OnClaim() {
    if (answered_) return;
    answered_ = true;
    // The reward was credited before the dialog opened; the icons only show it landing.
    if (hasReward_)
        TopMenuUI::CollectReward(
            reward.type, gift ? gift->GetNode() : GetNode(),
            static_cast<int>(std::min<int64_t>(reward.value, TopMenuUI::kMaxFlyingIcons)));
    OnCloseDialog();
    DialogCommon::PlayClick();
}

void ClaimRewardDialog::OnClaimAndReward() {
    if (answered_) return;
    answered_ = true;
    if (hasReward_) Rewards::RewardVideo(reward);
    OnCloseDialog();
    DialogCommon::PlayClick();
}

}  // namespace pantrova
