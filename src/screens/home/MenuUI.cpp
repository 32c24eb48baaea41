/*
 * Runs the home menu. When enabled it hides the buttons that lead nowhere, plays its entrance and
 * music, and shows the greeting dialogs once the home scene has arrived. Clicks reach the handlers
 * through the operation names given in Bind, and most of them go on through Open to the
 * GameManager. Entries pairs the same names with dialog paths so that missing dialogs can be found
 * before a tap; a new menu entry therefore needs its operation, its handler and its row there.
 */
#include "screens/home/MenuUI.h"

#include "data/AchievementDatas.h"
#include "data/GameDefine.h"
#include "data/LevelDatas.h"
#include "data/UserDatas.h"
#include "flow/GameManager.h"
#include "flow/HomeScene.h"
#include "platform/Device.h"
#include "platform/LoaderUtility.h"
#include "platform/Services.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Button.h"
#include "screens/home/ButtonNoti.h"
#include "screens/rewards/RewardVideo.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

namespace {
void PlayClick() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
}  // namespace

// An empty link stands for a platform without a store page: HideMissingScreens then hides the rate
// button, and OnClickRate opens nothing.
std::string MenuUI::RateLink() {
    Device* device = Services::Get().device;
    if (!device) return "";
    std::string platform = device->PlatformName();
    if (platform == "Android") return GameDefine::LINK_GOOGLE_PLAY;
    if (platform == "IPhonePlayer") return GameDefine::LINK_APPLE_STORE;
    return "";
}

// The names must match the operations in Bind letter for letter; a button whose operation has no
// row is not checked against a dialog here. OnClickRate has none because it opens a link.
const std::vector<MenuUI::Entry>& MenuUI::Entries() {
    static const std::vector<Entry> entries = {
        {"OnClickShop", kStorePath},         {"OnClickDaily", kDailyPath},
        {"OnClickWorld", kWorldPath},        {"OnClickSetting", kSettingPath},
        {"OnClickMisson", kAchievementPath}, {"OnClickProfile", kProfilePath},
        {"OnClickUpgrade", kUpgradePath},    {"OnClickSubscribe", kSubscribePath},
    };
    return entries;
}

void MenuUI::Bind(PrefabBinder& b) {
    b.Value("bgMusic", bgMusic);
    b.Operation("OnClickShop", [this] { OnClickShop(); });
    b.Operation("OnClickDaily", [this] { OnClickDaily(); });
    b.Operation("OnClickWorld", [this] { OnClickWorld(); });
    b.Operation("OnClickSetting", [this] { OnClickSetting(); });
    b.Operation("OnClickMisson", [this] { OnClickMisson(); });
    b.Operation("OnClickProfile", [this] { OnClickProfile(); });
    b.Operation("OnClickUpgrade", [this] { OnClickUpgrade(); });
    b.Operation("OnClickRate", [this] { OnClickRate(); });
    b.Operation("OnClickSubscribe", [this] { OnClickSubscribe(); });
}

bool MenuUI::HasScreen(const std::string& path) {
    Resources* resources = LoaderUtility::Instance().GetResources();
    // Dialog paths are kept without an extension, so it is added for the lookup. With no resources
    // at all, each screen counts as missing.
    return resources && resources->Exists(path + ".json");
}

void MenuUI::HideMissingScreens() {
    std::vector<Button*> buttons;
    node().GetComponentsInChildren<Button>(buttons, true);
    for (Button* button : buttons) {
        Node& n = button->node();
        // This only leads to switching a button off; one that is already hidden is not brought
        // back when its dialog exists.
        bool shown = true;
        for (const Entry& e : Entries())
            if (button->operation == e.operation) shown = HasScreen(e.dialog);
        if (button->operation == "OnClickRate") shown = !RateLink().empty();
        // Tested last, so a badge button that names its own dialog overrides the result found
        // through its operation.
        if (auto* noti = n.GetComponent<ButtonNoti>(); noti && !noti->Screen().empty())
            shown = HasScreen(noti->Screen());
        if (!shown) n.SetActive(false);
    }
    // Has to follow the loop above: HasEntries and FitMenu look at the entries still active, so
    // fitting earlier would leave room for buttons about to be hidden.
    std::vector<MenuButton*> menus;
    node().GetComponentsInChildren<MenuButton>(menus, true);
    for (MenuButton* m : menus) {
        if (m->HasEntries())
            m->FitMenu();
        else
            m->node().SetActive(false);
    }
}

void MenuUI::OnEnable() {
    HideMissingScreens();
    AnimationShow();
    if (!bgMusic.empty())
        if (auto* sound = SoundManager::Instance()) sound->PlayMusic(bgMusic);
    // The greeting dialogs wait until the home screen has finished arriving (a won level's
    // completion step comes first).
    auto* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (auto* home = gm ? dynamic_cast<HomeScene*>(gm->GetScene()) : nullptr) {
        // Arrival may be reported after this menu is destroyed, so the callback holds a reference
        // that can turn null instead of the bare pointer.
        ObjectRef<MenuUI> self(this);
        home->WhenArrived([self] {
            if (auto* menu = self.Get()) menu->ShowArrivalDialogs();
        });
    } else {
        ShowArrivalDialogs();
    }
}

void MenuUI::OnDisable() {
    if (!bgMusic.empty())
        if (auto* sound = SoundManager::Instance()) sound->StopMusic(bgMusic);
}

// Asks for the achievement dialog before the daily reward, and the two checks are independent, so
// one arrival can request both.
void MenuUI::ShowArrivalDialogs() {
    if (auto* achievements = AchievementDatas::Instance();
        achievements && HasScreen(kAchievementUnlockedPath)) {
        auto list = achievements->GetAchievementsIsShow();
        if (!list.empty()) ShowAchivementUnlocks(list);
    }
    if (UserDatas* user = UserDatas::Instance(); user && user->IsNewDay()) ShowDailyReward();
}

void MenuUI::ShowAchivementUnlocks(const std::vector<AchievementData*>& list) {
    if (auto* gm = GameManager::Instance()) gm->ShowDialog(kAchievementUnlockedPath, list);
}

void MenuUI::ShowDailyReward() {
    if (!HasScreen(kDailyPath)) return;
    if (auto* gm = GameManager::Instance()) gm->ShowDialog(kDailyPath);
}

void MenuUI::AnimationShow() {
    Node* menu = &node();
    // Ends a scale tween left by Hide or an earlier showing, so that two tweens do not pull the
    // same node to different sizes.
    DoKill(menu);
    menu->localScale = {kShowScale, kShowScale};
    DoScale(menu, 1.f, kShowSeconds).SetDelay(kShowDelay);
}

// Only scales the menu back to kShowScale; the node stays active, so OnDisable does not run from
// here and the music goes on.
void MenuUI::Hide() {
    Node* menu = &node();
    DoKill(menu);
    DoScale(menu, kShowScale, kShowSeconds);
}

void MenuUI::Open(const char* path) {
    if (auto* gm = GameManager::Instance()) gm->ShowDialog(path);
    PlayClick();
}

void MenuUI::OnClickShop() {
    Open(kStorePath);
}
void MenuUI::OnClickDaily() {
    Open(kDailyPath);
}
void MenuUI::OnClickWorld() {
    Open(kWorldPath);
}
void MenuUI::OnClickSetting() {
    Open(kSettingPath);
}
void MenuUI::OnClickMisson() {
    Open(kAchievementPath);
}
void MenuUI::OnClickProfile() {
    Open(kProfilePath);
}
void MenuUI::OnClickUpgrade() {
    // The restaurant the player is at, so its lines are the ones shown; the first one before
    // any progress. Upgrades are kept under the first island for every restaurant, as the
    // level buttons enter them.
    std::pair<int, int> where(GameDefine::IS_LAND, GameDefine::ID_MAP);
    // With Map() at 7 the pair ends in 7; at 0, or with no LevelDatas, it keeps ID_MAP. The island
    // is never changed.
    if (auto* levels = LevelDatas::Instance(); levels && levels->Map() > 0) where.second = levels->Map();
    if (auto* gm = GameManager::Instance()) gm->ShowDialog(kUpgradePath, where);
    PlayClick();
}
void MenuUI::OnClickSubscribe() {
    Open(kSubscribePath);
}

void MenuUI::OnClickRate() {
    std::string link = RateLink();
    if (!link.empty())
        if (Device* device = Services::Get().device) device->OpenUrl(link);
    PlayClick();
}

// Goes through this menu's own grant_, so it needs a live MenuUI, unlike GrantByVideo.
void MenuUI::RewardVideo(const BoosterCommodity& commodity, std::function<void(bool)> callback) {
    grant_.RewardVideo(commodity, std::move(callback));
}

// Callable without a menu instance, which is how RewardButton uses it.
void MenuUI::GrantByVideo(const BoosterCommodity& commodity, std::function<void(bool)> callback) {
    // The qualifier matters: inside this class a bare RewardVideo would find the member function
    // above.
    Rewards::RewardVideo(commodity, std::move(callback));
}

}  // namespace pantrova
