/*
 * Runs LocalLeaderboard on real and in-memory databases and checks what it keeps and what it
 * reports. Answers to Authenticate and ReportScore are collected by calling Pump, so each test
 * pumps before it looks at them. The first test shares one database file with a
 * SqliteKeyValueStore and reopens both to show that neither harms the other's data.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/leaderboard/LocalLeaderboard.h"
#include "platform/store/SqliteKeyValueStore.h"

using namespace pantrova;

namespace {

void SignIn(LocalLeaderboard& board) {
    board.Authenticate({});
    board.Pump();
}

}  // namespace

TEST(LocalLeaderboard, KeepsEachPlayersBestScoreBesideTheSaveRecord) {
    auto folder = std::filesystem::temp_directory_path() / "pantrova-leaderboard-test";
    // Clears what an interrupted earlier run may have left, since an old score could change the
    // result.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "save.db").string();
    {
        SqliteKeyValueStore store(path);
        ASSERT_TRUE(store.IsOpen());
        store.SetText("USER_DATA", "{}");
        ASSERT_TRUE(store.Flush());

        LocalLeaderboard board(path, "me");
        ASSERT_TRUE(board.IsOpen());
        SignIn(board);
        // A nickname that would break a statement built from text.
        board.SetLocalPlayerName("Bob'); DROP TABLE kv;--");
        // The best score, 12, is neither first nor last, so keeping either of those would fail.
        for (int64_t score : {9, 4, 12, 7}) board.ReportScore(score, "levels", {});
        board.Pump();
    }
    SqliteKeyValueStore store(path);
    EXPECT_EQ(store.GetText("USER_DATA"), "{}");
    LocalLeaderboard board(path, "me");
    // Reading scores works here without signing in.
    auto best = board.LoadScores("levels", 10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0], (LeaderboardEntry{1, "me", "Bob'); DROP TABLE kv;--", 12}));
    EXPECT_TRUE(board.LoadScores("other", 10).empty());
    std::filesystem::remove_all(folder);
}

TEST(LocalLeaderboard, ReportsFailureWhenSignedOutOrWithoutItsFile) {
    LocalLeaderboard signedOut(":memory:", "me");
    // ok starts as true, so the callback itself has to report the failure.
    bool answered = false, ok = true;
    signedOut.ReportScore(5, "levels", [&](bool success) {
        answered = true;
        ok = success;
    });
    signedOut.Pump();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(signedOut.LoadScores("levels", 10).empty());

    LocalLeaderboard noFile("/nonexistent-folder/save.db", "me");
    EXPECT_FALSE(noFile.IsOpen());
    bool signedIn = true;
    noFile.Authenticate([&](bool success) { signedIn = success; });
    noFile.Pump();
    EXPECT_FALSE(signedIn);
}
