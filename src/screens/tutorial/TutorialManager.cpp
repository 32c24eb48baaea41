/*
 * Owns the running tutorial and decides when one starts and ends. The home screen and the play
 * dialog pick a one-step tutorial from the level progress, while a kitchen record selects a longer
 * one; both ways lead through StartTutorial. Update then looks for a reason to stop, polls the
 * tutorial and shows or hides the panel. ClearTutorial hides the overlay and raises cleared_ but
 * frees nothing: the object goes in a later part of Update, or when StartTutorial replaces it.
 */
#include "screens/tutorial/TutorialManager.h"

#include "config/ScheduleLevel.h"
#include "config/TutorialConfigs.h"
#include "data/LevelDatas.h"
#include "flow/GameManager.h"
#include "kitchen/KitchenManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapViews.h"
#include "screens/tutorial/TutorialMessage.h"
#include "screens/tutorial/TutorialSteakCooking.h"
#include "screens/tutorial/TutorialTarget.h"

namespace pantrova {

void TutorialManager::Bind(PrefabBinder& b) {
    b.Field("panel", panel);
}

void TutorialManager::Awake() {
    Singleton<TutorialManager>::Awake();
    if (IsDuplicate()) return;
    if (panel) panel->SetActive(false);
}

void TutorialManager::StartTutorial(std::unique_ptr<TutorialBase> tutorial) {
    if (current_) ClearTutorial();
    current_ = std::move(tutorial);
    // The ClearTutorial call above may have raised this; left true, the next Update would drop the
    // new tutorial without polling it.
    cleared_ = false;
    // Stays false unless StartKitchenTutorial sets it after this call. On a screen without a
    // kitchen, true would make levelOver hold and end the tutorial on the next Update.
    kitchen_ = false;
    scene_ = Engine::Get().ActiveSceneName();
    if (!current_) return;
    if (panel) panel->SetActive(true);
    current_->Begin();
    // A tutorial without steps is done as soon as Begin returns, so the panel is hidden again at
    // once.
    if (current_ && current_->IsDone()) ClearTutorial();
}

void TutorialManager::StartKitchenTutorial(const TutorialConfig& config) {
    auto tutorial = MakeKitchenTutorial(config.type);
    if (!tutorial) {
        Log::Warning("Tutorial: no kitchen tutorial is bound to record " + std::to_string(config.id));
        return;
    }
    Log::Info("Tutorial: the kitchen tutorial of record " + std::to_string(config.id) + " starts");
    StartTutorial(std::move(tutorial));
    kitchen_ = current_ != nullptr;
}

void TutorialManager::Update(float /*dt*/) {
    if (!current_) return;
    bool sceneGone = Engine::Get().ActiveSceneName() != scene_;
    auto* km = KitchenManager::Current();
    // A kitchen tutorial ends with its level: the end dialogs need the whole screen.
    bool levelOver = kitchen_ && (!km || km->State() == GameState::FINISHING);
    // Comes before the poll, so no step is polled in a scene it was not started in or on a
    // finishing level.
    if (!cleared_ && (sceneGone || levelOver)) ClearTutorial();
    if (!cleared_) current_->Do();
    // cleared_ is read again because the poll itself may have raised it, through CompleteTutorial
    // after the last step.
    if (cleared_ || current_->IsDone()) {
        current_.reset();
        return;
    }
    // A dialog opened over the hinted one (a daily reward on arrival) is answered first: the
    // overlay waits under it.
    if (panel) panel->SetActive(!IsCovered());
}

bool TutorialManager::IsCovered() const {
    TutorialDo* step = current_ ? current_->Current() : nullptr;
    Node* target = step ? step->Target() : nullptr;
    auto* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    BaseDialog* top = gm ? gm->TopDialog() : nullptr;
    if (!target || !top) return false;
    BaseDialog* own = target->GetComponentInParent<BaseDialog>();
    // A target outside any dialog has no own dialog and never counts as covered, so the overlay
    // stays visible for it.
    return own && own != top;
}

void TutorialManager::ClearTutorial() {
    // The running tutorial may be the caller: it is dropped after its poll returns.
    cleared_ = true;
    if (panel) panel->SetActive(false);
    if (TutorialMessage::HasInstance()) TutorialMessage::Instance()->Clear();
    if (TutorialTarget::HasInstance()) TutorialTarget::Instance()->Clear();
}

void TutorialManager::StartStep(std::unique_ptr<TutorialDo> step) {
    auto tutorial = std::make_unique<TutorialBase>();
    tutorial->AddStep(std::move(step));
    StartTutorial(std::move(tutorial));
}

namespace {
// The progress entry of map 5's level 11 holds its first win only.
bool LevelElevenWonOnce(LevelDatas& levels) {
    LevelData* eleven = levels.GetLevelData(TutorialManager::kMap, 11);
    // No entry, or a value other than 1, answers false, which ends the replay hints once the entry
    // has moved on.
    return eleven && eleven->states == 1;
}
}  // namespace

void TutorialManager::Tutorial() {
    LevelDatas* levels = LevelDatas::Instance();
    if (!levels || levels->Map() != kMap) return;
    int current = levels->Level();
    MapViews* map = MapViews::Current();
    // The progress is read once and each test wants a different value, so one call gives at most
    // one of these hints.
    if (current == 2) {
        // Its own hint then points at Play.
        if (auto* gm = GameManager::Instance())
            gm->ShowDialog("GUI/Dialogs/PlayLevel/PlayLevelDialog", ScheduleLevel(1, kMap, 2, 2, 1));
    }
    if (current == 3 && map) {
        LevelItem* door = map->CurrentDoor();
        // A current door that belongs to another level gets no hint.
        if (door && door->LevelId() == 3) {
            map->MoveToCurrentLevel(door->GetNode());
            StartStep(std::make_unique<TutorialLevelDo>(door->GetNode(), nullptr));
        }
    }
    if (current == 12 && map && LevelElevenWonOnce(*levels)) {
        LevelItem* eleven = map->GetLevel(kMap, 11);
        // An inactive item would only give a step that finds nothing to highlight and lets go two
        // seconds later, so none is started.
        if (eleven && eleven->GetNode()->ActiveInHierarchy()) {
            map->MoveToCurrentLevel(eleven->GetNode());
            StartStep(
                std::make_unique<TutorialReplayLevelDo>(eleven->GetNode(), nullptr, "New_Tutorial_text_501"));
        }
    }
}

void TutorialManager::PlayLevelTutorial(const ScheduleLevel& level, Node* play, Node* upgrade) {
    LevelDatas* levels = LevelDatas::Instance();
    if (!levels || level.map != kMap) return;
    int current = levels->Level();
    // The first match wins. This test reads the level the dialog is for, the next two the player's
    // progress: with progress at 12, opening level 2 at state 1 still takes this branch and shows
    // no text.
    if (level.level == 2 && level.state == 1) {
        StartStep(std::make_unique<TutorialLevelDo>(play, nullptr));
    } else if (current == 12 && LevelElevenWonOnce(*levels)) {
        StartStep(std::make_unique<TutorialLevelDo>(play, nullptr, "New_Tutorial_text_502"));
    } else if (current == 5 && !levels->GetLevelData(kMap, 5) && upgrade && upgrade->ActiveInHierarchy()) {
        StartStep(std::make_unique<TutorialLevelDo>(upgrade, nullptr, "New_Tutorial_text_17"));
    }
}

bool TutorialManager::IsWaiting() const {
    // Between ClearTutorial and the Update that frees it, the tutorial still exists but must no
    // longer hold the screen.
    if (!current_ || cleared_) return false;
    TutorialDo* step = current_->Current();
    return step && step->IsWaiting();
}

bool TutorialManager::BlocksBack() const {
    // Passing this test also proves that current_ and its step are not null, which the last lines
    // rely on.
    if (!IsWaiting()) return false;
    auto* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    BaseDialog* top = gm ? gm->TopDialog() : nullptr;
    if (!top) return true;
    // The step's own dialog (the play dialog whose Play is highlighted) waits with it.
    Node* target = current_->Current()->Target();
    return target && target->GetComponentInParent<BaseDialog>() == top;
}

void TutorialManager::PlaceAbove(const Node& target) {
    static const int kPopup = Engine::LayerIndex("Popup");
    Node& root = node();
    // A target on Popup or a higher layer takes the overlay along, one order above itself: order 7
    // puts the overlay at 8. For a target on a lower layer the overlay goes to Popup with a fixed
    // negative order.
    if (Engine::LayerIndex(target.EffectiveLayer()) >= kPopup) {
        root.sortingLayer = target.EffectiveLayer();
        root.sortingOrder = target.EffectiveOrder() + 1;
    } else {
        root.sortingLayer = "Popup";
        root.sortingOrder = kKitchenOrder;
    }
}

}  // namespace pantrova
