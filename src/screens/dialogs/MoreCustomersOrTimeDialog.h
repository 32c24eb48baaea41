#pragma once
#include <functional>
#include <string>

#include "screens/dialogs/SecondChanceOffer.h"

namespace pantrova {

class Image;
class Text;

// A missed target: three more customers or thirty more seconds for the dialog's booster or
// diamonds, or give up. One class behind two assets; the booster and text key come from the
// asset. Exactly one of its two actions runs.
class MoreCustomersOrTimeDialog : public SecondChanceOffer {
public:
    static constexpr int kMoreCustomers = 3;
    static constexpr int kMoreSeconds = 30;

    Text* txtContent = nullptr;
    std::string keyLangueContent;
    std::function<void()> callbackClose;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void ClickCloseDialog() override;

    virtual void ParseEvents(std::function<void()> onContinue, std::function<void()> onClose);
    void OnClickOk();
    // The content text with "%s" filled in for the dialog's booster.
    std::string ContentText() const;
};

// The same offer in the words of the level's fail rule.
class SecondChanceDialog : public MoreCustomersOrTimeDialog {
public:
    Image* failBooster = nullptr;

    void Bind(PrefabBinder& b) override;
    void ParseEvents(std::function<void()> onContinue, std::function<void()> onClose) override;
};

}  // namespace pantrova
