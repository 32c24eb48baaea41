/*
 * Shows the result of a lost level and leads on to a retry, the upgrade dialog or the map. OnShow
 * takes the leave action and the numbers from the request, and ParseData fills the widgets from
 * them and from the level held by JoinGameHelper. The leave action waits in callbackLeaveGame
 * until OnCompleteHide runs it. A retry paid with energy swaps that action for a plain leave, so
 * the order of payment, swap and hiding decides what the player is charged.
 */
#include "screens/dialogs/FailLevelDialog.h"

#include "data/GameDefine.h"
#include "data/UserDatas.h"
#include "data/UserEnergyFreeTime.h"
#include "data/UserProfile.h"
#include "flow/JoinGameHelper.h"
#include "kitchen/KitchenLinks.h"
#include "platform/Log.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/dialogs/LevelTargetItems.h"

namespace pantrova {

void FailLevelDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("txtLevel", txtLevel, false);
    b.Field("txtCoin", txtCoin, false);
    b.Field("failItem", failItem, false);
    b.Field("passItem", passItem, false);
    b.Field("tranEnergyFree", tranEnergyFree, false);
    b.Field("anim", anim, false);
    b.Operation("OnClickRetry", [this] { OnClickRetry(); });
    b.Operation("OnClickUpgrade", [this] { OnClickUpgrade(); });
    b.Operation("OnClickHome", [this] { OnClickHome(); });
    b.Operation("OnClickSound", [this] { OnClickSound(); });
}

void FailLevelDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    DialogCommon::PlaySound(kLoseSound);
    // Cleared before the request is read, so a showing without one can't run the leave action of
    // an earlier showing.
    callbackLeaveGame = nullptr;
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // and then the widgets keep what they had.
    if (auto* request = std::any_cast<KitchenDialogRequest>(&data)) {
        callbackLeaveGame = request->onGiveUp;
        ParseData(request->coin, request->passCurrent, false);
    }
}

void FailLevelDialog::ParseData(int64_t coin, int64_t valueTargetPass, bool onFail) {
    auto* join = JoinGameHelper::Instance();
    const LevelCurrentData* current = join ? join->LevelData() : nullptr;
    // The level config may be absent while the level data exists, so the two target items are
    // guarded apart from the title, which needs just the level and state numbers.
    if (current && current->level) {
        const LevelConfig& level = *current->level;
        if (passItem) passItem->ParseData(level.levelPassType, valueTargetPass, level.levelPassValue);
        if (failItem) failItem->ParseData(level.levelFailType, onFail);
    }
    if (current && txtLevel) txtLevel->text = DialogCommon::LevelTitle(current->current);
    auto* freeTime = UserEnergyFreeTime::Instance();
    if (tranEnergyFree) tranEnergyFree->SetActive(freeTime && freeTime->isFreeEnergy());
    if (txtCoin) txtCoin->text = std::to_string(coin);
    DialogCommon::LoopCharacter(anim, false);
}

void FailLevelDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    // Run once: the dialog may be hidden again later from the cache.
    auto leave = std::move(callbackLeaveGame);
    // A moved-from std::function has no guaranteed value, so it is emptied by hand. This comes
    // before the call, so an action set while leave() runs is not wiped afterwards.
    callbackLeaveGame = nullptr;
    if (leave) leave();
}

void FailLevelDialog::OnClickRetry() {
    Log::Debug("Retry");
    DialogCommon::StopMusic("Sounds/UI/Home/bggame");
    auto* join = JoinGameHelper::Instance();
    const LevelCurrentData* current = join ? join->LevelData() : nullptr;
    if (!current) return;
    auto* freeTime = UserEnergyFreeTime::Instance();
    bool free = freeTime && freeTime->isFreeEnergy();
    // Due units are credited before the payment is tried, so a refill that is ready can pay for
    // this retry.
    if (freeTime && !free) freeTime->RefillDue();
    // The free period is tested first, and the short circuit then skips the payment. When the
    // payment fails, the energy dialog opens instead and the leave action stays as it was.
    if (free || UserProfile::Instance().UserBooster(BoosterType::FLASH, 1)) {
        if (!free) {
            // The loss is paid here, so leaving from this dialog later must not charge again.
            // A unit taken from a full bar starts the refill clock, as any loss does.
            auto* wallet = UserDatas::Instance();
            // The balance is read after the payment, so one below the cap means the bar was full
            // before. With a cap of 5, a balance of 4 starts the clock, while 3 does not, because
            // the bar was already short before this unit was taken.
            if (wallet && freeTime && wallet->Balance(BoosterType::FLASH) == GameDefine::DEFAULT_MAX_LIVE - 1)
                freeTime->StartTimeAddEnergy();
            // Replaces the request's give-up action. In a free period this branch is skipped and
            // that action stays in place. The lambda captures nothing and looks the helper up when
            // it runs, so it doesn't depend on this dialog.
            callbackLeaveGame = [] {
                if (auto* j = JoinGameHelper::Instance()) j->LeaveGame();
            };
        }
        DialogCommon::OpenDialog(DialogCommon::kPlayLevelPath, current->current);
        DialogCommon::StopSound(kLoseSound);
        DialogCommon::PlayClick();
    } else {
        DialogCommon::OpenDialog(DialogCommon::kMoreEnergyPath);
    }
}

void FailLevelDialog::OnClickUpgrade() {
    Log::Debug("Show upgrade dialog");
    auto* join = JoinGameHelper::Instance();
    // std::any gives a value back only under its exact type, so the pair must stay two ints,
    // island first and map second, for a reader that expects this form.
    if (join)
        DialogCommon::OpenDialog(DialogCommon::kUpgradePath,
                                 std::pair<int, int>(join->IslandId(), join->MapId()));
    DialogCommon::StopSound(kLoseSound);
    DialogCommon::PlayClick();
}

void FailLevelDialog::OnClickHome() {
    // Home leaves through the close action, which charges the loss and goes to the map.
    ClickCloseDialog();
}

void FailLevelDialog::OnClickSound() {
    DialogCommon::StopMusic("Sounds/UI/Home/bggame");
}

}  // namespace pantrova
