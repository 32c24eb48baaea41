/*
 * Shows the two amounts and holds the purchase as a callback, which a tap on the upgrade button
 * runs before the dialog closes.
 */
#include "screens/upgrade/NotEnoughCoinsDialog.h"

#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

void NotEnoughCoinsDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("coin", coin, false);
    b.Field("diamond", diamond, false);
    b.Operation("OnClickUpgrade", [this] { OnClickUpgrade(); });
}

void NotEnoughCoinsDialog::ParseData(int64_t coins, int64_t diamonds, std::function<void()> callback) {
    if (coin) coin->text = DialogCommon::Amount(coins);
    if (diamond) diamond->text = DialogCommon::Amount(diamonds);
    callbackUpgrade = std::move(callback);
}

void NotEnoughCoinsDialog::OnClickUpgrade() {
    // Run once: a second tap while closing buys nothing more.
    auto buy = std::move(callbackUpgrade);
    // A moved-from std::function has an unspecified value, so it is emptied by hand for the check
    // on the next tap to work.
    callbackUpgrade = nullptr;
    if (buy) buy();
    OnCloseDialog();
    DialogCommon::PlayClick();
}

}  // namespace pantrova
