#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pantrova {

struct LeaderboardEntry {
    int rank = 0;  // 1 for the best
    std::string playerId;
    std::string nickname;
    int64_t score = 0;

    bool operator==(const LeaderboardEntry&) const = default;
};

struct LeaderboardClientConfig {
    bool debugLog = false;
};

// The platform's leaderboard service with sign-in. Answers arrive on the main thread, from
// Pump.
class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;
    virtual void Initialize(const LeaderboardClientConfig& config) = 0;
    // Makes it the platform's active social service.
    virtual void Activate() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    // The name shown beside the local player's scores.
    virtual void SetLocalPlayerName(const std::string& nickname) = 0;
    virtual void ReportScore(int64_t score, const std::string& boardId, std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboardUI(const std::string& boardId) = 0;
    // Each player's best score on the board, best first.
    virtual std::vector<LeaderboardEntry> LoadScores(const std::string& boardId, int limit) = 0;
    // The game's board, a setting of the service.
    virtual std::string BoardId() const = 0;
    virtual void Pump() {}

    // The service the application installed, or null. Borrowed.
    static LeaderboardService* Installed();
    static void Install(LeaderboardService* service);
};

}  // namespace pantrova
