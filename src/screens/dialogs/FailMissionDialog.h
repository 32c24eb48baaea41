#pragma once
#include <functional>

#include "config/LevelTypes.h"
#include "screens/dialogs/SecondChanceOffer.h"

namespace pantrova {

class Image;
class Text;

// A broken fail rule: forgive it for the dialog's booster or diamonds, or give up.
// Shown with the kitchen's KitchenDialogRequest; exactly one of its two actions runs.
class FailMissionDialog : public SecondChanceOffer {
public:
    Image* imgMissionFail = nullptr;
    Text* txtTitle = nullptr;
    std::function<void()> callbackFail;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void ClickCloseDialog() override;

    void ParseData(LevelFailType failType, std::function<void()> onContinue, std::function<void()> onFail);
    void ClickBuyContinue();
};

}  // namespace pantrova
