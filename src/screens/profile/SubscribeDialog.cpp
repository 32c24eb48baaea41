/*
 * Binds an e-mail address to the player and pays diamonds for the first one. OnClickSubscribe runs
 * its checks in order: the policy switch, then the trimmed address, then the user record. A failed
 * policy or address check shows a message and leaves the dialog open. Once the address is stored
 * the dialog closes, and the closing message depends on whether an address was bound before.
 */
#include "screens/profile/SubscribeDialog.h"

#include "data/GameDefine.h"
#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "flow/MessageBox.h"
#include "platform/Log.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/home/TopMenuUI.h"
#include "screens/profile/ProfileDialogs.h"

namespace pantrova {

void SubscribeDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("inputEmail", inputEmail, false);
    b.Field("txtContent", txtContent, false);
    b.Field("tgPolicy", tgPolicy, false);
    b.Operation("OnClickSubscribe", [this] { OnClickSubscribe(); });
}

void SubscribeDialog::Awake() {
    BaseDialog::Awake();
    onPolicy = false;
    if (tgPolicy) {
        // The switch is reset silently and before the listener is added, so it agrees with
        // onPolicy without a call to OnPolicy.
        tgPolicy->SetIsOnWithoutNotify(false);
        policyToken_ = tgPolicy->onValueChanged.Add([this](bool on) { OnPolicy(on); });
        policyRef_ = tgPolicy;
    }
}

void SubscribeDialog::OnDestroy() {
    // The toggle may be destroyed before the dialog, so it is reached through the checked
    // reference, not through tgPolicy.
    if (Toggle* policy = policyRef_.Get()) policy->onValueChanged.Remove(policyToken_);
}

void SubscribeDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    if (txtContent)
        txtContent->text = DialogCommon::ReplaceAll(DialogCommon::Text("UI_bindemail_content_text"), "%NAME",
                                                    GameDefine::NAME_GAME);
    if (inputEmail) {
        UserDatas* user = UserDatas::Instance();
        inputEmail->SetText(user ? user->info.email : "");
        inputEmail->placeholder = DialogCommon::Text("UI_bindemail_placeholder");
    }
}

void SubscribeDialog::OnPolicy(bool on) {
    // The switch and the flag stay as one.
    onPolicy = on;
}

bool SubscribeDialog::IsValidEmail(const std::string& text) {
    size_t at = text.find('@');
    if (at == std::string::npos || at == 0 || text.find('@', at + 1) != std::string::npos) return false;
    size_t dot = text.find('.', at + 1);
    // Something on both sides of the domain's dot, and no spaces anywhere.
    return dot != std::string::npos && dot > at + 1 && dot + 1 < text.size() &&
           text.find_first_of(" \t") == std::string::npos;
}

void SubscribeDialog::Tell(const std::string& key, std::function<void()> onOk) {
    // Without a message box nothing is shown and onOk is dropped, so nothing essential may depend
    // on it.
    if (auto* box = MessageBox::Instance())
        box->ShowMessageBox(DialogCommon::Text("UI_msg_notice"), DialogCommon::Text(key))
            ->SetEvent(std::move(onOk));
}

void SubscribeDialog::OnClickSubscribe() {
    DialogCommon::PlayClick();
    if (!onPolicy) {
        Tell("UI_bindemail_tip1_text");
        return;
    }
    std::string address = ProfileDialogs::Trim(inputEmail ? inputEmail->GetText() : "");
    if (!IsValidEmail(address)) {
        Log::Debug("Please enter valid email");
        Tell("UI_bindemail_tip2_text");
        return;
    }
    UserDatas* user = UserDatas::Instance();
    if (!user) return;
    // Paid once per player: a player who bound an address before only changes it.
    bool firstBinding = user->info.email.empty();
    // Must come after firstBinding is read, because the stored address is what tells a first
    // binding from a change.
    UserProfile::Instance().ChangeEmail(address);
    OnCloseDialog();
    if (!firstBinding) {
        Tell("UI_bindemail_tip4_text");
        return;
    }
    Log::Debug("Thanks for binding your email.\nYou reward 5 diamonds.");
    // Credited here and not in the message's callback, so the payment doesn't wait for the
    // player's OK.
    UserProfile::Instance().AddBooster(BoosterType::DIAMOND, kDiamonds);
    Node* from = panel ? panel : GetNode();
    // The dialog is already closed when the callback runs, so its node is held by a checked
    // reference.
    ObjectRef<Node> start(from);
    Tell("UI_bindemail_tip3_text", [start] {
        TopMenuUI::CollectReward(BoosterType::DIAMOND, start.Get(), static_cast<int>(kDiamonds));
    });
}

}  // namespace pantrova
