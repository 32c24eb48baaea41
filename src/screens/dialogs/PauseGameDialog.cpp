/*
 * Runs the pause flow of a level. PauseGameButton pauses the kitchen and opens the pause dialog
 * with a continue and a leave action. That dialog either continues with the boosters switched on,
 * or passes both actions to the exit confirmation, which picks one of them. In each dialog
 * answered_ admits a single answer, so repeated taps do not run an action twice.
 */
#include "screens/dialogs/PauseGameDialog.h"

#include "flow/JoinGameHelper.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/boosters/OneLockBoosterItem.h"
#include "platform/Log.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

namespace {

void TitleOfCurrentLevel(Text* txt) {
    auto* join = JoinGameHelper::Instance();
    const LevelCurrentData* current = join ? join->LevelData() : nullptr;
    if (txt && current) txt->text = DialogCommon::LevelTitle(current->current);
}

}  // namespace

void PauseGameDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("txtLevel", txtLevel, false);
    b.Field("tranBoosters", tranBoosters, false);
    b.Operation("OnClickCoutinue", [this] { OnClickCoutinue(); });
    b.Operation("OnClickExit", [this] { OnClickExit(); });
}

// The switches are collected once, from the direct children only, so tranBoosters has to be bound
// by now and children added later are not seen.
void PauseGameDialog::Awake() {
    BaseDialog::Awake();
    boosterItems = DialogCommon::ChildrenWith<OneLockBoosterItem>(tranBoosters);
}

void PauseGameDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    if (auto* request = std::any_cast<KitchenDialogRequest>(&data))
        ParseEvents(request->onContinueWithBoosters, request->onGiveUp);
    TitleOfCurrentLevel(txtLevel);
    KitchenManager* kitchen = KitchenManager::Current();
    for (OneLockBoosterItem* item : boosterItems) {
        // Clears the switch first, so a choice from an earlier pause is not carried over.
        item->ParseUsed(false, false);
        item->ParseBooster(item->booster);
        // A locked switch offers no purchase mark.
        if (!item->IsUnlocked() && item->tranAdd) item->tranAdd->SetActive(false);
        // Has to come after the reset above, which would otherwise undo the mark of a booster
        // already in effect.
        if (kitchen && kitchen->IsHasBooster(item->booster.type)) item->ParseUsed(true, true);
    }
}

void PauseGameDialog::ParseEvents(std::function<void(const std::vector<BoosterType>&)> callbackCou,
                                  std::function<void()> callbackLea) {
    answered_ = false;
    callbackCoutinue = std::move(callbackCou);
    callbackLeaveGame = std::move(callbackLea);
}

void PauseGameDialog::OnClickCoutinue() {
    if (answered_) return;
    answered_ = true;
    Log::Debug("Coutinue");
    // With one booster already in effect, one switched on and one left off, the list holds just
    // the second.
    std::vector<BoosterType> chosen;
    for (OneLockBoosterItem* item : boosterItems) {
        // Boosters already in effect are shown switched on but are not taken again.
        if (item->noClick) continue;
        BoosterType type = item->UsedBooster();
        if (type != BoosterType::NONE) chosen.push_back(type);
    }
    auto onContinue = callbackCoutinue;
    if (onContinue) onContinue(chosen);
    // The own ClickCloseDialog would return early because answered_ is set, so OnCloseDialog does
    // the closing.
    OnCloseDialog();
    DialogCommon::PlayClick();
}

// Closing counts as continuing: the action gets an empty list, so boosters switched on but not
// confirmed are dropped.
void PauseGameDialog::ClickCloseDialog() {
    if (answered_) return;
    answered_ = true;
    auto onContinue = callbackCoutinue;
    if (onContinue) onContinue({});
    BaseDialog::ClickCloseDialog();
}

void PauseGameDialog::OnClickExit() {
    if (answered_) return;
    // Neither action runs here; the answer passes to the exit dialog, and the flag keeps this one
    // from continuing the game in the meantime.
    answered_ = true;
    Log::Debug("Exit and ");
    KitchenDialogRequest exit;
    exit.path = DialogCommon::kExitLevelPath;
    exit.onGiveUp = callbackLeaveGame;
    // Passed along as well, so that backing out of the exit dialog can still resume the paused
    // kitchen.
    exit.onContinueWithBoosters = callbackCoutinue;
    // The request itself goes into the std::any, since OnShow casts to exactly
    // KitchenDialogRequest and ignores other types.
    DialogCommon::OpenDialog(exit.path, exit);
    OnCloseDialog();
    DialogCommon::PlayClick();
}

void ExitLevelDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("txtLevel", txtLevel, false);
    b.Operation("OnClickYes", [this] { OnClickYes(); });
}

void ExitLevelDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    if (auto* request = std::any_cast<KitchenDialogRequest>(&data))
        ParseEvents(request->onContinueWithBoosters, request->onGiveUp);
    TitleOfCurrentLevel(txtLevel);
}

void ExitLevelDialog::ParseEvents(std::function<void(const std::vector<BoosterType>&)> callbackCou,
                                  std::function<void()> callbackLea) {
    answered_ = false;
    callbackCoutinue = std::move(callbackCou);
    callbackLeaveGame = std::move(callbackLea);
}

void ExitLevelDialog::OnClickYes() {
    if (answered_) return;
    answered_ = true;
    Log::Debug("Leave game");
    // Copied first, so the action stays valid while it runs even if the dialog is refilled by it.
    auto leave = callbackLeaveGame;
    if (leave) leave();
    OnCloseDialog();
    DialogCommon::PlayClick();
    DialogCommon::StopMusic("Sounds/UI/Home/bggame");
}

// Declining to leave means playing on, so this runs the continue action with no boosters.
void ExitLevelDialog::ClickCloseDialog() {
    if (answered_) return;
    answered_ = true;
    auto onContinue = callbackCoutinue;
    if (onContinue) onContinue({});
    BaseDialog::ClickCloseDialog();
}

void PauseGameButton::Bind(PrefabBinder& b) {
    b.Operation("OnClickPause", [this] { OnClickPause(); });
}

void PauseGameButton::OnClickPause() {
    KitchenManager* kitchen = KitchenManager::Current();
    // Also stops a second tap from opening another dialog once the kitchen no longer counts as
    // playing.
    if (!kitchen || !kitchen->isPlaying()) return;
    kitchen->PauseGame();
    KitchenDialogRequest pause;
    pause.path = DialogCommon::kPauseGamePath;
    // The dialog keeps these actions and may outlast the button; the reference then yields null
    // and the action does nothing.
    ObjectRef<PauseGameButton> self(this);
    pause.onContinueWithBoosters = [self](const std::vector<BoosterType>& used) {
        if (auto* button = self.Get()) button->CountinueGame(used);
    };
    pause.onGiveUp = [self] {
        if (auto* button = self.Get()) button->LeaveGame();
    };
    // The kitchen was paused before the dialog was opened, so a failed opening must resume it, or
    // the game would stand still with no dialog to continue from.
    if (!DialogCommon::OpenDialog(pause.path, pause)) kitchen->ResumeGame();
    DialogCommon::PlayClick();
}

void PauseGameButton::CountinueGame(const std::vector<BoosterType>&) {
    if (KitchenManager* kitchen = KitchenManager::Current()) kitchen->ResumeGame();
}

void PauseGameButton::LeaveGame() {
    // Leaving is a loss: the level entry charges it (not during a free-energy period).
    if (auto* join = JoinGameHelper::Instance()) join->FailLevel();
}

}  // namespace pantrova
