#pragma once
#include <functional>
#include <vector>

#include "config/BoosterType.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class OneLockBoosterItem;
class Text;

// The level paused: resume, optionally switching boosters on, or leave (asked again by the
// exit dialog). Shown with a KitchenDialogRequest carrying both actions.
class PauseGameDialog : public BaseDialog, public Bindable {
public:
    Text* txtLevel = nullptr;
    Node* tranBoosters = nullptr;
    std::vector<OneLockBoosterItem*> boosterItems;
    std::function<void()> callbackLeaveGame;
    std::function<void(const std::vector<BoosterType>&)> callbackCoutinue;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    // Closing without a choice resumes the level, so it is never left paused.
    void ClickCloseDialog() override;

    void ParseEvents(std::function<void(const std::vector<BoosterType>&)> callbackCou,
                     std::function<void()> callbackLea);
    void OnClickCoutinue();
    void OnClickExit();

protected:
    void Awake() override;

private:
    bool answered_ = false;
};

// Leaving the level, asked once more.
class ExitLevelDialog : public BaseDialog, public Bindable {
public:
    Text* txtLevel = nullptr;
    std::function<void()> callbackLeaveGame;
    std::function<void(const std::vector<BoosterType>&)> callbackCoutinue;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void ClickCloseDialog() override;

    void ParseEvents(std::function<void(const std::vector<BoosterType>&)> callbackCou,
                     std::function<void()> callbackLea);
    void OnClickYes();

private:
    bool answered_ = false;
};

// The in-level pause button: pauses the kitchen and opens the pause dialog.
class PauseGameButton : public Behaviour, public Bindable {
public:
    void Bind(PrefabBinder& b) override;
    void OnClickPause();
    void CountinueGame(const std::vector<BoosterType>& usedBoosters);
    void LeaveGame();
};

}  // namespace pantrova
