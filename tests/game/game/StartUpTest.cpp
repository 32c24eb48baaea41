#include <gtest/gtest.h>

#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/UserDatas.h"
#include "data/UserEnergyFreeTime.h"
#include "data/UserSettingData.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/LoadingManager.h"
#include "flow/MessageBox.h"
#include "flow/SceneName.h"
#include "kitchen/KitchenManager.h"
#include "platform/DesktopDevice.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/prefab/Prefab.h"
#include "services/bundle/AssetBundleHelper.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {

// The whole game from a cold start, headless, on the shipped content.
struct ColdStart : test::GameWorld {
    ColdStart() { Start(); }
};

}  // namespace

TEST(StartUp, AColdStartReachesHomeEntersALevelAndALossChargesOneEnergy) {
    ColdStart w;
    ASSERT_TRUE(w.ReachScene(SceneName::HOME));
    EXPECT_EQ(GameDataManager::Instance().LastLoadSource(), GameDataManager::LoadSource::NewPlayer);
    auto* join = JoinGameHelper::Instance();
    ASSERT_TRUE(join->MapConfigsRecord());
    EXPECT_EQ(join->MapConfigsRecord()->mapid, 5);
    ASSERT_TRUE(w.engine.StepUntil([] { return AssetBundleHelper::Instance()->IsSettled(); }, 600));
    EXPECT_TRUE(AssetBundleHelper::Instance()->IsOpen());

    // Entering 5011 with the preloaded record: four frame ends, then the scene change starts.
    join->JoinGame(join->MapConfigsRecord(), ScheduleLevel(1, 5, 1, 9, 1), 1, {});
    w.engine.StepFrames(3);
    EXPECT_FALSE(GameManager::Instance()->IsLoadingScene());
    w.engine.StepFrames(1);
    EXPECT_TRUE(GameManager::Instance()->IsLoadingScene());
    ASSERT_TRUE(w.ReachScene(SceneName::GAME));
    ASSERT_NE(join->LevelData(), nullptr);
    EXPECT_EQ(join->Level(), 1);  // the number on the button, whatever the schedule carried
    ASSERT_TRUE(join->LevelData()->level.has_value());
    EXPECT_EQ(join->LevelData()->level->levelId, 5011);
    EXPECT_TRUE(JoinGameHelper::IsLoadDone(*join->LevelData()));
    // The kitchen builds itself from the scene and starts the level.
    ASSERT_TRUE(w.engine.StepUntil(
        [] {
            return KitchenManager::HasInstance() && KitchenManager::Instance()->State() == GameState::PLAYING;
        },
        30));

    auto* wallet = UserDatas::Instance();
    ASSERT_EQ(wallet->Balance(BoosterType::FLASH), GameDefine::DEFAULT_MAX_LIVE);
    w.clock.Advance(100);
    join->FailLevel();
    EXPECT_EQ(wallet->Balance(BoosterType::FLASH), GameDefine::DEFAULT_MAX_LIVE - 1);
    EXPECT_EQ(UserEnergyFreeTime::Instance()->timeStartAdd, w.clock.NowFileTime());
    ASSERT_TRUE(w.ReachScene(SceneName::HOME));
    EXPECT_FALSE(join->IsCompleteLevel());
    EXPECT_NE(join->LevelData(), nullptr);  // kept after a loss until the next entry
}

TEST(StartUp, LosingChargesEnergyOnlyOutsideAFreePeriodAndOnlyWhenThereIsSome) {
    struct Case {
        int64_t energy;
        bool freePeriod;
        int64_t expected;
        bool clockRestarts;
    };
    for (const Case& c : {Case{5, false, 4, true}, Case{3, false, 2, false}, Case{0, false, 0, false},
                          Case{5, true, 5, false}}) {
        ColdStart w;
        ASSERT_TRUE(w.ReachScene(SceneName::HOME));
        auto* wallet = UserDatas::Instance();
        auto* energy = UserEnergyFreeTime::Instance();
        wallet->GetBoosterCommodity(BoosterType::FLASH)->Set(c.energy);
        if (c.freePeriod) energy->SetFreeEnergy(600.f);
        int64_t clockBefore = energy->timeStartAdd;
        w.clock.Advance(50);
        JoinGameHelper::Instance()->FailLevel();
        EXPECT_EQ(wallet->Balance(BoosterType::FLASH), c.expected) << c.energy << " free " << c.freePeriod;
        EXPECT_EQ(energy->timeStartAdd != clockBefore, c.clockRestarts)
            << c.energy << " free " << c.freePeriod;
    }
}

TEST(StartUp, JoiningALockedLevelIsRefusedWithItsMessage) {
    ColdStart w;
    ASSERT_TRUE(w.ReachScene(SceneName::HOME));
    Log::ClearRecent();
    JoinGameHelper::Instance()->Join(1, 5, 9, 9, -1, {});
    EXPECT_TRUE(Log::Contains("CHUA DU DIEU KIEN JOIN LEVEL NAY: MAP 5 LEVEL 9"));
    w.engine.StepFrames(10);
    EXPECT_FALSE(GameManager::Instance()->IsLoadingScene());
}

TEST(StartUp, AFirstStartSpeaksTheDevicesLanguageWhenTheGameHasIt) {
    for (auto [device, expected] : {std::pair{"de", LanguageType::de}, std::pair{"vi", LanguageType::vi},
                                    std::pair{"pt", LanguageType::en}, std::pair{"", LanguageType::en}}) {
        ColdStart w;
        DesktopDevice phone(::testing::TempDir());
        phone.SetPreferredLanguage(device);
        Services::Get().device = &phone;
        ASSERT_TRUE(w.ReachScene(SceneName::HOME));
        EXPECT_EQ(UserSettingData::Instance()->language, expected) << device;
        Services::Get().device = nullptr;
    }
}

TEST(StartUp, TheBackKeyAsksBeforeQuittingAtHomeAndPausesTheKitchen) {
    ColdStart w;
    ASSERT_TRUE(w.ReachScene(SceneName::HOME));
    auto* gm = GameManager::Instance();
    auto* box = MessageBox::Instance();
    // A first start is greeted by the daily reward: back closes that dialog before it asks anything.
    w.engine.StepFrames(30);
    ASSERT_NE(gm->TopDialog(), nullptr);
    ASSERT_TRUE(gm->OnBackAction());
    w.engine.StepFrames(30);
    EXPECT_FALSE(box->IsShown());
    EXPECT_EQ(gm->TopDialog(), nullptr);
    // Where the game cannot be left (a web page), back at home asks nothing.
    EXPECT_FALSE(gm->OnBackAction());
    w.engine.StepFrames(30);
    EXPECT_FALSE(box->IsShown());
    int quits = 0;
    GameManager::SetQuitHandler([&quits] { ++quits; });
    ASSERT_TRUE(gm->OnBackAction());
    w.engine.StepFrames(30);
    EXPECT_TRUE(box->IsShown());
    ASSERT_TRUE(gm->OnBackAction());  // a second back is the box's "no"
    w.engine.StepFrames(30);
    EXPECT_FALSE(box->IsShown());
    EXPECT_EQ(quits, 0);
    gm->OnBackAction();
    w.engine.StepFrames(30);
    box->OnClickYes();
    EXPECT_EQ(quits, 1);
    w.engine.StepFrames(30);

    auto* join = JoinGameHelper::Instance();
    ASSERT_TRUE(w.engine.StepUntil([] { return AssetBundleHelper::Instance()->IsSettled(); }, 600));
    // Level 3: the first two hold the back key while their tutorial waits for a tap.
    join->JoinGame(join->MapConfigsRecord(), ScheduleLevel(1, 5, 3, 9, 1), 1, {});
    ASSERT_TRUE(w.ReachScene(SceneName::GAME));
    ASSERT_TRUE(w.engine.StepUntil(
        [] {
            return KitchenManager::HasInstance() && KitchenManager::Instance()->State() == GameState::PLAYING;
        },
        30));
    ASSERT_TRUE(gm->OnBackAction());
    w.engine.StepFrames(2);
    EXPECT_EQ(KitchenManager::Instance()->State(), GameState::PAUSING);
    ASSERT_NE(gm->TopDialog(), nullptr);
    GameManager::SetQuitHandler(nullptr);
}

// The loading scene is already the fade's colour: the home screen takes taps and stands
// uncovered within half a second of frames at 60 fps, its short fade included.
TEST(StartUp, AColdStartShowsATappableHomeWithinHalfASecond) {
    ColdStart w;
    int tappable = -1, uncovered = -1;
    for (int frame = 1; frame <= 30 && uncovered < 0; ++frame) {
        w.engine.Step(1.f / 60.f);
        bool home =
            w.engine.ActiveSceneName() == SceneName::HOME && !GameManager::Instance()->IsLoadingScene();
        if (home && tappable < 0) tappable = frame;
        Node* cover = LoadingManager::Instance()->imgLoadingScene;
        if (home && cover && !cover->ActiveInHierarchy()) uncovered = frame;
    }
    EXPECT_GT(tappable, 0) << "the home screen was not tappable within 30 frames";
    EXPECT_GT(uncovered, 0) << "the home screen was still covered after 30 frames";
}
