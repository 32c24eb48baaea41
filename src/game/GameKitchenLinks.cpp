/*
 * Forwards the kitchen's calls to the game's own singletons: the level entry, the player's
 * records, the config tables, the dialogs and the platform services. One object serves all four
 * link roles and keeps no data, so a call looks its target up afresh and follows whatever instance
 * exists at that moment. Lookups in records and config tables answer with a neutral value (-1,
 * false, NONE, null or an empty string) when their source is absent, while the level entry,
 * dialog, sound, ad and leaderboard calls rely on the manager nodes that GameStartup builds.
 */
#include "game/GameKitchenLinks.h"

#include "config/GameAssetConfigs.h"
#include "config/GlobalsConfigs.h"
#include "config/TutorialConfigs.h"
#include "data/AchievementDatas.h"
#include "data/LevelDatas.h"
#include "data/UpgradeDatas.h"
#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "data/UserSettingData.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "kitchen/boosters/UsingBoosterManager.h"
#include "platform/Engine.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/LogGameEvent.h"
#include "services/analytics/RemoteServicesManager.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/sound/SoundManager.h"

namespace pantrova {
namespace {
// Searches the current scene on every call instead of keeping a pointer, so a bar from a scene
// that has been left is not reused. Null means there is no engine or no bar, and both callers then
// do nothing.
UsingBoosterManager* BoosterBar() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->SceneRoot().GetComponentInChildren<UsingBoosterManager>(true) : nullptr;
}
}  // namespace

// The static is built on the first call and lives until the program exits, so the four role
// pointers stay valid. Calling again installs the same object.
void GameKitchenLinks::Install() {
    static GameKitchenLinks game;
    KitchenLinks::Install({&game, &game, &game, &game});
}

const LevelCurrentData* GameKitchenLinks::LevelData() {
    return JoinGameHelper::Instance()->LevelData();
}
// Hands out a plain pointer without ownership: the caller must not delete it, and relies on the
// record being held elsewhere.
const MapConfigs* GameKitchenLinks::CurrentMap() {
    return JoinGameHelper::Instance()->MapConfigsRecord().get();
}
int GameKitchenLinks::IslandId() {
    return JoinGameHelper::Instance()->IslandId();
}
int GameKitchenLinks::MapId() {
    return JoinGameHelper::Instance()->MapId();
}
int GameKitchenLinks::Level() {
    return JoinGameHelper::Instance()->Level();
}
void GameKitchenLinks::FailLevel() {
    JoinGameHelper::Instance()->FailLevel();
}

// The map id is reported before Clear and LeaveGame, while the entry still describes the level
// that could not be played.
bool GameKitchenLinks::LeaveUnplayable() {
    JoinGameHelper::ReportMissingKitchen(MapId());
    auto* join = JoinGameHelper::Instance();
    if (!join) return false;
    join->Clear();
    join->LeaveGame();
    return true;
}

void GameKitchenLinks::CompleteLevel(const ScheduleLevel& level) {
    if (auto* levels = LevelDatas::Instance()) levels->CompleteLevel(level);
}
// Answers -1 when there is no level record, so test for it before using the result as a level.
int GameKitchenLinks::ProgressLevel() {
    auto* levels = LevelDatas::Instance();
    return levels ? levels->Level() : -1;
}
// False covers both a missing record and a level without data on that map; the caller cannot tell
// them apart.
bool GameKitchenLinks::HasLevelData(int map, int level) {
    auto* levels = LevelDatas::Instance();
    return levels && levels->GetLevelData(map, level) != nullptr;
}
int GameKitchenLinks::LevelShowAds() {
    auto* settings = UserSettingData::Instance();
    return settings ? settings->levelShowAds : -1;
}
void GameKitchenLinks::ShowAds(int progressLevel) {
    if (auto* settings = UserSettingData::Instance()) settings->ShowAds(progressLevel);
}

void GameKitchenLinks::AddBooster(BoosterType type, int64_t value) {
    UserProfile::Instance().AddBooster(type, value);
}
bool GameKitchenLinks::UseBooster(BoosterType type, int64_t value) {
    return UserProfile::Instance().UserBooster(type, value);
}
// Adds to the user record directly, whereas AddBooster goes through UserProfile. Without a record
// the gift is dropped silently.
void GameKitchenLinks::GiveUnlockedBooster(BoosterType type, int64_t value) {
    if (auto* user = UserDatas::Instance()) user->AddBooster(type, value);
}
// IsUnlockBooster yields a booster type rather than a yes or no; NONE is the answer when the
// unlock table is not loaded.
BoosterType GameKitchenLinks::UnlockedBooster(const ScheduleLevel& level) {
    auto unlocks = BoosterUnlockConfigs::Instance();
    return unlocks ? unlocks->IsUnlockBooster(level) : BoosterType::NONE;
}
void GameKitchenLinks::CreateUsingBoosters(const std::vector<BoosterType>& boosters) {
    if (auto* bar = BoosterBar()) bar->CreateUsingBoosters(boosters);
}
void GameKitchenLinks::CreateUsingBooster(BoosterType booster) {
    if (auto* bar = BoosterBar()) bar->CreateUsingBooster(booster);
}

const UpgradeProgressSource* GameKitchenLinks::UpgradeProgress() {
    return UpgradeDatas::Instance();
}
// Only the upgrade's id is passed on; the rest of its config is not handed to the record.
void GameKitchenLinks::SetUpgradeFoodData(int island, int map, const UpgradeConfig& upgrade,
                                          const std::vector<int32_t>& foodIds) {
    if (auto* upgrades = UpgradeDatas::Instance())
        upgrades->SetUpgradeFoodData(island, map, upgrade.id, foodIds);
}
void GameKitchenLinks::DoAchievement(int id, int value) {
    if (auto* achievements = AchievementDatas::Instance()) achievements->DoAchievemnt(id, value);
}
void GameKitchenLinks::AchievementCombo(int comboCount) {
    if (auto* achievements = AchievementDatas::Instance()) achievements->Combo(comboCount);
}

const ComboConfigs* GameKitchenLinks::Combos() {
    // The global record is cached for the whole run, so the pointer stays valid.
    auto globals = GlobalsConfigs::Instance();
    return globals ? &globals->combos : nullptr;
}
// Either step can come up empty, the asset table or the entry for this type, and both give an
// empty string. The pass and fail icons below follow the same pattern.
std::string GameKitchenLinks::GameTypeIcon(GameType type) {
    auto icons = KitchenAssetCommon::Instance();
    const auto* entry = icons ? icons->GetGameLevelType(type) : nullptr;
    return entry ? entry->sprIcon : std::string();
}
std::string GameKitchenLinks::PassTypeIcon(LevelPassType type) {
    auto icons = KitchenAssetCommon::Instance();
    const auto* entry = icons ? icons->GetLevelPassType(type) : nullptr;
    return entry ? entry->sprIcon : std::string();
}
std::string GameKitchenLinks::FailTypeIcon(LevelFailType type) {
    auto icons = KitchenAssetCommon::Instance();
    const auto* entry = icons ? icons->GetLevelFailType(type) : nullptr;
    return entry ? entry->sprIcon : std::string();
}

void GameKitchenLinks::LogMessage(const std::string& message) {
    GameManager::Instance()->LogMessage(message);
}

// The result tells whether the level has a tutorial configured, not whether one was shown: with a
// config but no TutorialManager nothing starts, yet the answer is still true.
bool GameKitchenLinks::StartTutorial(const ScheduleLevel& level) {
    auto tutorials = TutorialConfigs::Instance();
    const TutorialConfig* config = tutorials ? tutorials->IsTutorial(level) : nullptr;
    if (!config) return false;
    if (TutorialManager::HasInstance()) TutorialManager::Instance()->StartKitchenTutorial(*config);
    return true;
}

bool GameKitchenLinks::OpenDialog(const KitchenDialogRequest& request) {
    return GameManager::Instance()->ShowDialog(request.path, request) != nullptr;
}

void GameKitchenLinks::PlaySound(const std::string& path) {
    SoundManager::Instance()->Play(path);
}
void GameKitchenLinks::PlayMusic(const std::string& path) {
    SoundManager::Instance()->PlayMusic(path);
}
void GameKitchenLinks::StopMusic(const std::string& path) {
    SoundManager::Instance()->StopMusic(path);
}
void GameKitchenLinks::ShowInterstitial() {
    AdsManager::Instance()->ShowInterstitial();
}
// Level events share the one event name LEVEL, so the parameter is what tells them apart.
void GameKitchenLinks::LogLevelEvent(const std::string& parameter, int levelLegion) {
    RemoteServicesManager::Instance()->LogEvent(LogGameEvent::LEVEL, parameter, levelLegion);
}
void GameKitchenLinks::PostScore(int levelLegion) {
    LeaderboardManager::Instance()->PostScore(levelLegion);
}

}  // namespace pantrova
