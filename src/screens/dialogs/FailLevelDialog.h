#pragma once
#include <functional>

#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class FailLevelItem;
class PassLevelItem;
class Text;

// After a loss: the target reached, the fail rule, the coins earned, retry and upgrade.
// Shown with the kitchen's KitchenDialogRequest; its leave action runs once the dialog has
// finished hiding.
class FailLevelDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kLoseSound = "Sounds/UI/Dialogs/GameLose/snd_Lose";

    Text* txtLevel = nullptr;
    Text* txtCoin = nullptr;
    FailLevelItem* failItem = nullptr;
    PassLevelItem* passItem = nullptr;
    std::function<void()> callbackLeaveGame;
    Node* tranEnergyFree = nullptr;
    Node* anim = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void OnCompleteHide() override;

    void ParseData(int64_t coin, int64_t valueTargetPass, bool onFail);
    void OnClickRetry();
    void OnClickUpgrade();
    void OnClickHome();
    void OnClickSound();
};

}  // namespace pantrova
