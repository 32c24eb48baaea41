/*
 * Brings the game up in one routine, begun by OnParseData, and then opens the home scene. The save
 * record comes first because the language and the sound switches are applied from it. Waiting for
 * the end of a frame between steps spreads the work out while the busy panel is up. Managers that
 * do not exist are skipped, so a missing one does not stop the start-up.
 */
#include "flow/LoadingScene.h"

#include "config/LanguageConfigs.h"
#include "data/GameDataManager.h"
#include "data/UserSettingData.h"
#include "flow/AccessibilitySettings.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/LoadingManager.h"
#include "flow/SceneName.h"
#include "services/bundle/AssetBundleHelper.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/localization/LanguageManager.h"
#include "services/network/NetworkHelper.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

void LoadingScene::OnParseData() {
    BaseScene::OnParseData();
    StartRoutine(OnLoadData());
}

Routine LoadingScene::OnLoadData() {
    if (auto* loading = LoadingManager::Instance()) loading->ShowLoading(true);
    co_await EndOfFrame();
    auto& data = GameDataManager::Instance();
    // The record's open-game step hands the stored language over.
    int token = data.onApplyLanguage.Add([](LanguageType type) {
        if (auto* lang = LanguageManager::Instance()) lang->SetLanguage(type);
    });
    co_await data.OnLoadData();
    data.onApplyLanguage.Remove(token);
    // The switches are read only now, because the stored values are there once the record has
    // loaded.
    if (auto* setting = UserSettingData::Instance())
        if (auto* sound = SoundManager::Instance())
            sound->ApplyStoredSwitches(setting->isMusic, setting->isSound);
    ApplyAccessibilitySettings();
    co_await EndOfFrame();
    if (auto* network = NetworkHelper::Instance()) network->OpenGame();
    co_await EndOfFrame();
    // Leaves the record of restaurant 5 in the helper's mapConfigs, without which its IsFlag would
    // answer false.
    if (auto* join = JoinGameHelper::Instance()) co_await join->OnLoadData(5);
    co_await EndOfFrame();
    LanguageConfigs::Instance();  // the tables load once and stay
    co_await EndOfFrame();
    co_await EndOfFrame();
    auto* leaderboard = LeaderboardManager::Instance();
    if (leaderboard) leaderboard->LoadleaderBoard();
    co_await EndOfFrame();
    if (leaderboard) leaderboard->Login();
    // No level may be entered before the kitchen tables are open (or known to be missing).
    co_await WaitUntil(
        [] { return !AssetBundleHelper::HasInstance() || AssetBundleHelper::Instance()->IsSettled(); });
    // The wait above ends at once when there is no AssetBundleHelper; HasKitchen then refuses
    // every level.
    LoadingComplete();
}

void LoadingScene::LoadingComplete() {
    if (auto* gm = GameManager::Instance()) gm->OnLoadScene(SceneName::HOME);
}

}  // namespace pantrova
