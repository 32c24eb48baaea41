/*
 * Offers to continue after a broken fail rule, or to give up. OnShow unpacks the request into
 * ParseData, which stores both actions, clears the answered flag and sets the icon, title and
 * booster offer. From there the buy button goes to the inherited BuyContinue, and closing counts
 * as giving up. The inherited answered_ flag keeps a later close from answering again.
 */
#include "screens/dialogs/FailMissionDialog.h"

#include "config/GameAssetConfigs.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/boosters/CanBuyBooster.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

void FailMissionDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("moreBooster", moreBooster, false);
    b.Field("imgMissionFail", imgMissionFail, false);
    b.Field("txtTitle", txtTitle, false);
    b.Operation("ClickBuyContinue", [this] { ClickBuyContinue(); });
}

void FailMissionDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    // The actions are copied out of the request, so the dialog's callbacks are its own and taking
    // them leaves the stored data intact.
    if (auto* request = std::any_cast<KitchenDialogRequest>(&data))
        ParseData(request->failType, request->onContinue, request->onGiveUp);
}

void FailMissionDialog::ParseData(LevelFailType failType, std::function<void()> onContinue,
                                  std::function<void()> onFail) {
    // The same dialog object can be given a new request, so the flag must be cleared here or the
    // close button would stay dead after the first answer.
    answered_ = false;
    callbackContinue = std::move(onContinue);
    callbackFail = std::move(onFail);
    if (imgMissionFail) {
        auto icons = KitchenAssetCommon::Instance();
        const LevelFailTypeConfig* record = icons ? icons->GetLevelFailType(failType) : nullptr;
        // A missing record clears the picture, so the icon of an earlier rule doesn't stay on
        // screen.
        imgMissionFail->picture = record ? record->sprIcon : "";
    }
    std::string key;
    switch (failType) {
        case LevelFailType::NO_TRASH:
            key = "UI_second_chance_trash";
            break;
        case LevelFailType::NO_BURN:
            key = "UI_second_chance_burn";
            break;
        case LevelFailType::NO_LEAVE:
            key = "UI_second_chance_lost";
            break;
        // Other rules have no title here: the key stays empty and the title is blanked, not looked
        // up.
        default:
            break;
    }
    if (txtTitle) txtTitle->text = key.empty() ? "" : DialogCommon::Text(key);
    // The booster already set on the widget is handed back to it, so the request has no say in
    // which booster is offered.
    if (moreBooster) moreBooster->ParseBooster(moreBooster->booster);
}

void FailMissionDialog::ClickBuyContinue() {
    BuyContinue();
}

void FailMissionDialog::ClickCloseDialog() {
    // A second tap on close ends here, so the give-up action runs at most once for each ParseData.
    if (answered_) return;
    answered_ = true;
    // Called through a local copy, because the action may lead to a new ParseData, which would
    // replace callbackFail while it is still running.
    auto onFail = callbackFail;
    if (onFail) onFail();
    BaseDialog::ClickCloseDialog();
}

}  // namespace pantrova
