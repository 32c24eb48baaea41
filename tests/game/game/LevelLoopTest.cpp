#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/MapConfigs.h"
#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/LevelDatas.h"
#include "data/SaveCodec.h"
#include "data/UserDatas.h"
#include "flow/GameManager.h"
#include "flow/SceneName.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/bot/KitchenBot.h"
#include "platform/Log.h"
#include "platform/widgets/Button.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {

// The whole game headless from a cold start, driven by taps on buttons as a player would
// make them, with the autoplay bot at the kitchen's stations.
struct PlayedGame : test::GameWorld {
    static constexpr float kStep = 1.f / 20.f;

    PlayedGame() { Start(); }

    bool Has(const std::string& operation) {
        return Button::FindActive(engine.WorldRoot(), operation) != nullptr;
    }
    bool Tap(const std::string& operation) {
        Node* n = Button::FindActive(engine.WorldRoot(), operation);
        if (n) engine.TapNode(n);
        return n != nullptr;
    }
    bool Until(const std::function<bool()>& condition, float seconds, KitchenBot* bot = nullptr) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (condition()) return true;
            if (bot) bot->Update();
            engine.Step(kStep);
        }
        return condition();
    }
    bool Playing() {
        return KitchenManager::HasInstance() && KitchenManager::Instance()->State() == GameState::PLAYING;
    }
    // Home, the first level's button, its play dialog and Play, until the kitchen plays.
    bool StartFirstLevel() {
        if (!Until([&] { return InScene(SceneName::HOME); }, 30.f)) return false;
        if (!engine.InjectTap("Scene/HomeScene/Map/Content/Island5/Panel/Levels/Level1")) return false;
        if (!Until([&] { return Has("OnClickPlay"); }, 3.f)) return false;
        engine.StepFrames(10, kStep);
        return Tap("OnClickPlay") && Until([&] { return InScene(SceneName::GAME) && Playing(); }, 30.f);
    }
    int64_t Balance(BoosterType type) { return UserDatas::Instance()->Balance(type); }
};

}  // namespace

TEST(LevelLoop, TheFirstLevelIsWonThroughItsDialogsAndRecordedOnce) {
    // A level played through is routine: the kitchen's progress lines are debug, never errors.
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    PlayedGame g;
    // As in a window: what the kitchen shows first mid-play is read while the level loads.
    g.resources.SetReadAhead(true);
    ASSERT_TRUE(g.StartFirstLevel());
    const LevelConfig level = *KitchenManager::Instance()->LevelData()->level;
    int64_t coins = g.Balance(BoosterType::COIN), diamonds = g.Balance(BoosterType::DIAMOND);
    int64_t keys = g.Balance(BoosterType::KEY), energy = g.Balance(BoosterType::FLASH);

    KitchenBot bot(g.engine, 11);
    // Every change a frame makes goes to the disk in one durable save at its end.
    int mostFlushesInAFrame = 0, winFrameFlushes = -1;
    size_t lookupsAfterASecond = 0, lookupsBeforeTheWin = 0;
    for (int i = 0; i < static_cast<int>(900.f / PlayedGame::kStep) && !g.Has("OnClickNext"); ++i) {
        if (i == static_cast<int>(1.f / PlayedGame::kStep)) lookupsAfterASecond = g.resources.Lookups();
        if (winFrameFlushes < 0) lookupsBeforeTheWin = g.resources.Lookups();
        bot.Update();
        int before = g.store.FlushCount();
        g.engine.Step(PlayedGame::kStep);
        int flushes = g.store.FlushCount() - before;
        mostFlushesInAFrame = std::max(mostFlushesInAFrame, flushes);
        if (winFrameFlushes < 0 && LevelDatas::Instance()->GetLevelData(5, 1)) {
            winFrameFlushes = flushes;
            // The win is on the disk by the end of its frame.
            EXPECT_EQ(g.store.FlushedText(GameDefine::USER_DATA),
                      SaveCodec::Write(*GameDataManager::Instance().Datas()));
        }
    }
    ASSERT_TRUE(g.Has("OnClickNext")) << "the win dialog never opened";
    // Cooking, smoke, serving and paying look nothing up on the disk mid-play.
    EXPECT_EQ(lookupsBeforeTheWin, lookupsAfterASecond);
    EXPECT_EQ(winFrameFlushes, 1);
    EXPECT_EQ(mostFlushesInAFrame, 1);
    int64_t earned = KitchenManager::Instance()->Rule()->GetPassLevelValue(LevelPassType::COIN);
    EXPECT_EQ(g.Balance(BoosterType::COIN), coins + earned);
    EXPECT_EQ(g.Balance(BoosterType::DIAMOND), diamonds + level.bonusDiamond);
    EXPECT_EQ(g.Balance(BoosterType::KEY), keys + level.unlockFragment);

    g.engine.StepFrames(20, PlayedGame::kStep);
    ASSERT_TRUE(g.Tap("OnClickNext"));
    ASSERT_TRUE(g.Until([&] { return g.InScene(SceneName::HOME); }, 30.f));
    g.engine.StepFrames(10, PlayedGame::kStep);
    LevelData* record = LevelDatas::Instance()->GetLevelData(5, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->states, 1);                             // one star
    EXPECT_EQ(g.Balance(BoosterType::COIN), coins + earned);  // paid once
    EXPECT_EQ(g.Balance(BoosterType::FLASH), energy);         // a win costs no energy
    EXPECT_EQ(LevelDatas::Instance()->GetStateByLevel(5, 1), 2);
    Log::RemoveSink(sink);
    EXPECT_TRUE(errors.empty()) << errors.size()
                                << " lines, first: " << (errors.empty() ? "" : errors.front());
}

TEST(LevelLoop, ALostLevelChargesOneEnergyOnTheWayHome) {
    PlayedGame g;
    ASSERT_TRUE(g.StartFirstLevel());
    int64_t energy = g.Balance(BoosterType::FLASH);
    // Nobody serves: the level runs out of customers and offers a second chance.
    auto lost = [&] { return g.Has("OnClickRetry"); };
    ASSERT_TRUE(g.Until([&] { return lost() || g.Has("OnClickOk"); }, 900.f));
    if (!lost()) {
        g.engine.StepFrames(10, PlayedGame::kStep);
        ASSERT_TRUE(g.Tap("ClickCloseDialog"));  // give the second chance up
        ASSERT_TRUE(g.Until(lost, 10.f));
    }
    g.engine.StepFrames(10, PlayedGame::kStep);
    ASSERT_TRUE(g.Tap("OnClickHome"));
    ASSERT_TRUE(g.Until([&] { return g.InScene(SceneName::HOME); }, 30.f));
    EXPECT_EQ(g.Balance(BoosterType::FLASH), energy - 1);
    EXPECT_EQ(LevelDatas::Instance()->GetLevelData(5, 1), nullptr);
}
