#pragma once
#include <functional>
#include <string>

#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class CanBuyDiamondBooster;
class Image;
class Text;

// A missed target: three more customers or thirty more seconds for the dialog's booster or
// diamonds, or give up. One class behind two assets; the booster and text key come from the
// asset. Exactly one of its two actions runs.
class MoreCustomersOrTimeDialog : public BaseDialog, public Bindable {
public:
    static constexpr int kMoreCustomers = 3;
    static constexpr int kMoreSeconds = 30;

    CanBuyDiamondBooster* moreBooster = nullptr;
    Text* txtContent = nullptr;
    std::string keyLangueContent;
    std::function<void()> callbackClose;
    std::function<void()> callbackContinue;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void ClickCloseDialog() override;

    virtual void ParseEvents(std::function<void()> onContinue, std::function<void()> onClose);
    void OnClickOk();
    // The content text with "%s" filled in for the dialog's booster.
    std::string ContentText() const;

protected:
    bool answered_ = false;
};

// The same offer in the words of the level's fail rule.
class SecondChanceDialog : public MoreCustomersOrTimeDialog {
public:
    Image* failBooster = nullptr;

    void Bind(PrefabBinder& b) override;
    void ParseEvents(std::function<void()> onContinue, std::function<void()> onClose) override;
};

}  // namespace pantrova
