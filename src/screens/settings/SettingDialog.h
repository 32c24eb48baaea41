#pragma once
#include <string>
#include <vector>

#include "flow/BaseDialog.h"
#include "platform/Object.h"
#include "platform/prefab/PrefabBinder.h"
#include "platform/widgets/Toggle.h"

namespace pantrova {

class Text;
class Toggle;
struct UserSettingData;

// The settings: sound and music switches that take effect at once and are kept, the language
// (its name, and the button to the language choice), the game's version and the player id.
// The social and store-page buttons show only where the game has such a page.
class SettingDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/Setting/SettingDialog";
    static constexpr const char* kLanguagePath = "GUI/Dialogs/Setting/ChangeLanguageDialog";
    static constexpr const char* kSubscribePath = "GUI/Dialogs/Subscribe/SubscribeDialog";
    static constexpr size_t kShortIdLength = 10;

    Text* txtVersion = nullptr;
    Text* txtUserId = nullptr;
    Text* txtLanguage = nullptr;
    Text* txtFacebook = nullptr;
    Toggle* tgMusic = nullptr;
    Toggle* tgSound = nullptr;
    // Accessibility: the relaxed kitchen, left-handed layout, larger text, reduced motion.
    Toggle* tgRelaxed = nullptr;
    Toggle* tgLeftHanded = nullptr;
    Toggle* tgLargerText = nullptr;
    Toggle* tgReducedMotion = nullptr;
    Node* btnContact = nullptr;
    Node* btnStorePage = nullptr;
    Node* btnEmail = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow(std::any data, std::function<void()> callback) override;

    void OnChangeLanguage(const std::string& value);
    void OnClickLanguage();
    void OnToogleSound(bool isOn);
    void OnToogleMusic(bool isOn);
    void ClickContact();
    void ClickLikeUs();
    void ClickSubcrise();
    void ClickLoginFb();
    void ClickEmail();

    // The first ten characters of the player's id (whole characters, never a broken one).
    static std::string ShortId(const std::string& id);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A switch that stores one accessibility setting.
    struct SettingSwitch {
        Toggle* SettingDialog::*toggle;
        bool UserSettingData::*setting;
        ObjectRef<Toggle> ref;  // the switches die with the dialog's children, which may go first
        int token = 0;
    };
    void ShowSwitches();
    int languageToken_ = 0;
    int soundToken_ = 0;
    int musicToken_ = 0;
    ObjectRef<Toggle> soundRef_, musicRef_;
    std::vector<SettingSwitch> settingSwitches_;
};

}  // namespace pantrova
