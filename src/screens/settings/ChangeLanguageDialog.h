#pragma once
#include "config/LanguageConfigs.h"
#include "flow/BaseDialog.h"
#include "platform/Math.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;
class Toggle;

// One language of the choice: a toggle that is on for the language in use.
class ChangeLanguageItem : public Behaviour, public Bindable {
public:
    Toggle* toggleLanguage = nullptr;
    // The language's own name ("Deutsch"), the same in every language.
    Text* txtName = nullptr;
    LanguageType language = LanguageType::en;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    void ClickChangeLanguage(bool isOn);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int token_ = 0;
    Color offColor_{};
};

// The seven languages; a choice relabels every shown text at once and is kept.
class ChangeLanguageDialog : public BaseDialog, public Bindable {
public:
    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void ClickChangeLanguage(LanguageType language);

private:
    void ShowChosen();
};

}  // namespace pantrova
