/*
 * Runs one wheel turn at a time: a click leads to Spin either directly, when the user's wheel data
 * allows a free one, or after a message box and a watched video. Spin draws the slot, credits and
 * saves the prize, then hands the slot to the circle, whose stop callback runs CompleteSpin to
 * open the reward dialog. Between those two, reward points into rewards, so that vector must not
 * be resized during a turn.
 */
#include "screens/wheel/LuckySpinDialog.h"

#include <algorithm>
#include <numeric>

#include "data/GameDataManager.h"
#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "flow/GameManager.h"
#include "flow/GameUtils.h"
#include "flow/MessageBox.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/home/TopMenuUI.h"
#include "screens/wheel/LuckySpinReward.h"
#include "screens/wheel/WheelCircle.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/LogGameEvent.h"
#include "services/analytics/RemoteServicesManager.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

namespace {
void LogSpin(const char* parameter) {
    if (auto* remote = RemoteServicesManager::Instance())
        remote->LogEvent(LogGameEvent::WHEEL_SPIN, parameter);
}
}  // namespace

void LuckySpinDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Value("rewards", rewards);
    b.Field("circle", circle);
    b.Field("slots", slots, false);
    b.Field("tranFree", tranFree, false);
    b.Field("tranVideo", tranVideo, false);
    b.Operation("ClickSpin", [this] { ClickSpin(); });
}

void LuckySpinDialog::Awake() {
    BaseDialog::Awake();
    float sum = 0.f;
    for (const LuckyReward& r : rewards) sum += r.rate > 0.f ? r.rate : 0.f;
    // A wrong prize count or a table with no positive rate is logged, and the dialog still opens.
    if (rewards.size() != kSlots || !(sum > 0.f))
        Log::Error("LuckySpinDialog: the wheel needs " + std::to_string(kSlots) +
                   " prizes with positive rates, it has " + std::to_string(rewards.size()));
    ShowSlots();
}

void LuckySpinDialog::ShowSlots() {
    if (!slots) return;
    // Stops at the shorter of the two lists, so spare slot views keep their prefab content and
    // spare prizes get no view.
    for (size_t i = 0; i < slots->ChildCount() && i < rewards.size(); ++i) {
        Node* slot = slots->Child(i);
        if (Node* icon = slot->Find("Icon"))
            if (auto* img = icon->GetComponent<Image>()) img->picture = rewards[i].sprIcon;
        if (Node* amount = slot->Find("Amount"))
            if (auto* txt = amount->GetComponent<Text>())
                txt->text = GameUtils::FormatMoneyDot(rewards[i].booster.value, ".");
    }
}

void LuckySpinDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    // A game left open over midnight gets its new free spin here.
    if (auto* wheel = UserWheelLucky::Instance()) wheel->ResetSpinOnNewDay();
    ShowSpinKind();
}

// Asked again each frame, so the marks follow the wheel data without Spin having to refresh them.
void LuckySpinDialog::Update(float) {
    ShowSpinKind();
}

// Without wheel data free is false, and the video mark is the one shown.
void LuckySpinDialog::ShowSpinKind() {
    auto* wheel = UserWheelLucky::Instance();
    bool free = wheel && wheel->isCanSpin();
    if (tranFree) tranFree->SetActive(free);
    if (tranVideo) tranVideo->SetActive(!free);
}

bool LuckySpinDialog::IsSpinning() const {
    return circle && circle->IsSpinning();
}

void LuckySpinDialog::ClickCloseDialog() {
    // Neither the close button nor the back key leave a turning wheel.
    if (IsSpinning()) return;
    BaseDialog::ClickCloseDialog();
}

void LuckySpinDialog::ClickSpin() {
    if (IsSpinning()) return;
    auto* wheel = UserWheelLucky::Instance();
    if (!wheel) return;
    if (wheel->isCanSpin()) {
        Spin();
        DialogCommon::PlayClick();
        return;
    }
    // The video's answer comes after this call has returned, when the dialog may be gone. The
    // callback therefore holds an ObjectRef and gives up when it yields null.
    ObjectRef<LuckySpinDialog> self(this);
    auto* box = MessageBox::Instance();
    if (!box) return;
    box->ShowMessageBox(DialogCommon::Text("Free Spin"), DialogCommon::Text("Wheel_Watch_Video_Spin"))
        ->SetEvent(
            [self] {
                auto* ads = AdsManager::Instance();
                if (!ads) return;
                ads->ShowVideoReward([self](bool watched) {
                    auto* dialog = self.Get();
                    // IsSpinning is asked again because a turn may have begun since the click, and
                    // a second Spin would replace its prize.
                    if (!watched || !dialog || dialog->IsSpinning()) return;
                    dialog->Spin();
                    LogSpin(LogParameterEvent::WHEEL_SPIN_WATCH_VIDEO);
                });
            },
            [] {});
}

// Sorts the prizes by falling rate and walks the running total until it reaches r. With rates 50,
// 30 and 20 and r = 60, the total goes from 50 to 80 and the second prize is taken; r = 50 still
// belongs to the first. A negative r asks for a random value.
const LuckyReward* LuckySpinDialog::Reward(int& index, float r) const {
    index = -1;
    if (rewards.empty()) return nullptr;
    std::vector<const LuckyReward*> sorted;
    for (const LuckyReward& reward : rewards) sorted.push_back(&reward);
    // The stable sort keeps prizes of equal rate in slot order, so a given r picks the same slot
    // each time.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->rate > b->rate; });
    float sum = 0.f;
    for (auto* reward : sorted) sum += reward->rate;
    if (r < 0.f) r = Engine::Get().Rng().Range(0.f, sum);
    size_t at = 0;
    float running = sorted[0]->rate;
    while (r - running > 0.f) {
        // Reached when r lies above the total of the rates; index is then still -1.
        if (++at >= sorted.size()) return nullptr;
        running += sorted[at]->rate;
    }
    // The sorted list holds pointers into rewards, so subtracting the vector's start gives the
    // slot on the wheel, not the sorted position.
    index = static_cast<int>(sorted[at] - rewards.data());
    return sorted[at];
}

void LuckySpinDialog::Spin() {
    int index = -1;
    const LuckyReward* drawn = Reward(index);
    // Nothing has been changed yet, so a failed draw uses up no spin and credits no prize.
    if (index < 0 || !drawn) return;
    reward = drawn;
    auto* wheel = UserWheelLucky::Instance();
    if (wheel) wheel->Spin();
    // Credited now, with the spin, in one immediate save: a kill, a scene change or the back
    // key during the turn keeps both.
    if (!UserProfile::Instance().AddBooster(drawn->booster))
        Log::Error("Wheel prize not credited: the wallet refused it");
    GameDataManager::Instance().SaveData(true);
    // The counters show the prize when the wheel has stopped on it.
    ReleaseHeld();
    held = drawn->booster;
    TopMenuUI::HoldReward(held);
    if (circle) circle->OnSpin(index, kSlots, -1, [this] { CompleteSpin(); });
    DisableButton(false);
    if (auto* sound = SoundManager::Instance()) sound->PlayLoop(kSpinSound, -1);
}

void LuckySpinDialog::CompleteSpin() {
    DisableButton(true);
    StopSpinSound();
    // Done before the check on reward, so the top bar is released even when there is no prize to
    // show.
    ReleaseHeld();
    if (!reward) return;
    Log::Info("Wheel prize: booster " + std::to_string(static_cast<int>(reward->booster.type)) + " x " +
              std::to_string(reward->booster.value));
    if (auto* gm = GameManager::Instance())
        if (auto* shown = gm->OnShowDialog<LuckySpinReward>(kRewardPath)) {
            shown->ParseData(*reward);
            // The minimum is taken in 64 bits before the cast, so a prize of 5,000,000,000 is
            // capped at kMaxFlyingIcons instead of being cut to fit an int.
            TopMenuUI::CollectReward(
                reward->booster.type, shown->imgIcon ? shown->imgIcon->GetNode() : nullptr,
                static_cast<int>(std::min<int64_t>(reward->booster.value, TopMenuUI::kMaxFlyingIcons)));
        }
    reward = nullptr;
    LogSpin(LogParameterEvent::WHEEL_SPIN_REWARD);
}

// If the dialog is disabled during a turn, the sound stops and the withheld amount is released at
// once. The prize needs no handling here because Spin has already credited it.
void LuckySpinDialog::OnDisable() {
    StopSpinSound();
    ReleaseHeld();
}

// Clearing held means a repeated call passes a default commodity, not the same prize a second
// time.
void LuckySpinDialog::ReleaseHeld() {
    TopMenuUI::ReleaseReward(held);
    held = {};
}

void LuckySpinDialog::StopSpinSound() {
    if (auto* sound = SoundManager::Instance()) {
        sound->StopSoundLoop(kSpinSound);
        sound->StopSound(kSpinSound);
    }
}

// The flag is the new interactable state, despite the method's name: Spin passes false to block
// the buttons under this dialog's node, and CompleteSpin passes true to free them.
void LuckySpinDialog::DisableButton(bool isOn) {
    std::vector<Button*> buttons;
    node().GetComponentsInChildren<Button>(buttons, true);
    for (Button* b : buttons) b->SetInteractable(isOn);
}

}  // namespace pantrova
