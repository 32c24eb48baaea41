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

// What the kitchen asks of the rest of the game, in four roles: the level entry, the wallet
// and progress, what is shown and heard beyond the kitchen, and what is recorded. The kitchen
// reaches them only through these seams, so a level runs headless in tests; a test fakes the
// roles it touches, and each call of a role left out does what a kitchen with nothing wired
// gets (no level, an empty wallet, nothing shown or recorded). The game installs its own.

// The level handed over by the level entry, the content it plays with, and leaving it.
class KitchenLevelEntry {
public:
    virtual ~KitchenLevelEntry() = default;
    virtual const LevelCurrentData* LevelData() { return nullptr; }
    virtual const MapConfigs* CurrentMap() { return nullptr; }
    virtual int IslandId() { return 0; }
    virtual int MapId() { return 0; }
    virtual int Level() { return 0; }  // the running level number being played
    virtual void FailLevel() {}
    // The kitchen table could not be built: true when the level was left for home, nothing
    // charged or recorded. Test kitchens that need no stations carry on without one.
    virtual bool LeaveUnplayable() { return false; }
    virtual const ComboConfigs* Combos() { return nullptr; }
};

// The player's wallet and progress: boosters, completed levels, upgrades, achievements and
// the level the last interstitial was shown at.
class KitchenWallet {
public:
    virtual ~KitchenWallet() = default;
    virtual void CompleteLevel(const ScheduleLevel&) {}
    virtual int ProgressLevel() { return -1; }
    virtual bool HasLevelData(int /*map*/, int /*level*/) { return false; }
    virtual int LevelShowAds() { return -1; }
    virtual void ShowAds(int /*progressLevel*/) {}

    virtual void AddBooster(BoosterType, int64_t) {}
    virtual bool UseBooster(BoosterType, int64_t) { return false; }
    virtual void GiveUnlockedBooster(BoosterType, int64_t) {}
    virtual BoosterType UnlockedBooster(const ScheduleLevel&) { return BoosterType::NONE; }

    virtual const UpgradeProgressSource* UpgradeProgress() { return nullptr; }
    virtual void SetUpgradeFoodData(int /*island*/, int /*map*/, const UpgradeConfig&,
                                    const std::vector<int32_t>& /*foodIds*/) {}
    virtual void DoAchievement(int /*id*/, int /*value*/) {}
    virtual void AchievementCombo(int /*comboCount*/) {}
};

// What the player sees and hears beyond the kitchen: dialogs, the booster bar, tutorials,
// the target icons, sound and music, interstitial ads.
class KitchenPresentation {
public:
    virtual ~KitchenPresentation() = default;
    // False when the dialog could not be opened (its actions are then not wired).
    virtual bool OpenDialog(const KitchenDialogRequest&) { return false; }
    virtual void CreateUsingBoosters(const std::vector<BoosterType>&) {}
    virtual void CreateUsingBooster(BoosterType) {}
    virtual bool StartTutorial(const ScheduleLevel&) { return false; }
    virtual std::string GameTypeIcon(GameType) { return {}; }
    virtual std::string PassTypeIcon(LevelPassType) { return {}; }
    virtual std::string FailTypeIcon(LevelFailType) { return {}; }
    virtual void PlaySound(const std::string&) {}
    virtual void PlayMusic(const std::string&) {}
    virtual void StopMusic(const std::string&) {}
    virtual void ShowInterstitial() {}
};

// What the game records of a level: the game manager's in-memory message log (besides the
// debug log), analytics and the leaderboard.
class KitchenTelemetry {
public:
    virtual ~KitchenTelemetry() = default;
    virtual void LogMessage(const std::string&) {}
    virtual void LogLevelEvent(const std::string& /*parameter*/, int /*levelLegion*/) {}
    virtual void PostScore(int /*levelLegion*/) {}
};

// The roles installed for the kitchen; borrowed, and a null one is left unwired.
struct KitchenLinks {
    KitchenLevelEntry* entry = nullptr;
    KitchenWallet* wallet = nullptr;
    KitchenPresentation* presentation = nullptr;
    KitchenTelemetry* telemetry = nullptr;

    static KitchenLevelEntry& Entry();
    static KitchenWallet& Wallet();
    static KitchenPresentation& Presentation();
    static KitchenTelemetry& Telemetry();
    // Replaces every role; KitchenLinks{} leaves the kitchen unwired.
    static void Install(const KitchenLinks& links);
};

}  // namespace pantrova
