#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Singleton.h"
#include "platform/leaderboard/LeaderboardService.h"

namespace pantrova {

// Signs the player in to the leaderboard service, posts the player's progress (the running
// number of the level just won) and opens the leaderboard. Scores are not posted, nor kept
// for later, while signed out.
class LeaderboardManager : public Singleton<LeaderboardManager> {
public:
    void LoadleaderBoard();
    void Login();
    void LoginCallback(bool success);
    void ShowLeaderBoard();
    void PostScore(int64_t score);
    bool IsAuthenticated() const;

    // For the leaderboard screen: each player's best score, best first, with nicknames.
    std::vector<LeaderboardEntry> BestScores(int limit = 50) const;

    bool isShowLeaderboard = false;
    // The service's debug log (a setting).
    bool debugLog = true;
    // The nickname shown beside the player's scores; the saved profile's unless replaced.
    std::function<std::string()> nickname;

protected:
    void Update(float dt) override;

private:
    LeaderboardService* Service() const { return LeaderboardService::Installed(); }
};

}  // namespace pantrova
