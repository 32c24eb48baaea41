#include "flow/HomeScene.h"

#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/MapArrival.h"
#include "flow/MessageBox.h"
#include "platform/Log.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/localization/LanguageManager.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

void HomeScene::Bind(PrefabBinder& b) {
    BaseScene::Bind(b);
    b.Operation("ShowLeaderboard", [this] { ShowLeaderboard(); });
    b.Operation("TestLuckSpin", [this] { TestLuckSpin(); });
}

void HomeScene::ShowLeaderboard() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    auto* board = LeaderboardManager::Instance();
    if (!board) return;
    if (!board->IsAuthenticated()) board->Login();
    board->ShowLeaderBoard();
}

bool HomeScene::OnBackAction() {
    auto* box = MessageBox::Instance();
    if (!box) return false;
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

void HomeScene::Start() {
    BaseScene::Start();
    if (auto* sound = SoundManager::Instance()) sound->PlayMusic("Sounds/UI/Home/bg");
}

void HomeScene::OnParseData() {
    auto* join = JoinGameHelper::Instance();
    if (!join || !join->IsCompleteLevel()) {
        Tutorial();
        return;
    }
    ObjectRef<HomeScene> self(this);
    auto done = [self, join] {
        // A level entered while the key was still flying has taken the win's place: its record
        // stays.
        auto* scene = self.Get();
        if (!scene || !join->IsCompleteLevel()) return;
        Log::Error("CLEAR COMPLETE LEVEL");
        join->Clear();
        scene->Tutorial();
    };
    // The map plays the won level's key flight first.
    if (auto* map = node().GetComponentInChildren<MapArrival>())
        map->CompleteLevel(*join->LevelData(), done);
    else
        done();
}

void HomeScene::Tutorial() {
    // The home-screen tutorials start here once they exist.
}

void HomeScene::TestLuckSpin() {
    if (auto* gm = GameManager::Instance()) gm->ShowDialog("GUI/Dialogs/LuckySpin/LuckySpin");
}

}  // namespace pantrova
