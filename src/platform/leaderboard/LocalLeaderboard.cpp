/*
 * Keeps each player's best score per board in an SQLite table and answers sign-in and score
 * reports through callbacks. Authenticate and ReportScore only queue their work in due_; Pump runs
 * it in the order it was asked for. A report therefore succeeds if a successful sign-in was queued
 * before it, even in the same Pump. LoadScores reads the table at once and needs no sign-in. When
 * the database cannot be opened, db_ stays null and these calls fail or return nothing.
 */
#include "platform/leaderboard/LocalLeaderboard.h"

#include "platform/Log.h"
#include "platform/store/SqliteLibrary.h"

namespace pantrova {
namespace {

LeaderboardService* gInstalled = nullptr;

// The library is there whenever the board's database is open (Open checks it first).
const SqliteLibrary& Sql() {
    return SqliteLibrary::Get();
}

// Closes a statement on every path out.
struct Statement {
    // Finalizing null does nothing, so a statement whose prepare failed needs no special case.
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { Sql().finalize(stmt); }
};

}  // namespace

LeaderboardService* LeaderboardService::Installed() {
    return gInstalled;
}
void LeaderboardService::Install(LeaderboardService* service) {
    gInstalled = service;
}

LocalLeaderboard::LocalLeaderboard(std::string dbPath, std::string playerId, std::string boardId)
    : path_(std::move(dbPath)), playerId_(std::move(playerId)), boardId_(std::move(boardId)) {
    // SQLite may hand back a connection even when opening fails, and it still has to be closed.
    // The null then marks the board as unusable for the other methods.
    if (!Open() && db_) {
        Sql().close(db_);
        db_ = nullptr;
    }
}

LocalLeaderboard::~LocalLeaderboard() {
    if (db_) Sql().close(db_);
}

bool LocalLeaderboard::Open() {
    if (const std::string& missing = Sql().error; !missing.empty()) {
        Log::Error("leaderboard \"" + path_ + "\": " + missing);
        return false;
    }
    // NOMUTEX leaves out SQLite's own locking of the connection, so it must not be used by two
    // threads at once.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (Sql().open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        Log::Error("leaderboard \"" + path_ +
                   "\": cannot open the file: " + (db_ ? Sql().errmsg(db_) : "no memory"));
        return false;
    }
    // The save store holds the same file open: wait for it rather than fail.
    Sql().busy_timeout(db_, 250);
    const char* create =
        "CREATE TABLE IF NOT EXISTS leaderboard(board TEXT NOT NULL, player TEXT NOT NULL, nickname TEXT NOT "
        "NULL, "
        "score INTEGER NOT NULL, PRIMARY KEY(board, player))";
    // The table costs no sync of its own: made again if a crash loses it, and on a first start
    // the save's first flush syncs the disk with it.
    Sql().exec(db_, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    int made = Sql().exec(db_, create, nullptr, nullptr, nullptr);
    Sql().exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (made != SQLITE_OK) {
        Log::Error("leaderboard \"" + path_ + "\": cannot create its table: " + Sql().errmsg(db_));
        return false;
    }
    return true;
}

void LocalLeaderboard::Initialize(const LeaderboardClientConfig& config) {
    debugLog_ = config.debugLog;
}

// The conditions are tested when Pump runs the entry, not at the time of the call. A failed
// attempt does not undo an earlier sign-in.
void LocalLeaderboard::Authenticate(std::function<void(bool)> done) {
    due_.push_back([this, done = std::move(done)] {
        bool ok = signInAllowed_ && db_ != nullptr;
        if (ok) authenticated_ = true;
        if (debugLog_) Log::Debug(std::string("Local leaderboard: sign-in ") + (ok ? "succeeded" : "failed"));
        if (done) done(ok);
    });
}

// Inserts the row or updates the one with the same board and player. With 50 stored, a report of
// 30 keeps 50 but still takes the new nickname; a report of 80 replaces the score.
bool LocalLeaderboard::Store(const std::string& boardId, int64_t score) {
    if (!db_) return false;
    Statement s;
    const char* sql =
        "INSERT INTO leaderboard(board, player, nickname, score) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(board, player) DO UPDATE SET nickname = excluded.nickname, "
        "score = max(score, excluded.score)";
    if (Sql().prepare_v2(db_, sql, -1, &s.stmt, nullptr) != SQLITE_OK) {
        Log::Error(std::string("leaderboard: cannot prepare the score update: ") + Sql().errmsg(db_));
        return false;
    }
    Sql().bind_text(s.stmt, 1, boardId.c_str(), -1, SQLITE_TRANSIENT);
    Sql().bind_text(s.stmt, 2, playerId_.c_str(), -1, SQLITE_TRANSIENT);
    Sql().bind_text(s.stmt, 3, nickname_.c_str(), -1, SQLITE_TRANSIENT);
    Sql().bind_int64(s.stmt, 4, score);
    // The statement returns no rows, so DONE is the one good outcome.
    if (Sql().step(s.stmt) != SQLITE_DONE) {
        Log::Error(std::string("leaderboard: cannot store the score: ") + Sql().errmsg(db_));
        return false;
    }
    return true;
}

void LocalLeaderboard::ReportScore(int64_t score, const std::string& boardId,
                                   std::function<void(bool)> done) {
    // Recorded at the call, whether or not the score is later accepted.
    posted_.push_back({boardId, playerId_, score});
    due_.push_back([this, score, boardId, done = std::move(done)] {
        bool ok = authenticated_ && Store(boardId, score);
        if (done) done(ok);
    });
}

void LocalLeaderboard::ShowLeaderboardUI(const std::string& boardId) {
    ++shownCount_;
    if (onShowLeaderboard) onShowLeaderboard(boardId);
}

std::vector<LeaderboardEntry> LocalLeaderboard::LoadScores(const std::string& boardId, int limit) {
    std::vector<LeaderboardEntry> out;
    // The guard on `limit` matters: SQLite reads a negative LIMIT as no limit.
    if (!db_ || limit <= 0) return out;
    Statement s;
    const char* sql =
        "SELECT player, nickname, score FROM leaderboard WHERE board = ?1 ORDER BY score DESC, player ASC "
        "LIMIT ?2";
    if (Sql().prepare_v2(db_, sql, -1, &s.stmt, nullptr) != SQLITE_OK) {
        Log::Error(std::string("leaderboard: cannot prepare the score list: ") + Sql().errmsg(db_));
        return out;
    }
    Sql().bind_text(s.stmt, 1, boardId.c_str(), -1, SQLITE_TRANSIENT);
    Sql().bind_int(s.stmt, 2, limit);
    int rc;
    while ((rc = Sql().step(s.stmt)) == SQLITE_ROW) {
        LeaderboardEntry e;
        // Ranks follow the row order, so equal scores get different ones: 90, 70, 70 become 1, 2,
        // 3, the tie ordered by player id.
        e.rank = static_cast<int>(out.size()) + 1;
        // Columns count from 0, unlike the bound parameters. The text is copied because SQLite's
        // pointer does not outlast the next step.
        auto text = [&](int col) {
            const unsigned char* t = Sql().column_text(s.stmt, col);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        e.playerId = text(0);
        e.nickname = text(1);
        e.score = Sql().column_int64(s.stmt, 2);
        out.push_back(std::move(e));
    }
    // Rows read before an error are still returned.
    if (rc != SQLITE_DONE)
        Log::Error(std::string("leaderboard: cannot read the scores: ") + Sql().errmsg(db_));
    return out;
}

void LocalLeaderboard::Pump() {
    // The list is taken out first, so a callback may queue more work without disturbing the loop;
    // that work waits for the next Pump.
    auto due = std::move(due_);
    due_.clear();
    for (auto& fn : due) fn();
}

}  // namespace pantrova
