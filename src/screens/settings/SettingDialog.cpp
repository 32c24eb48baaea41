/*
 * Runs the settings screen: it fills labels and switches when shown, and passes each tap on to the
 * sound manager, the stored settings, a web page or another dialog. Awake subscribes to the
 * toggles and OnDestroy unsubscribes, while the language callback lasts only from OnEnable to
 * OnDisable. The switches hold no state of their own: ShowSwitches copies it from the managers on
 * each showing, without notifying. The four accessibility switches share one table and one
 * handler, while sound and music have their own.
 */
#include "screens/settings/SettingDialog.h"

#include "config/LanguageConfigs.h"
#include "data/GameDefine.h"
#include "data/UserDatas.h"
#include "data/UserSettingData.h"
#include "flow/AccessibilitySettings.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/home/MenuUI.h"
#include "services/localization/LanguageManager.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

namespace {
void OpenLink(const std::string& link) {
    // An empty link means there is no page, so the tap opens nothing; the caller still plays its
    // click.
    if (link.empty()) return;
    if (Device* device = Services::Get().device) device->OpenUrl(link);
}
}  // namespace

void SettingDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("txtVersion", txtVersion, false);
    b.Field("txtUserId", txtUserId, false);
    b.Field("txtLanguage", txtLanguage, false);
    b.Field("txtFacebook", txtFacebook, false);
    b.Field("tgMusic", tgMusic, false);
    b.Field("tgSound", tgSound, false);
    b.Field("tgRelaxed", tgRelaxed, false);
    b.Field("tgLeftHanded", tgLeftHanded, false);
    b.Field("tgLargerText", tgLargerText, false);
    b.Field("tgReducedMotion", tgReducedMotion, false);
    b.Field("btnContact", btnContact, false);
    b.Field("btnStorePage", btnStorePage, false);
    b.Field("btnEmail", btnEmail, false);
    b.Operation("OnClickLanguage", [this] { OnClickLanguage(); });
    b.Operation("ClickContact", [this] { ClickContact(); });
    b.Operation("ClickLikeUs", [this] { ClickLikeUs(); });
    b.Operation("ClickSubcrise", [this] { ClickSubcrise(); });
    b.Operation("ClickLoginFb", [this] { ClickLoginFb(); });
    b.Operation("ClickEmail", [this] { ClickEmail(); });
}

void SettingDialog::Awake() {
    BaseDialog::Awake();
    // Kept beside the raw pointers so that OnDestroy can tell whether a toggle still exists.
    soundRef_ = tgSound;
    musicRef_ = tgMusic;
    if (tgSound) soundToken_ = tgSound->onValueChanged.Add([this](bool on) { OnToogleSound(on); });
    if (tgMusic) musicToken_ = tgMusic->onValueChanged.Add([this](bool on) { OnToogleMusic(on); });
    // Each row pairs a toggle member of this dialog with the bool it controls in UserSettingData.
    // Another plain on/off setting needs a row here as well as its Bind field; subscribing,
    // showing and unsubscribing all loop over this table.
    settingSwitches_ = {{&SettingDialog::tgRelaxed, &UserSettingData::relaxedKitchen, {}, 0},
                        {&SettingDialog::tgLeftHanded, &UserSettingData::leftHanded, {}, 0},
                        {&SettingDialog::tgLargerText, &UserSettingData::largerText, {}, 0},
                        {&SettingDialog::tgReducedMotion, &UserSettingData::reducedMotion, {}, 0}};
    for (SettingSwitch& entry : settingSwitches_) {
        Toggle* toggle = this->*entry.toggle;
        // A layout may lack any of these switches, as their fields are bound as optional. The row
        // then keeps an empty ref and token 0, and OnDestroy passes over it.
        if (!toggle) continue;
        entry.ref = toggle;
        // Copied to a local so that the handler captures just the member pointer, and neither the
        // loop's entry nor the dialog.
        bool UserSettingData::*field = entry.setting;
        entry.token = toggle->onValueChanged.Add([field](bool on) {
            // Takes effect at once, in a level too: the kitchen and the screens read it as they go.
            if (auto* setting = UserSettingData::Instance()) {
                setting->*field = on;
                // Saved before the settings are applied, so the choice is already stored when the
                // rest of the game picks it up.
                setting->SaveData();
            }
            ApplyAccessibilitySettings();
            DialogCommon::PlayClick();
        });
    }
}

void SettingDialog::OnDestroy() {
    // Goes through the ref and not tgSound, which would dangle if the toggle had been destroyed
    // before the dialog.
    if (Toggle* t = soundRef_.Get()) t->onValueChanged.Remove(soundToken_);
    if (Toggle* t = musicRef_.Get()) t->onValueChanged.Remove(musicToken_);
    for (SettingSwitch& entry : settingSwitches_)
        if (Toggle* t = entry.ref.Get()) t->onValueChanged.Remove(entry.token);
}

void SettingDialog::OnEnable() {
    if (auto* language = LanguageManager::Instance())
        languageToken_ =
            language->AddCallbackLanguage("language", [this](const std::string& v) { OnChangeLanguage(v); });
}

void SettingDialog::OnDisable() {
    // Token 0 means nothing was registered, as when no manager existed in OnEnable. Clearing it
    // afterwards keeps a second OnDisable from removing the same callback twice.
    if (auto* language = LanguageManager::Instance(); language && languageToken_)
        language->RemoveCallbackLanguage("language", languageToken_);
    languageToken_ = 0;
}

std::string SettingDialog::ShortId(const std::string& id) {
    return TextInput::Clean(id, kShortIdLength);
}

void SettingDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    Device* device = Services::Get().device;
    // The translated text carries a %s where the version goes: "v%s" with app version 1.4 would
    // show "v1.4". Without a device the placeholder is replaced by nothing.
    if (txtVersion)
        txtVersion->text = DialogCommon::ReplaceAll(DialogCommon::Text("UI_setting_version"), "%s",
                                                    device ? device->AppVersion() : "");
    if (txtUserId) {
        UserDatas* user = UserDatas::Instance();
        txtUserId->text =
            DialogCommon::Text("UI_setting_use_id") + " " + (user ? ShortId(user->info.id) : "");
    }
    // Called directly to fill in the language name for this showing; the argument is ignored, so
    // an empty string will do.
    OnChangeLanguage("");
    ShowSwitches();
    // No button that opens nothing: the pages show only where the game has one.
    if (btnContact) btnContact->SetActive(std::string(GameDefine::LINK_SOCIAL_PAGE) != "");
    // Tests the same link that ClickLoginFb opens, so the button and its action agree on whether
    // there is a page.
    if (btnStorePage) btnStorePage->SetActive(!MenuUI::RateLink().empty());
    if (btnEmail) btnEmail->SetActive(MenuUI::HasScreen(kSubscribePath));
}

void SettingDialog::ShowSwitches() {
    // Done before the sound manager is looked up, because the early return below would otherwise
    // leave these switches stale.
    if (auto* setting = UserSettingData::Instance())
        for (const SettingSwitch& entry : settingSwitches_)
            if (Toggle* toggle = this->*entry.toggle) toggle->SetIsOnWithoutNotify(setting->*entry.setting);
    auto* sound = SoundManager::HasInstance() ? SoundManager::Instance() : nullptr;
    if (!sound) return;
    // The manager keeps mute flags; a switch shows "on".
    if (tgSound) tgSound->SetIsOnWithoutNotify(!sound->isSound);
    if (tgMusic) tgMusic->SetIsOnWithoutNotify(!sound->isMusic);
}

void SettingDialog::OnChangeLanguage(const std::string&) {
    auto* language = LanguageManager::Instance();
    // Reads the current language from the manager instead of the callback's value, so the first
    // fill and later changes take the same path.
    if (txtLanguage && language) txtLanguage->text = LanguageConfig::LanguageName(language->Language());
}

void SettingDialog::OnClickLanguage() {
    DialogCommon::OpenDialog(kLanguagePath);
    DialogCommon::PlayClick();
}

void SettingDialog::OnToogleSound(bool isOn) {
    if (auto* sound = SoundManager::Instance()) sound->OnChangeSounds(isOn);
    DialogCommon::PlayClick();
}

void SettingDialog::OnToogleMusic(bool isOn) {
    if (auto* sound = SoundManager::Instance()) sound->OnChangeMusic(isOn);
    DialogCommon::PlayClick();
}

void SettingDialog::ClickContact() {
    OpenLink(GameDefine::LINK_SOCIAL_PAGE);
    DialogCommon::PlayClick();
}

void SettingDialog::ClickLikeUs() {
    // Does the same as the contact button, click sound included, so nothing should be played here
    // again.
    ClickContact();
}

void SettingDialog::ClickSubcrise() {
    ClickContact();
}

void SettingDialog::ClickLoginFb() {
    // Despite the name, this opens the store page's link and performs no login.
    OpenLink(MenuUI::RateLink());
    DialogCommon::PlayClick();
}

void SettingDialog::ClickEmail() {
    DialogCommon::OpenDialog(kSubscribePath);
    DialogCommon::PlayClick();
}

}  // namespace pantrova
