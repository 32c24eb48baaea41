/*
 * Shows a drawn prize and closes itself: ParseData fills the views and starts the timer, while the
 * sound waits for the end of the opening.
 */
#include "screens/wheel/LuckySpinReward.h"

#include "flow/GameUtils.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/wheel/LuckySpinDialog.h"

namespace pantrova {

void LuckySpinReward::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("imgIcon", imgIcon, false);
    b.Field("txtValue", txtValue, false);
}

void LuckySpinReward::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    DialogCommon::PlaySound(kSound);
}

void LuckySpinReward::ParseData(const LuckyReward& reward) {
    if (imgIcon) imgIcon->picture = reward.sprIcon;
    if (txtValue) txtValue->text = "+" + GameUtils::FormatMoneyDot(reward.booster.value, ".");
    // A second ParseData restarts the full wait; without this the earlier timer would close the
    // dialog too soon.
    StopAllRoutines();
    StartRoutine(CloseLater());
}

Routine LuckySpinReward::CloseLater() {
    co_await WaitSeconds(kShowSeconds);
    OnCloseDialog();
}

}  // namespace pantrova
