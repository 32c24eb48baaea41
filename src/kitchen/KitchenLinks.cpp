#include "kitchen/KitchenLinks.h"

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace pantrova {
namespace {
KitchenLinks* gInstalled = nullptr;

void NotWired(const std::string& what) {
    Log::Warning("Kitchen: " + what + " is not wired yet");
}
}  // namespace

KitchenLinks& KitchenLinks::Get() {
    static UnwiredKitchenLinks defaults;
    return gInstalled ? *gInstalled : defaults;
}

void KitchenLinks::Install(KitchenLinks* links) {
    gInstalled = links;
}

const LevelCurrentData* UnwiredKitchenLinks::LevelData() {
    NotWired("JoinGameHelper.LevelData");
    return nullptr;
}
const MapConfigs* UnwiredKitchenLinks::CurrentMap() {
    NotWired("JoinGameHelper.MapConfigs");
    return nullptr;
}
int UnwiredKitchenLinks::IslandId() {
    NotWired("JoinGameHelper.IslandId");
    return -1;
}
int UnwiredKitchenLinks::MapId() {
    NotWired("JoinGameHelper.MapId");
    return -1;
}
int UnwiredKitchenLinks::Level() {
    NotWired("JoinGameHelper.Level");
    return -1;
}
void UnwiredKitchenLinks::FailLevel() {
    NotWired("JoinGameHelper.FailLevel");
}
void UnwiredKitchenLinks::CompleteLevel(const ScheduleLevel&) {
    NotWired("LevelDatas.CompleteLevel");
}
int UnwiredKitchenLinks::ProgressLevel() {
    NotWired("LevelDatas.Level");
    return -1;
}
bool UnwiredKitchenLinks::HasLevelData(int, int) {
    NotWired("LevelDatas.GetLevelData");
    return false;
}
int UnwiredKitchenLinks::LevelShowAds() {
    NotWired("UserSettingData.levelShowAds");
    return -1;
}
void UnwiredKitchenLinks::ShowAds(int) {
    NotWired("UserSettingData.ShowAds");
}
void UnwiredKitchenLinks::AddBooster(BoosterType, int64_t) {
    NotWired("UserProfile.AddBooster");
}
bool UnwiredKitchenLinks::UseBooster(BoosterType, int64_t) {
    NotWired("UserProfile.UserBooster");
    return false;
}
void UnwiredKitchenLinks::GiveUnlockedBooster(BoosterType, int64_t) {
    NotWired("UserDatas.AddBooster");
}
BoosterType UnwiredKitchenLinks::UnlockedBooster(const ScheduleLevel&) {
    NotWired("BoosterUnlockConfigs.IsUnlockBooster");
    return BoosterType::NONE;
}
void UnwiredKitchenLinks::CreateUsingBoosters(const std::vector<BoosterType>&) {
    NotWired("UsingBoosterManager.CreateUsingBoosters");
}
void UnwiredKitchenLinks::CreateUsingBooster(BoosterType) {
    NotWired("UsingBoosterManager.CreateUsingBooster");
}
const UpgradeProgressSource* UnwiredKitchenLinks::UpgradeProgress() {
    NotWired("UpgradeDatas");
    return nullptr;
}
void UnwiredKitchenLinks::SetUpgradeFoodData(int, int, const UpgradeConfig&, const std::vector<int32_t>&) {
    NotWired("UpgradeDatas.SetUpgradeFoodData");
}
void UnwiredKitchenLinks::DoAchievement(int, int) {
    NotWired("AchievementDatas.DoAchievemnt");
}
void UnwiredKitchenLinks::AchievementCombo(int) {
    NotWired("AchievementDatas.Combo");
}
const ComboConfigs* UnwiredKitchenLinks::Combos() {
    NotWired("GlobalsConfigs.combos");
    return nullptr;
}
std::string UnwiredKitchenLinks::GameTypeIcon(GameType) {
    return {};
}
std::string UnwiredKitchenLinks::PassTypeIcon(LevelPassType) {
    return {};
}
std::string UnwiredKitchenLinks::FailTypeIcon(LevelFailType) {
    return {};
}
bool UnwiredKitchenLinks::StartTutorial(const ScheduleLevel&) {
    return false;
}
bool UnwiredKitchenLinks::OpenDialog(const KitchenDialogRequest& request) {
    NotWired("GameManager.OnShowDialog(" + request.path + ")");
    return false;
}
void UnwiredKitchenLinks::PlaySound(const std::string& path) {
    if (auto* audio = Services::Get().audio) audio->PlayEffect(path);
}
void UnwiredKitchenLinks::PlayMusic(const std::string& path) {
    if (auto* audio = Services::Get().audio) audio->PlayMusic(path);
}
void UnwiredKitchenLinks::StopMusic(const std::string&) {
    if (auto* audio = Services::Get().audio) audio->StopMusic();
}
void UnwiredKitchenLinks::ShowInterstitial() {
    NotWired("AdsManager.ShowInterstitial");
}
void UnwiredKitchenLinks::LogLevelEvent(const std::string& parameter, int) {
    NotWired("RemoteServicesManager.LogEvent(LEVEL, " + parameter + ")");
}
void UnwiredKitchenLinks::PostScore(int) {
    NotWired("LeaderboardManager.PostScore");
}

}  // namespace pantrova
