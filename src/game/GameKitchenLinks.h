#pragma once
#include "kitchen/KitchenLinks.h"

namespace pantrova {

// The kitchen's links to the game: the level entry, the save record's sub-records, the dialog
// loader, the tutorial screens and the platform managers. Dialogs are opened through
// GameManager.OnShowDialog with the request as their data, so each end-of-level dialog reads
// its actions and values from it.
class GameKitchenLinks final : public KitchenLevelEntry,
                               public KitchenWallet,
                               public KitchenPresentation,
                               public KitchenTelemetry {
public:
    // Installs the one game instance in every role.
    static void Install();

    const LevelCurrentData* LevelData() override;
    const MapConfigs* CurrentMap() override;
    int IslandId() override;
    int MapId() override;
    int Level() override;
    void FailLevel() override;
    bool LeaveUnplayable() override;
    const ComboConfigs* Combos() override;

    void CompleteLevel(const ScheduleLevel& level) override;
    int ProgressLevel() override;
    bool HasLevelData(int map, int level) override;
    int LevelShowAds() override;
    void ShowAds(int progressLevel) override;
    void AddBooster(BoosterType type, int64_t value) override;
    bool UseBooster(BoosterType type, int64_t value) override;
    void GiveUnlockedBooster(BoosterType type, int64_t value) override;
    BoosterType UnlockedBooster(const ScheduleLevel& level) override;
    const UpgradeProgressSource* UpgradeProgress() override;
    void SetUpgradeFoodData(int island, int map, const UpgradeConfig& upgrade,
                            const std::vector<int32_t>& foodIds) override;
    void DoAchievement(int id, int value) override;
    void AchievementCombo(int comboCount) override;

    bool OpenDialog(const KitchenDialogRequest& request) override;
    void CreateUsingBoosters(const std::vector<BoosterType>& boosters) override;
    void CreateUsingBooster(BoosterType booster) override;
    bool StartTutorial(const ScheduleLevel& level) override;
    std::string GameTypeIcon(GameType type) override;
    std::string PassTypeIcon(LevelPassType type) override;
    std::string FailTypeIcon(LevelFailType type) override;
    void PlaySound(const std::string& path) override;
    void PlayMusic(const std::string& path) override;
    void StopMusic(const std::string& path) override;
    void ShowInterstitial() override;

    void LogMessage(const std::string& message) override;
    void LogLevelEvent(const std::string& parameter, int levelLegion) override;
    void PostScore(int levelLegion) override;
};

}  // namespace pantrova
