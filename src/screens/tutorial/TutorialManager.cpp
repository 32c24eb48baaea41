#include "screens/tutorial/TutorialManager.h"

#include "config/TutorialConfigs.h"
#include "flow/GameManager.h"
#include "kitchen/KitchenManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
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
    cleared_ = false;
    kitchen_ = false;
    scene_ = Engine::Get().ActiveSceneName();
    if (!current_) return;
    if (panel) panel->SetActive(true);
    current_->Begin();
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
    if (!cleared_ && (sceneGone || levelOver)) ClearTutorial();
    if (!cleared_) current_->Do();
    if (cleared_ || current_->IsDone()) current_.reset();
}

void TutorialManager::ClearTutorial() {
    // The running tutorial may be the caller: it is dropped after its poll returns.
    cleared_ = true;
    if (panel) panel->SetActive(false);
    if (TutorialMessage::HasInstance()) TutorialMessage::Instance()->Clear();
    if (TutorialTarget::HasInstance()) TutorialTarget::Instance()->Clear();
}

bool TutorialManager::IsWaiting() const {
    if (!current_ || cleared_) return false;
    TutorialDo* step = current_->Current();
    return step && step->IsWaiting();
}

bool TutorialManager::BlocksBack() const {
    if (!IsWaiting()) return false;
    auto* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    BaseDialog* top = gm ? gm->TopDialog() : nullptr;
    if (!top) return true;
    // The step's own dialog (the play dialog whose Play is highlighted) waits with it.
    Node* target = current_->Current()->Target();
    for (Node* n = target; n; n = n->Parent())
        if (n == top->GetNode()) return true;
    return false;
}

void TutorialManager::PlaceAbove(const Node& target) {
    static const int kPopup = Engine::LayerIndex("Popup");
    Node& root = node();
    if (Engine::LayerIndex(target.EffectiveLayer()) >= kPopup) {
        root.sortingLayer = target.EffectiveLayer();
        root.sortingOrder = target.EffectiveOrder() + 1;
    } else {
        root.sortingLayer = "Popup";
        root.sortingOrder = kKitchenOrder;
    }
}

}  // namespace pantrova
