#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/BoosterType.h"
#include "config/LevelTypes.h"
#include "config/ScheduleLevel.h"

namespace pantrova {

struct LevelCurrentData;
struct TutorialConfig;
struct MapConfigs;
struct ComboConfigs;
struct UpgradeConfig;
class UpgradeProgressSource;

// What an end-of-level or second-chance dialog is handed. The dialog calls the actions it has.
struct KitchenDialogRequest {
    std::string path;
    std::function<void()> onContinue;  // take the offer / continue the level
    std::function<void()> onGiveUp;    // give up / leave (the close action)
    std::function<void(const std::vector<BoosterType>&)> onContinueWithBoosters;  // pause dialog
    int64_t coin = 0;
    int64_t bonusCoin = 0;
    int64_t passCurrent = 0;
    LevelFailType failType = LevelFailType::NONE;
};

// Everything the kitchen asks of the rest of the game: the level handed over by the level
// entry, the player's progress and wallet, dialogs, sound, ads, analytics and the leaderboard.
// The kitchen reaches them only through this seam, so a level runs headless in tests with a
// recording implementation, and the game installs the one that calls the real managers.
class KitchenLinks {
public:
    virtual ~KitchenLinks() = default;

    // The level entry.
    virtual const LevelCurrentData* LevelData() = 0;
    virtual const MapConfigs* CurrentMap() = 0;
    virtual int IslandId() = 0;
    virtual int MapId() = 0;
    virtual int Level() = 0;  // the running level number being played
    virtual void FailLevel() = 0;
    // The kitchen table could not be built: true when the level was left for home, nothing
    // charged or recorded. Test kitchens that need no stations carry on without one.
    virtual bool LeaveUnplayable() { return false; }

    // Level progress.
    virtual void CompleteLevel(const ScheduleLevel& level) = 0;
    virtual int ProgressLevel() = 0;
    virtual bool HasLevelData(int map, int level) = 0;
    virtual int LevelShowAds() = 0;
    virtual void ShowAds(int progressLevel) = 0;

    // Wallet and boosters.
    virtual void AddBooster(BoosterType type, int64_t value) = 0;
    virtual bool UseBooster(BoosterType type, int64_t value) = 0;
    virtual void GiveUnlockedBooster(BoosterType type, int64_t value) = 0;
    virtual BoosterType UnlockedBooster(const ScheduleLevel& level) = 0;
    virtual void CreateUsingBoosters(const std::vector<BoosterType>& boosters) = 0;
    virtual void CreateUsingBooster(BoosterType booster) = 0;

    // Upgrades and achievements.
    virtual const UpgradeProgressSource* UpgradeProgress() = 0;
    virtual void SetUpgradeFoodData(int island, int map, const UpgradeConfig& upgrade,
                                    const std::vector<int32_t>& foodIds) = 0;
    virtual void DoAchievement(int id, int value) = 0;
    virtual void AchievementCombo(int comboCount) = 0;

    // Content the kitchen reads.
    virtual const ComboConfigs* Combos() = 0;
    virtual std::string GameTypeIcon(GameType type) = 0;
    virtual std::string PassTypeIcon(LevelPassType type) = 0;
    virtual std::string FailTypeIcon(LevelFailType type) = 0;

    // The game manager's in-memory message log (besides the debug log).
    virtual void LogMessage(const std::string& message) = 0;

    // Tutorials.
    virtual bool StartTutorial(const ScheduleLevel& level) = 0;

    // Dialogs: false when the dialog could not be opened (its actions are then not wired).
    virtual bool OpenDialog(const KitchenDialogRequest& request) = 0;

    // Sound, ads, analytics, leaderboard.
    virtual void PlaySound(const std::string& path) = 0;
    virtual void PlayMusic(const std::string& path) = 0;
    virtual void StopMusic(const std::string& path) = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LogLevelEvent(const std::string& parameter, int levelLegion) = 0;
    virtual void PostScore(int levelLegion) = 0;

    // The links in use: the installed ones, else the unwired defaults.
    static KitchenLinks& Get();
    // Borrowed; null restores the defaults.
    static void Install(KitchenLinks* links);
};

// The game's links: the level entry, the save record's sub-records, the dialog loader and the
// platform managers. Dialogs are opened through GameManager.OnShowDialog with the request as
// their data, so each end-of-level dialog reads its actions and values from it.
class GameKitchenLinks : public KitchenLinks {
public:
    const LevelCurrentData* LevelData() override;
    const MapConfigs* CurrentMap() override;
    int IslandId() override;
    int MapId() override;
    int Level() override;
    void FailLevel() override;
    bool LeaveUnplayable() override;
    void CompleteLevel(const ScheduleLevel& level) override;
    int ProgressLevel() override;
    bool HasLevelData(int map, int level) override;
    int LevelShowAds() override;
    void ShowAds(int progressLevel) override;
    void AddBooster(BoosterType type, int64_t value) override;
    bool UseBooster(BoosterType type, int64_t value) override;
    void GiveUnlockedBooster(BoosterType type, int64_t value) override;
    BoosterType UnlockedBooster(const ScheduleLevel& level) override;
    void CreateUsingBoosters(const std::vector<BoosterType>& boosters) override;
    void CreateUsingBooster(BoosterType booster) override;
    const UpgradeProgressSource* UpgradeProgress() override;
    void SetUpgradeFoodData(int island, int map, const UpgradeConfig& upgrade,
                            const std::vector<int32_t>& foodIds) override;
    void DoAchievement(int id, int value) override;
    void AchievementCombo(int comboCount) override;
    const ComboConfigs* Combos() override;
    std::string GameTypeIcon(GameType type) override;
    std::string PassTypeIcon(LevelPassType type) override;
    std::string FailTypeIcon(LevelFailType type) override;
    void LogMessage(const std::string& message) override;
    bool StartTutorial(const ScheduleLevel& level) override;
    // Runs a matching tutorial record (the tutorial screens install it; the kitchen does not
    // know them).
    static void SetTutorialStarter(std::function<void(const TutorialConfig&)> starter);
    bool OpenDialog(const KitchenDialogRequest& request) override;
    void PlaySound(const std::string& path) override;
    void PlayMusic(const std::string& path) override;
    void StopMusic(const std::string& path) override;
    void ShowInterstitial() override;
    void LogLevelEvent(const std::string& parameter, int levelLegion) override;
    void PostScore(int levelLegion) override;
};

}  // namespace pantrova
