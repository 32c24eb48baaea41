/*
 * Decides what happens when the home screen is reached and when back is pressed there. After a won
 * level the map plays its flight first, and only then does the scene count as arrived; otherwise
 * it arrives at once. Arrival runs the tutorial hook and then the steps other code queued through
 * WhenArrived.
 */
#include "flow/HomeScene.h"

#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/MapArrival.h"
#include "flow/MessageBox.h"
#include "platform/Log.h"
#include "services/localization/LanguageManager.h"

namespace pantrova {

void HomeScene::Bind(PrefabBinder& b) {
    BaseScene::Bind(b);
    b.Operation("TestLuckSpin", [this] { TestLuckSpin(); });
}

bool HomeScene::OnBackAction() {
    auto* box = MessageBox::Instance();
    // Returning false leaves the press unused when there is no box to ask with or no way to quit.
    if (!box || !GameManager::CanQuit()) return false;
    auto text = [](const char* key) {
        auto* language = LanguageManager::Instance();
        return language ? language->GetString(key) : std::string(key);
    };
    box->ShowMessageBox(text("UI_quit_title"), text("UI_quit_content"))
        ->SetEvent(
            [] {
                if (auto* gm = GameManager::Instance()) gm->Quit();
            },
            nullptr);
    return true;
}

void HomeScene::OnParseData() {
    auto* join = JoinGameHelper::Instance();
    if (!join || !join->IsCompleteLevel()) {
        Arrive();
        return;
    }
    ObjectRef<HomeScene> self(this);
    auto done = [self, join] {
        // A level entered while the key was still flying has taken the win's place: its record
        // stays.
        auto* scene = self.Get();
        if (!scene || !join->IsCompleteLevel()) return;
        Log::Debug("CLEAR COMPLETE LEVEL");
        // Cleared only after the flight, which is given this record's level data.
        join->Clear();
        scene->Arrive();
    };
    // The map plays the won level's key flight first.
    if (auto* map = node().GetComponentInChildren<MapArrival>())
        map->CompleteLevel(*join->LevelData(), done);
    else
        done();
}

void HomeScene::Arrive() {
    // Runs before arrived_ is set, so steps the hook adds are queued and run in the loop below.
    Tutorial();
    arrived_ = true;
    // Moved out because a step may call WhenArrived; with arrived_ already set, that new step runs
    // at once instead of joining the queue.
    auto steps = std::move(arrivalSteps_);
    arrivalSteps_.clear();
    for (auto& step : steps) step();
}

namespace {
std::function<void()>& TutorialHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void HomeScene::SetTutorialHook(std::function<void()> hook) {
    TutorialHook() = std::move(hook);
}

void HomeScene::Tutorial() {
    if (TutorialHook()) TutorialHook()();
}

void HomeScene::WhenArrived(std::function<void()> step) {
    if (!step) return;
    if (arrived_) {
        step();
        return;
    }
    arrivalSteps_.push_back(std::move(step));
}

void HomeScene::TestLuckSpin() {
    if (auto* gm = GameManager::Instance()) gm->ShowDialog("GUI/Dialogs/LuckySpin/LuckySpinDialog");
}

}  // namespace pantrova
