#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "flow/GameManager.h"
#include "flow/GameStartup.h"
#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/boosters/IBooster.h"
#include "kitchen/boosters/OneLockBoosterItem.h"
#include "platform/Log.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/LocalAdService.h"
#include "platform/ads/LocalDisplayAdSdk.h"
#include "platform/ads/LocalMediationAdSdk.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/CompleteLevelDialog.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/dialogs/FailLevelDialog.h"
#include "screens/dialogs/FailMissionDialog.h"
#include "screens/dialogs/MoreCustomersOrTimeDialog.h"
#include "screens/dialogs/MoreEnergyDialog.h"
#include "screens/dialogs/PauseGameDialog.h"
#include "screens/dialogs/PlayLevelDialog.h"
#include "services/ads/AdIds.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {

// The game from a cold start on the shipped content, stopped on the home scene, with the
// local ad service answering rewarded videos as `adOutcome` says.
struct DialogWorld : test::GameWorld {
    explicit DialogWorld(const std::string& adOutcome = "watched") {
        LocalAdSettings settings;
        settings.loadSeconds = 0.1f;
        settings.videoSeconds = 1.f;
        settings.outcome = adOutcome;
        ads.SetSettings(settings);
        AdNetworks::Get() = {&display, &mediation};
        AdsConfig ids;
        ids.appid = "app";
        ids.banner = "banner";
        ids.instertitial = "interstitial";
        ids.rewardVideo = "video";
        AdIds::Get().displayNet = [ids] { return std::optional<AdsConfig>(ids); };
        AdIds::Get().videoNet = [ids] { return std::optional<AdsConfig>(ids); };
        GameStartup::RegisterGameTypes();
        GameStartup::RegisterScenes(engine);
        GameStartup::BuildManagers(engine);
        engine.LoadSceneAsync(SceneName::LOADING);
        reachedHome = ReachScene(SceneName::HOME);
    }
    ~DialogWorld() {
        engine.Clear();
        AdNetworks::Get() = {};
        AdIds::Get().Reset();
    }
    bool ReachScene(const char* name, int maxFrames = 1200) {
        return engine.StepUntil(
            [&] { return engine.ActiveSceneName() == name && !GameManager::Instance()->IsLoadingScene(); },
            maxFrames);
    }
    template <class T>
    T* Show(const std::string& path, std::any data = {}) {
        T* dialog = GameManager::Instance()->OnShowDialog<T>(path, std::move(data));
        engine.StepFrames(20);  // past the open animation
        return dialog;
    }
    // A tap on a button of an open dialog, by its path below the dialog's root.
    bool Tap(BaseDialog* dialog, const std::string& path) {
        Node* n = dialog ? dialog->node().Find(path) : nullptr;
        if (!n || !n->ActiveInHierarchy()) return false;
        engine.TapNode(n);
        return true;
    }
    int64_t Balance(BoosterType type) { return UserDatas::Instance()->Balance(type); }
    void SetBalance(BoosterType type, int64_t value) {
        int64_t now = Balance(type);
        if (value > now) UserProfile::Instance().AddBooster(type, value - now);
        if (value < now) UserProfile::Instance().UserBooster(type, now - value);
    }

    LocalAdService ads;
    LocalDisplayAdSdk display{ads};
    LocalMediationAdSdk mediation{ads};
    bool reachedHome = false;
};

const ScheduleLevel kFirstLevel(1, 5, 1, 1, 1);

// A level being played, as the level entry leaves it, with the given record values.
void EnterLevelRecord(int bonusDiamond, LevelFailType failType = LevelFailType::NONE) {
    auto* join = JoinGameHelper::Instance();
    join->currentLevel = std::make_unique<LevelCurrentData>();
    join->currentLevel->current = kFirstLevel;
    LevelConfig level;
    level.levelId = 5011;
    level.mapId = 5;
    level.bonusDiamond = bonusDiamond;
    level.levelFailType = failType;
    level.levelPassType = LevelPassType::COIN;
    level.levelPassValue = 100;
    join->currentLevel->level = level;
}

}  // namespace

TEST(LevelDialogs, EveryDialogPathOpensItsOwnClassOnTheCurrentScene) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto* gm = GameManager::Instance();
    struct Case {
        const char* path;
        bool (*isRight)(BaseDialog*);
    };
    const Case cases[] = {
        {DialogCommon::kPlayLevelPath, [](BaseDialog* d) { return dynamic_cast<PlayLevelDialog*>(d) != nullptr; }},
        {DialogCommon::kCompleteLevelPath,
         [](BaseDialog* d) { return dynamic_cast<CompleteLevelDialog*>(d) != nullptr; }},
        {DialogCommon::kFailLevelPath, [](BaseDialog* d) { return dynamic_cast<FailLevelDialog*>(d) != nullptr; }},
        {DialogCommon::kFailMissionPath,
         [](BaseDialog* d) { return dynamic_cast<FailMissionDialog*>(d) != nullptr; }},
        {DialogCommon::kMoreCustomerPath,
         [](BaseDialog* d) { return dynamic_cast<MoreCustomersOrTimeDialog*>(d) != nullptr; }},
        {DialogCommon::kMoreTimePath,
         [](BaseDialog* d) { return dynamic_cast<MoreCustomersOrTimeDialog*>(d) != nullptr; }},
        {DialogCommon::kPauseGamePath, [](BaseDialog* d) { return dynamic_cast<PauseGameDialog*>(d) != nullptr; }},
        {DialogCommon::kExitLevelPath, [](BaseDialog* d) { return dynamic_cast<ExitLevelDialog*>(d) != nullptr; }},
        {DialogCommon::kMoreEnergyPath,
         [](BaseDialog* d) { return dynamic_cast<MoreEnergyDialog*>(d) != nullptr; }},
    };
    for (const Case& c : cases) {
        Log::ClearRecent();
        BaseDialog* d = gm->ShowDialog(c.path);
        ASSERT_NE(d, nullptr) << c.path;
        EXPECT_TRUE(c.isRight(d)) << c.path;
        EXPECT_FALSE(Log::Contains("CAN NOT LOAD")) << c.path;
    }
}
