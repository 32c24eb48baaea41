/*
 * Fills the dialog shown before a level and turns a tap on Play into a started game. OnShow resets
 * the booster switches and hands the schedule to ParseData, which looks up the restaurant and
 * level records and sets config and mapConfigs together or leaves both empty. IsFilled reads that
 * pair, and both the guided hints and OnClickPlay depend on it. OnClickPlay checks energy first,
 * the kitchen second, and only then spends boosters and joins the game, so an early return costs
 * the player nothing.
 */
#include "screens/dialogs/PlayLevelDialog.h"

#include "data/LevelDatas.h"
#include "data/UserProfile.h"
#include "flow/JoinGameHelper.h"
#include "kitchen/boosters/OneLockBoosterItem.h"
#include "platform/Log.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/dialogs/LevelTargetItems.h"
#include "screens/tutorial/TutorialManager.h"

namespace pantrova {

void PlayLevelDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("passItem", passItem, false);
    b.Field("failItem", failItem, false);
    b.Field("timeItem", timeItem, false);
    b.Field("timeBubble", timeBubble, false);
    b.Field("txtLevel", txtLevel, false);
    b.Field("tranStates", tranStates, false);
    b.Field("tranBoosters", tranBoosters, false);
    b.Field("panelUpgrade", panelUpgrade, false);
    b.Field("panelPlay", panelPlay, false);
    b.Operation("OnClickPlay", [this] { OnClickPlay(); });
    b.Operation("OnClickUpdate", [this] { OnClickUpdate(); });
    b.Operation("OffAllBubble", [this] { OffAllBubble(); });
    b.Operation("ShowTimeBubble", [this] { ShowTimeBubble(); });
}

void PlayLevelDialog::Awake() {
    BaseDialog::Awake();
    states = DialogCommon::ChildrenWith<PlayLevelStateStar>(tranStates);
    boosters = DialogCommon::ChildrenWith<OneLockBoosterItem>(tranBoosters);
    // Read here because ParseData writes 0 into the same x when Play stands alone; read later, the
    // prefab's place could already be gone.
    if (panelPlay) playX_ = panelPlay->localPosition.x;
}

void PlayLevelDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    // OnClickPlay sets this and nothing else clears it, so without the reset a dialog shown again
    // would ignore Play.
    started_ = false;
    // The switches start off at every showing, with the wallet as it is now.
    for (OneLockBoosterItem* item : boosters) {
        item->ParseUsed(false, false);
        item->ParseBooster(item->booster);
        // A locked switch offers no purchase mark.
        if (!item->IsUnlocked() && item->tranAdd) item->tranAdd->SetActive(false);
    }
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // which leads to the unfilled branch below.
    if (auto* schedule = std::any_cast<ScheduleLevel>(&data)) {
        ParseData(*schedule);
    } else {
        Log::Warning("PlayLevelDialog: shown without a level to play");
        // Both are dropped so that IsFilled turns false even when an earlier showing had filled
        // them.
        config.reset();
        mapConfigs.reset();
        if (panelPlay) panelPlay->SetActive(false);
    }
}

void PlayLevelDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    if (IsFilled())
        if (auto* tutorials = TutorialManager::HasInstance() ? TutorialManager::Instance() : nullptr)
            tutorials->PlayLevelTutorial(level, panelPlay, panelUpgrade);
}

void PlayLevelDialog::ParseData(int island, int map, int lv, int state, int newLevelUI) {
    ParseData(ScheduleLevel(island, map, lv, newLevelUI, state));
}

// Stores the schedule, looks up its record, then fills the widgets from it. level and levelUI are
// already set when the lookup fails, so IsFilled, not level, tells whether there is something to
// play.
void PlayLevelDialog::ParseData(const ScheduleLevel& schedule) {
    level = schedule;
    levelUI = schedule.levelLegion;
    config.reset();
    mapConfigs = MapConfigs::GetMapConfig(schedule.island, schedule.map);
    const LevelConfig* record = mapConfigs ? mapConfigs->levels.GetLevelConfig(schedule) : nullptr;
    if (!record) {
        Log::Debug("KHONG TIM THAY CONFIG: map " + std::to_string(schedule.map) + " level " +
                   std::to_string(schedule.level) + " state " + std::to_string(schedule.state));
        // The restaurant may have been found while the level was not; dropping it keeps the rule
        // that both records are set or neither is.
        mapConfigs.reset();
        // Nothing of an earlier level stays on show.
        if (panelPlay) panelPlay->SetActive(false);
        if (txtLevel) txtLevel->text.clear();
        for (PlayLevelStateStar* row : states) row->Clear();
        return;
    }
    config = *record;
    if (panelPlay) panelPlay->SetActive(true);
    if (txtLevel) txtLevel->text = DialogCommon::LevelTitle(level);

    for (PlayLevelStateStar* row : states) {
        // Looks up the same level once per row, with the row's own state in place of the scheduled
        // one. A stage without a record leaves its row cleared.
        const LevelConfig* stage = mapConfigs->levels.GetLevelConfig(level.map, level.level, row->state);
        if (stage) {
            row->ParseData(level.state, *stage);
        } else {
            row->Clear();
        }
    }

    // A timeout of 0 means the level is not timed, so its item is hidden.
    if (timeItem) timeItem->SetActive(config->timeout > 0);
    if (passItem) passItem->ParseData(config->levelPassType, config->levelPassValue);
    if (failItem) failItem->ParseData(config->levelFailType);
    OffAllBubble();

    auto* progress = LevelDatas::Instance();
    // Depends on the player's current progress, not on the level being opened: at levelLegion 4
    // Upgrade is hidden, at 5 it shows, even when an early level is replayed.
    bool upgrades = progress && progress->current.levelLegion > 4;
    if (panelUpgrade) panelUpgrade->SetActive(upgrades);
    // Alone, Play stands in the middle rather than beside an empty space.
    if (panelPlay) panelPlay->localPosition.x = upgrades && panelUpgrade ? playX_ : 0.f;
}

void PlayLevelDialog::OnClickPlay() {
    if (started_) return;
    if (!IsFilled()) {
        Log::Debug("PlayLevelDialog: no level record, nothing to play");
        return;
    }
    if (!DialogCommon::HasEnergyToPlay()) {
        // Nothing is spent: the player is sent to get energy first.
        DialogCommon::OpenDialog(DialogCommon::kMoreEnergyPath);
        OnCloseDialog();
        DialogCommon::PlayClick();
        return;
    }
    if (!JoinGameHelper::HasKitchen(level.map)) {
        // Nothing is spent on a level that cannot open.
        JoinGameHelper::ReportMissingKitchen(level.map);
        OnCloseDialog();
        return;
    }
    // Set before the first booster is spent, so another tap returns at the top and cannot spend
    // again.
    started_ = true;
    std::vector<BoosterType> chosen;
    for (OneLockBoosterItem* item : boosters) {
        BoosterType type = item->UsedBooster();
        if (type == BoosterType::NONE) continue;
        // A booster that cannot be spent is left out and the level still starts: with two switches
        // on and one payment refused, chosen holds one type.
        if (UserProfile::Instance().UserBooster(type, 1)) chosen.push_back(type);
    }
    if (auto* join = JoinGameHelper::Instance()) join->JoinGame(mapConfigs, level, levelUI, chosen);
    OnCloseDialog();
    DialogCommon::PlayClick();
}

void PlayLevelDialog::OnClickUpdate() {
    // The island is fixed at 1 whatever level.island holds; only the map follows the level on
    // show.
    DialogCommon::OpenDialog(DialogCommon::kUpgradePath, std::pair<int, int>(1, level.map));
    DialogCommon::PlayClick();
    DialogCommon::StopMusic("Sounds/UI/Home/bg");
}

void PlayLevelDialog::ShowTimeBubble() {
    // Closes the target and fail bubbles first, so one bubble at most is open in this dialog.
    OffAllBubble();
    if (timeBubble) timeBubble->SetActive(true);
}

void PlayLevelDialog::OffAllBubble() {
    if (passItem) passItem->HideBubble();
    if (failItem) failItem->HideBubble();
    if (timeBubble) timeBubble->SetActive(false);
}

}  // namespace pantrova
