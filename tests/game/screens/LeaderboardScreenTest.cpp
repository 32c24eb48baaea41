/*
 * Taps the home scene's rank button and checks that the dialog it leads to lists a posted score
 * and the player's nickname. The score goes through LeaderboardManager, backed by local services
 * that are given a temporary folder, and the show callback opens the dialog. The services are
 * installed before the world starts, and the engine is cleared before they are uninstalled.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/UserDatas.h"
#include "flow/GameManager.h"
#include "flow/HomeScene.h"
#include "flow/SceneName.h"
#include "platform/leaderboard/LocalLeaderboard.h"
#include "platform/widgets/Text.h"
#include "screens/leaderboard/LeaderboardDialog.h"
#include "services/LocalServices.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "support/GameWorld.h"

using namespace pantrova;

TEST(LeaderboardScreen, TheHomeButtonShowsTheBestScoresWithTheNickname) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("pantrova-board-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The inner scope ends the world and the services before their folder is removed.
        test::GameWorld w;
        LocalServices local(LocalServiceSettings{}, folder.string(), "local");
        local.Install();
        local.Leaderboard().onShowLeaderboard = [](const std::string&) {
            GameManager::Instance()->ShowDialog(LeaderboardDialog::kPath);
        };
        w.Start();
        ASSERT_TRUE(w.ReachScene(SceneName::HOME));
        auto* board = LeaderboardManager::Instance();
        ASSERT_TRUE(w.engine.StepUntil([&] { return board->IsAuthenticated(); }, 120));
        board->PostScore(7);
        w.engine.StepFrames(5);

        ASSERT_TRUE(w.engine.InjectTap("Scene/HomeScene/HomeMenu/Right/Rank"));
        w.engine.StepFrames(20);
        auto* dialog = dynamic_cast<LeaderboardDialog*>(GameManager::Instance()->TopDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(dialog->txtScores->text.find("7"), std::string::npos);
        EXPECT_NE(dialog->txtNames->text.find(UserDatas::Instance()->info.nickname), std::string::npos);
        EXPECT_FALSE(dialog->txtEmpty->GetNode()->ActiveSelf());
        w.engine.Clear();  // the managers go before the services they hold on to
        local.Uninstall();
    }
    std::filesystem::remove_all(folder);
}
