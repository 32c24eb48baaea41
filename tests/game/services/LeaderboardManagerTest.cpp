/*
 * Checks how the leaderboard manager treats scores and the rank button before, during and after
 * sign-in, using an in-memory board. Sign-in answers on a later frame, so a test calls the
 * manager, runs 0.1 s and then looks at the board. A score sent while signed out is lost, whereas
 * a request to show the board is kept in isShowLeaderboard until a sign-in succeeds.
 */
#include <gtest/gtest.h>

#include "game/services/ServicesFixture.h"
#include "platform/leaderboard/LocalLeaderboard.h"
#include "services/leaderboard/LeaderboardManager.h"

using namespace pantrova;
using namespace pantrova::testing;

namespace {

class LeaderboardManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LeaderboardService::Install(&board);
    }
    LeaderboardManager* Manager() {
        LeaderboardManager* manager = LeaderboardManager::Instance();
        // The nickname source is replaced before the board is loaded, so entries carry a fixed
        // name that the tests can compare.
        manager->nickname = [] { return std::string("Player_4321"); };
        manager->LoadleaderBoard();
        return manager;
    }
    LocalLeaderboard board{":memory:", "local-player"};
};

}  // namespace

TEST_F(LeaderboardManagerTest, AScoreIsPostedOnlyWhenSignedIn) {
    struct Case {
        const char* name;
        bool signInAllowed;
        bool posted;
    };
    const Case cases[] = {{"signed in", true, true}, {"sign-in refused", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        LocalLeaderboard fresh(":memory:", "local-player");
        LeaderboardService::Install(&fresh);
        fresh.SetSignInAllowed(c.signInAllowed);
        LeaderboardManager* manager = Manager();
        // This score is dropped, not queued: only 12 is found afterwards, and a queued 11 would
        // make two posted scores.
        manager->PostScore(11);  // before the sign-in answered
        manager->Login();
        Run(0.1f);
        manager->PostScore(12);
        Run(0.1f);
        EXPECT_EQ(manager->IsAuthenticated(), c.signInAllowed);
        EXPECT_EQ(fresh.PostedScores().size(), c.posted ? 1u : 0u);
        auto best = manager->BestScores();
        if (c.posted) {
            ASSERT_EQ(best.size(), 1u);
            EXPECT_EQ(best[0], (LeaderboardEntry{1, "local-player", "Player_4321", 12}));
        } else {
            EXPECT_TRUE(best.empty());
        }
        // The world and its manager go before fresh leaves scope at the end of the pass.
        engine.reset();
    }
}

TEST_F(LeaderboardManagerTest, TheRankButtonWhileSignedOutSignsInThenOpensTheBoard) {
    LeaderboardManager* manager = Manager();
    // Signed out, this call starts a sign-in by itself; no Login call is needed before the board
    // opens.
    manager->ShowLeaderBoard();
    EXPECT_EQ(board.LeaderboardShownCount(), 0);
    EXPECT_TRUE(manager->isShowLeaderboard);
    Run(0.1f);
    EXPECT_EQ(board.LeaderboardShownCount(), 1);
    EXPECT_FALSE(manager->isShowLeaderboard);
}

TEST_F(LeaderboardManagerTest, AFailedSignInKeepsTheRequestForTheNextOne) {
    board.SetSignInAllowed(false);
    LeaderboardManager* manager = Manager();
    manager->ShowLeaderBoard();
    Run(0.1f);
    EXPECT_EQ(board.LeaderboardShownCount(), 0);
    // The refusal leaves the flag set, so the later Login opens the board without a second
    // ShowLeaderBoard.
    EXPECT_TRUE(manager->isShowLeaderboard);
    board.SetSignInAllowed(true);
    manager->Login();
    Run(0.1f);
    EXPECT_EQ(board.LeaderboardShownCount(), 1);
}
