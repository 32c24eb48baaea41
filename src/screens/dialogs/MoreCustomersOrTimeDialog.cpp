/*
 * Offers more customers or more time after a missed target, and holds the variant that words the
 * offer by the level's fail rule. OnShow writes the content text and the booster first and then
 * passes the request's actions to the virtual ParseEvents, where the variant may replace the text.
 * The OK button goes to the inherited BuyContinue, while closing runs the close action.
 */
#include "screens/dialogs/MoreCustomersOrTimeDialog.h"

#include "config/GameAssetConfigs.h"
#include "flow/JoinGameHelper.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/boosters/CanBuyBooster.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

void MoreCustomersOrTimeDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("moreBooster", moreBooster, false);
    b.Field("txtContent", txtContent, false);
    b.Value("keyLangueContent", keyLangueContent);
    b.Operation("OnClickOk", [this] { OnClickOk(); });
}

// The number follows the booster type, not the text key. A text "Add %s" becomes "Add 3" for
// MORE_CUSTOMERS and "Add 30" for MORE_TIME; for another type, or with no booster widget, it is
// returned with its placeholder.
std::string MoreCustomersOrTimeDialog::ContentText() const {
    std::string text = DialogCommon::Text(keyLangueContent);
    BoosterType type = moreBooster ? moreBooster->booster.type : BoosterType::NONE;
    if (type == BoosterType::MORE_CUSTOMERS)
        return DialogCommon::ReplaceAll(text, "%s", std::to_string(kMoreCustomers));
    if (type == BoosterType::MORE_TIME)
        return DialogCommon::ReplaceAll(text, "%s", std::to_string(kMoreSeconds));
    return text;
}

void MoreCustomersOrTimeDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    // Must come before ParseEvents: SecondChanceDialog writes its own text there, and this line
    // would overwrite it if it ran later.
    if (txtContent) txtContent->text = ContentText();
    if (moreBooster) moreBooster->ParseBooster(moreBooster->booster);
    if (auto* request = std::any_cast<KitchenDialogRequest>(&data))
        ParseEvents(request->onContinue, request->onGiveUp);
}

void MoreCustomersOrTimeDialog::ParseEvents(std::function<void()> onContinue, std::function<void()> onClose) {
    // Opens the dialog for a new answer; without this, a reused dialog would ignore its close
    // button.
    answered_ = false;
    callbackContinue = std::move(onContinue);
    callbackClose = std::move(onClose);
}

void MoreCustomersOrTimeDialog::OnClickOk() {
    BuyContinue();
}

void MoreCustomersOrTimeDialog::ClickCloseDialog() {
    if (answered_) return;
    // Set before closing and before the action, so a repeated close started by either one returns
    // at the guard.
    answered_ = true;
    // Closing starts before the action runs, so a dialog opened by the action comes after this one
    // has been told to close. The action is called through a copy, since it may lead to new
    // ParseEvents.
    BaseDialog::ClickCloseDialog();
    auto onClose = callbackClose;
    if (onClose) onClose();
}

void SecondChanceDialog::Bind(PrefabBinder& b) {
    MoreCustomersOrTimeDialog::Bind(b);
    b.Field("failBooster", failBooster, false);
}

void SecondChanceDialog::ParseEvents(std::function<void()> onContinue, std::function<void()> onClose) {
    // The base call comes first because the checks below return early, and both actions must be
    // stored even for a level without a fail rule.
    MoreCustomersOrTimeDialog::ParseEvents(std::move(onContinue), std::move(onClose));
    auto* join = JoinGameHelper::Instance();
    const LevelCurrentData* current = join ? join->LevelData() : nullptr;
    // Leaving here keeps the general text that OnShow has already written, so the offer still
    // reads properly when there is no rule to name.
    if (!current || !current->level || current->level->levelFailType == LevelFailType::NONE) return;
    auto icons = KitchenAssetCommon::Instance();
    const LevelFailTypeConfig* record =
        icons ? icons->GetLevelFailType(current->level->levelFailType) : nullptr;
    if (!record) return;
    if (failBooster) failBooster->picture = record->sprIcon;
    if (txtContent) txtContent->text = DialogCommon::Text(record->keyLanguage);
}

}  // namespace pantrova
