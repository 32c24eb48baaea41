/*
 * Lets the player pick a language from a list of toggles. A tap goes from the item's toggle to
 * ClickChangeLanguage on the parent dialog, which tells LanguageManager and then has every item
 * redraw itself. The manager holds the only record of the choice; the items keep none and compare
 * their own language with it each time.
 */
#include "screens/settings/ChangeLanguageDialog.h"

#include <vector>

#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "screens/dialogs/DialogCommon.h"
#include "services/localization/LanguageManager.h"

namespace pantrova {

void ChangeLanguageItem::Bind(PrefabBinder& b) {
    b.Field("toggleLanguage", toggleLanguage, false);
    b.Field("txtName", txtName, false);
    b.Value("language", language);
}

void ChangeLanguageItem::Awake() {
    if (!toggleLanguage) toggleLanguage = node().GetComponent<Toggle>();
    if (toggleLanguage)
        token_ = toggleLanguage->onValueChanged.Add([this](bool on) { ClickChangeLanguage(on); });
    if (txtName) {
        txtName->text = LanguageConfig::LanguageName(language);
        // Remembers the layout's own colour before OnEnable can paint the name white; it is what
        // an unchosen item returns to.
        offColor_ = txtName->color;
    }
}

void ChangeLanguageItem::OnDestroy() {
    if (toggleLanguage) toggleLanguage->onValueChanged.Remove(token_);
}

void ChangeLanguageItem::OnEnable() {
    auto* manager = LanguageManager::Instance();
    bool chosen = manager && manager->Language() == language;
    // Set without notifying, because a notification would come back through ClickChangeLanguage
    // and count as a tap.
    if (toggleLanguage) toggleLanguage->SetIsOnWithoutNotify(chosen);
    // White on the chosen one's button, as a selected tab.
    if (txtName) txtName->color = chosen ? Color{1.f, 1.f, 1.f, 1.f} : offColor_;
}

void ChangeLanguageItem::ClickChangeLanguage(bool isOn) {
    if (!isOn) {
        // A tap on the language in use leaves it chosen: never none.
        OnEnable();
        return;
    }
    if (auto* dialog = node().GetComponentInParent<ChangeLanguageDialog>())
        dialog->ClickChangeLanguage(language);
}

void ChangeLanguageDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
}

void ChangeLanguageDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    ShowChosen();
}

void ChangeLanguageDialog::ShowChosen() {
    std::vector<ChangeLanguageItem*> items;
    node().GetComponentsInChildren<ChangeLanguageItem>(items, true);
    for (ChangeLanguageItem* item : items) item->OnEnable();
}

void ChangeLanguageDialog::ClickChangeLanguage(LanguageType language) {
    // The change must come before ShowChosen, since the items read the language back from the
    // manager.
    if (auto* manager = LanguageManager::Instance()) manager->ChangeLanguage(language);
    ShowChosen();
    DialogCommon::PlayClick();
}

}  // namespace pantrova
