#pragma once
#include <functional>
#include <string>
#include <vector>

#include "config/BoosterCommodity.h"
#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"
#include "services/ads/RewardVideoGrant.h"

namespace pantrova {

struct AchievementData;

// The home screen's menu: the buttons that open the meta-game screens, the dialogs that greet
// the player on arrival (achievement notice, daily reward), the home music and the
// reward-by-video grant.
//
// A menu entry is one button node in the menu's prefab ("GUI/Home/HomeMenu") naming one of the
// operations below, or carrying a ButtonNoti kind. An entry whose screen the game does not ship
// is hidden, so a screen's button appears the day its dialog lands.
class MenuUI : public Singleton<MenuUI>, public Bindable {
public:
    static constexpr const char* kStorePath = "GUI/Dialogs/Store/StoreDialog";
    static constexpr const char* kDailyPath = "GUI/Dialogs/DailyReward/DailyRewardDialog";
    static constexpr const char* kWorldPath = "GUI/Dialogs/ChooseTheWorld/ChooseTheWorldDialog";
    static constexpr const char* kSettingPath = "GUI/Dialogs/Setting/SettingDialog";
    static constexpr const char* kAchievementPath = "GUI/Dialogs/Achievement/AchievementDialog";
    static constexpr const char* kAchievementUnlockedPath =
        "GUI/Dialogs/Achievement/AchievementUnlockedDialog";
    static constexpr const char* kProfilePath = "GUI/Dialogs/Profiles/EditProfileDialog";
    static constexpr const char* kUpgradePath = "GUI/Dialogs/Upgrade/UpgradeDialog";
    static constexpr const char* kSubscribePath = "GUI/Dialogs/Subscribe/SubscribeDialog";
    static constexpr float kShowScale = 1.5f;
    static constexpr float kShowDelay = 0.1f;
    static constexpr float kShowSeconds = 0.2f;

    // An operation a menu button may name, and the dialog it opens.
    struct Entry {
        const char* operation;
        const char* dialog;
    };
    static const std::vector<Entry>& Entries();

    std::string bgMusic;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickShop();
    void OnClickDaily();
    void OnClickWorld();
    void OnClickSetting();
    void OnClickMisson();
    void OnClickProfile();
    void OnClickUpgrade();
    void OnClickRate();
    void OnClickSubscribe();

    void RewardVideo(const BoosterCommodity& commodity, std::function<void(bool)> callback = {});
    const BoosterCommodity& rewardCollect() const { return grant_.rewardCollect; }
    // The grant of the shown home menu, or the run-long one without it.
    static void GrantByVideo(const BoosterCommodity& commodity, std::function<void(bool)> callback = {});

    void AnimationShow();
    void Hide();
    void ShowAchivementUnlocks(const std::vector<AchievementData*>& list);
    void ShowDailyReward();
    // The arrival checks, in order: pending achievement notices, then the daily reward on a
    // new day (or while today's is unclaimed).
    void ShowArrivalDialogs();
    // Hides every entry whose screen is missing, and a side menu left without entries.
    void HideMissingScreens();

    // Whether the game ships the dialog at `path`.
    static bool HasScreen(const std::string& path);
    // The game's page in this platform's app store; empty where the game has none.
    static std::string RateLink();

private:
    void Open(const char* path);
    RewardVideoGrant grant_;
    int arrivalToken_ = 0;
};

}  // namespace pantrova
