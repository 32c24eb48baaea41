/*
 * Drives the home buttons that carry a notification mark. The base class turns engine events into
 * hooks: OnEnable runs Init, and Update stores the frame time and runs CustomUpdate, where the
 * kinds poll their condition. OnNotifi is where the flag, the badge node and callbackOn are
 * brought in line, so kinds go through it instead of writing the node. MenuButton gathers the
 * badges under its menu and lights its own mark from theirs.
 */
#include "screens/home/ButtonNoti.h"

#include <algorithm>

#include "data/GameDefine.h"
#include "data/UserDatas.h"
#include "flow/GameManager.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayout.h"
#include "screens/daily/DailyRewardDialog.h"
#include "screens/home/MenuUI.h"
#include "screens/wheel/LuckySpinDialog.h"
#include "services/ads/AdsManager.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

namespace {
void PlayClick() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
}  // namespace

void ButtonNoti::Bind(PrefabBinder& b) {
    b.Field("panelNotification", panelNotification, false);
    b.Value("onNoti", onNoti);
    b.Operation("OnClick", [this] { OnClick(); });
}

void ButtonNoti::OnEnable() {
    Init();
}

void ButtonNoti::OnDisable() {
    OnClear();
}

void ButtonNoti::Update(float dt) {
    // Stored before the hook runs, because CustomUpdate takes no argument and RewardButton counts
    // time with it.
    deltaTime_ = dt;
    CustomUpdate();
}

void ButtonNoti::Init() {
    // Applies the flag as it stands, so a kind must set onNoti before calling this. A button
    // enabled while lit also runs callbackOn.
    OnNotifi(onNoti);
}

void ButtonNoti::OnClick() {
    PlayClick();
}

// Does not compare with the old value: each call with true runs callbackOn again, which is why the
// polling kinds check for a change first.
void ButtonNoti::OnNotifi(bool on) {
    onNoti = on;
    if (panelNotification) panelNotification->SetActive(on);
    if (on && callbackOn) callbackOn();
}

// --- DailyButton ---

namespace {
bool DailyToClaim() {
    UserDatas* user = UserDatas::Instance();
    // Without user data there is nothing to claim, so the mark stays off.
    return user && !user->dailyReward.IsReward();
}
bool FreeSpin() {
    UserDatas* user = UserDatas::Instance();
    return user && user->wheelLucky.isCanSpin();
}
}  // namespace

void DailyButton::Init() {
    onNoti = DailyToClaim();
    ButtonNoti::Init();
}

void DailyButton::CustomUpdate() {
    if (DailyToClaim() != onNoti) OnNotifi(!onNoti);
}

void DailyButton::OnClick() {
    if (auto* gm = GameManager::Instance()) gm->ShowDialog(DailyRewardDialog::kPath);
    PlayClick();
}

std::string DailyButton::Screen() const {
    return DailyRewardDialog::kPath;
}

// --- SpinButton ---

void SpinButton::Init() {
    onNoti = FreeSpin();
    ButtonNoti::Init();
}

void SpinButton::CustomUpdate() {
    if (FreeSpin() != onNoti) OnNotifi(!onNoti);
}

void SpinButton::OnClick() {
    PlayClick();
    if (auto* gm = GameManager::Instance()) gm->ShowDialog(LuckySpinDialog::kPath);
}

std::string SpinButton::Screen() const {
    return LuckySpinDialog::kPath;
}

// --- RankButton ---

void RankButton::OnClick() {
    PlayClick();
    auto* board = LeaderboardManager::Instance();
    if (!board) return;
    if (!board->IsAuthenticated()) board->Login();
    board->ShowLeaderBoard();
}

// --- RewardButton ---

void RewardButton::Bind(PrefabBinder& b) {
    ButtonNoti::Bind(b);
    b.Field("anim", anim, false);
}

void RewardButton::Init() {
    sinceCheck_ = 0.f;
    // Forces the next Check to apply the mark. Otherwise, with onNoti false and no video ready,
    // nothing would count as changed and the badge would keep the state the prefab gave it.
    checked_ = false;
    Check();
}

void RewardButton::CustomUpdate() {
    sinceCheck_ += deltaTime_;
    // With frames of 0.3 s the sum reaches 0.9 after three and 1.2 after four, so the fourth frame
    // checks and counting restarts from 0.
    if (sinceCheck_ < kRecheckSeconds) return;
    sinceCheck_ = 0.f;
    Check();
}

void RewardButton::Check() {
    auto* ads = AdsManager::HasInstance() ? AdsManager::Instance() : nullptr;
    bool ready = ads && ads->IsReward();
    if (ready != onNoti || !checked_) OnNotifi(ready);
    checked_ = true;
    Node* target = anim ? anim : &node();
    if (ready && !pulsing_) {
        // Remembers that the endless tween is running, so the check made every second does not
        // start another on top of it.
        pulsing_ = true;
        DoScale(target, 1.08f, 0.5f).SetEase(EaseType::InOutSine).SetLoops(-1, LoopType::Yoyo);
    } else if (!ready && pulsing_) {
        pulsing_ = false;
        DoKill(target);
        // A stopped pulse can leave the node anywhere between 1 and 1.08, so the scale is put back
        // by hand.
        target->localScale = {1.f, 1.f};
    }
}

void RewardButton::OnClick() {
    PlayClick();
    MenuUI::GrantByVideo({BoosterType::DIAMOND, GameDefine::DEFAULT_DIAMOND_WATCH_VIDEO});
}

// --- MenuButton ---

void MenuButton::Bind(PrefabBinder& b) {
    ButtonNoti::Bind(b);
    b.Field("menu", menu, false);
}

void MenuButton::Awake() {
    // The prefab's place is the open position. It has to be read before Init moves the panel to
    // kClosedX.
    if (menu) pos0 = menu->localPosition;
}

const std::vector<ButtonNoti*>& MenuButton::Buttons() const {
    // The kept pointers are reused only while both the menu and the tree version are unchanged,
    // since a tree change may have removed a button. buttonsFound_ covers the first call, when the
    // starting values could match by chance.
    if (!buttonsFound_ || buttonsOf_ != menu || buttonsVersion_ != Node::TreeVersion()) {
        buttons_.clear();
        if (menu) menu->GetComponentsInChildren<ButtonNoti>(buttons_, true);
        buttonsOf_ = menu;
        buttonsVersion_ = Node::TreeVersion();
        buttonsFound_ = true;
    }
    return buttons_;
}

bool MenuButton::HasEntries() const {
    if (!menu) return false;
    std::vector<Button*> buttons;
    menu->GetComponentsInChildren<Button>(buttons, false);
    return !buttons.empty();
}

void MenuButton::FitMenu() {
    auto* grid = menu ? menu->GetComponent<GridLayout>() : nullptr;
    if (!grid) return;
    int shown = 0;
    for (auto& ch : menu->Children())
        if (ch->ActiveSelf() && !ch->IsDestroyed()) ++shown;
    // Rounds up to whole rows: 5 entries in 2 columns give (5 + 2 - 1) / 2 = 3. Taking at least 1
    // column avoids dividing by zero.
    int rows = (shown + std::max(1, grid->columns) - 1) / std::max(1, grid->columns);
    // The spacing under each entry holds its label; the last label keeps the top's margin
    // from the panel's edge.
    menu->size.y = 2.f * grid->padding.y + static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y);
    grid->Layout();
}

bool MenuButton::AnyLit() const {
    for (ButtonNoti* b : Buttons())
        if (b->onNoti && b->node().ActiveSelf()) return true;
    return false;
}

void MenuButton::Init() {
    onNoti = AnyLit();
    ButtonNoti::Init();
    if (menu) {
        // Stops a slide still under way, which would otherwise move the panel again after it is
        // placed closed.
        DoKill(menu);
        menu->localPosition.x = kClosedX;
    }
    onMenu = false;
    // The badges keep this callback and may outlive the menu button, so it holds a reference that
    // gives null once the button is gone.
    ObjectRef<MenuButton> self(this);
    for (ButtonNoti* b : Buttons())
        b->SetCallbackOn([self] {
            if (auto* m = self.Get()) m->OnNotifi(true);
        });
}

// callbackOn only reports a badge switching on; this poll is what turns the menu's mark off when
// the last one goes dark.
void MenuButton::CustomUpdate() {
    bool lit = AnyLit();
    if (lit != onNoti) OnNotifi(lit);
}

void MenuButton::OnClick() {
    PlayClick();
    if (!menu) return;
    DoKill(menu);
    DoMoveX(menu, onMenu ? kClosedX : pos0.x, kSlideSeconds).SetEase(EaseType::OutSine);
    // Flips when the slide starts, not when it ends, so a tap in mid-slide sends the panel back
    // from where it is.
    onMenu = !onMenu;
}

}  // namespace pantrova
