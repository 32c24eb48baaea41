#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/leaderboard/LeaderboardService.h"

struct sqlite3;

namespace pantrova {

// The desktop's leaderboard: the local player signs in at once, and each player's best
// score is kept in a table of its own in the save database.
class LocalLeaderboard : public LeaderboardService {
public:
    struct PostedScore {
        std::string boardId;
        std::string playerId;
        int64_t score = 0;
        bool operator==(const PostedScore&) const = default;
    };

    // `dbPath` is the save database ("save.db" in the user's data folder); ":memory:" for tests.
    LocalLeaderboard(std::string dbPath, std::string playerId, std::string boardId = "level_progress");
    ~LocalLeaderboard() override;
    LocalLeaderboard(const LocalLeaderboard&) = delete;
    LocalLeaderboard& operator=(const LocalLeaderboard&) = delete;

    void Initialize(const LeaderboardClientConfig& config) override;
    void Activate() override { active_ = true; }
    bool IsAuthenticated() const override { return authenticated_; }
    void Authenticate(std::function<void(bool)> done) override;
    void SetLocalPlayerName(const std::string& nickname) override { nickname_ = nickname; }
    void ReportScore(int64_t score, const std::string& boardId, std::function<void(bool)> done) override;
    void ShowLeaderboardUI(const std::string& boardId) override;
    std::vector<LeaderboardEntry> LoadScores(const std::string& boardId, int limit) override;
    void Pump() override;
    std::string BoardId() const override { return boardId_; }

    bool IsOpen() const { return db_ != nullptr; }
    bool IsActive() const { return active_; }
    // Tests script a refused sign-in.
    void SetSignInAllowed(bool allowed) { signInAllowed_ = allowed; }
    // Every score reported, kept for tests.
    const std::vector<PostedScore>& PostedScores() const { return posted_; }
    int LeaderboardShownCount() const { return shownCount_; }
    // Called when the leaderboard screen is asked for (the game's screen opens it).
    std::function<void(const std::string& boardId)> onShowLeaderboard;

private:
    bool Open();
    bool Store(const std::string& boardId, int64_t score);

    std::string path_;
    std::string playerId_;
    std::string boardId_;
    std::string nickname_;
    sqlite3* db_ = nullptr;
    bool active_ = false;
    bool authenticated_ = false;
    bool signInAllowed_ = true;
    bool debugLog_ = false;
    int shownCount_ = 0;
    std::vector<PostedScore> posted_;
    std::vector<std::function<void()>> due_;
};

}  // namespace pantrova
