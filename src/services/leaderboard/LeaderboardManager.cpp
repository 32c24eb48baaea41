/*
 * Fetches the installed platform service on each use and forwards sign-in, score and display
 * requests to it. LoadleaderBoard configures and then activates the service, and Update pumps it.
 * A request to open the board while signed out is held in isShowLeaderboard: ShowLeaderBoard sets
 * it and calls Login, and LoginCallback opens the board once sign-in succeeds.
 */
#include "services/leaderboard/LeaderboardManager.h"

#include "data/UserDatas.h"
#include "services/ServiceUi.h"

namespace pantrova {

void LeaderboardManager::LoadleaderBoard() {
    LeaderboardService* service = Service();
    if (!service) {
        Log::Warning("Leaderboard: no leaderboard service on this device");
        return;
    }
    LeaderboardClientConfig config;
    config.debugLog = debugLog;
    service->Initialize(config);
    service->Activate();
    Log::Debug("Init Leaderboard");
}

bool LeaderboardManager::IsAuthenticated() const {
    LeaderboardService* service = Service();
    return service && service->IsAuthenticated();
}

void LeaderboardManager::Login() {
    LeaderboardService* service = Service();
    if (!service) return;
    if (service->IsAuthenticated()) return;
    Log::Debug("Leaderboard: signing in the local player");
    // The answer may come after this manager is gone, so the callback checks an ObjectRef instead
    // of capturing this.
    ObjectRef<LeaderboardManager> self(this);
    service->Authenticate([self](bool success) {
        if (auto* manager = self.Get()) manager->LoginCallback(success);
    });
}

void LeaderboardManager::LoginCallback(bool success) {
    if (!success) {
        Log::Debug("Leaderboard: sign-in failed");
        return;
    }
    Log::Debug("Leaderboard: signed in");
    // A failed sign-in returns above with the flag still set, so a later successful one opens the
    // board.
    if (isShowLeaderboard) ShowLeaderBoard();
}

void LeaderboardManager::ShowLeaderBoard() {
    isShowLeaderboard = true;
    if (IsAuthenticated()) {
        isShowLeaderboard = false;
        // No null check is needed: IsAuthenticated is true only when a service is installed.
        LeaderboardService* service = Service();
        service->ShowLeaderboardUI(service->BoardId());
        Log::Debug("SHOW LEADERBAORD UI");
        return;
    }
    Log::Debug("Cannot show leaderboard: not authenticated");
    ServiceUi::Get().LogMessage("Cannot show leaderboard: not authenticated");
    Login();
}

void LeaderboardManager::PostScore(int64_t score) {
    if (!IsAuthenticated()) return;
    LeaderboardService* service = Service();
    Log::Debug("POST SCORE: " + std::to_string(score));
    // The replacement function wins over the saved profile; with neither, the score is reported
    // without setting a name.
    if (nickname)
        service->SetLocalPlayerName(nickname());
    else if (UserDatas* user = UserDatas::Instance())
        service->SetLocalPlayerName(user->info.nickname);
    service->ReportScore(score, service->BoardId(), [](bool success) {
        Log::Debug(std::string("Leaderboard update success: ") + (success ? "True" : "False"));
    });
}

std::vector<LeaderboardEntry> LeaderboardManager::BestScores(int limit) const {
    LeaderboardService* service = Service();
    return service ? service->LoadScores(service->BoardId(), limit) : std::vector<LeaderboardEntry>{};
}

void LeaderboardManager::Update(float) {
    if (LeaderboardService* service = Service()) service->Pump();
}

}  // namespace pantrova
