/*
 * Presents a won level with its rewards, combo and stars, and lets the player go on or double the
 * rewards with a video. OnShow passes the coin amounts to ParseCoin, which builds the rewards list
 * and starts the routines that reveal the row and the stars. Next, close and double share
 * answered_, so just the first of them counts for each showing, and each path ends in
 * JoinGameHelper::CompleteLevel. The same rewards list is what a watched video pays, and
 * dicRewards finds the view for a reward by its type.
 */
#include "screens/dialogs/CompleteLevelDialog.h"

#include <algorithm>
#include <cmath>

#include "config/GameAssetConfigs.h"
#include "data/UserProfile.h"
#include "flow/JoinGameHelper.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/boosters/IBooster.h"
#include "platform/Accessibility.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/tween/CountUp.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "services/ads/AdsManager.h"

namespace pantrova {

void CompleteLevelDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("tranRewards", tranRewards, false);
    b.Field("tranButtons", tranButtons, false);
    b.Field("tranMid", tranMid, false);
    b.Field("anim", anim, false);
    b.Field("txtLevel", txtLevel, false);
    b.Field("txtCombo", txtCombo, false);
    b.Field("tranStars", tranStars, false);
    b.Operation("OnClickNext", [this] { OnClickNext(); });
    b.Operation("OnClickDouble", [this] { OnClickDouble(); });
}

void CompleteLevelDialog::Awake() {
    BaseDialog::Awake();
    boosters = DialogCommon::ChildrenWith<IBooster>(tranRewards);
}

void CompleteLevelDialog::OnEnable() {
    IndexRewards();
}

void CompleteLevelDialog::IndexRewards() {
    dicRewards.clear();
    for (IBooster* item : boosters) {
        // One view is kept for each type, so a later view of the same type replaces an earlier
        // one. All are hidden here, and ShowRewards switches on those that have a reward.
        dicRewards[item->booster.type] = item;
        item->node().SetActive(false);
    }
}

void CompleteLevelDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    answered_ = false;
    DialogCommon::PlaySound(kWinSound);
    if (auto* request = std::any_cast<KitchenDialogRequest>(&data))
        ParseCoin(request->coin, request->bonusCoin);
}

void CompleteLevelDialog::ParseCoin(int64_t coin, int64_t combo) {
    IndexRewards();
    rewards.clear();
    auto* join = JoinGameHelper::Instance();
    const LevelCurrentData* current = join ? join->LevelData() : nullptr;
    config.reset();
    // The level config is copied, so the dialog does not rely on the current level data staying in
    // place.
    if (current && current->level) config = *current->level;
    if (tranButtons) tranButtons->localScale = {0.f, 0.f};
    if (current && txtLevel) txtLevel->text = DialogCommon::LevelTitle(current->current);
    // Diamonds go in before coins, which puts them on the left of the row. The coin entry is added
    // even when it is zero, while diamonds need a positive bonus.
    if (config && config->bonusDiamond > 0) rewards.push_back({BoosterType::DIAMOND, config->bonusDiamond});
    rewards.push_back({BoosterType::COIN, coin});
    if (txtCombo) {
        // The combo is only displayed: it is not put into the rewards list, so doubling works from
        // the coin amount as passed.
        txtCombo->text = "+" + std::to_string(combo);
        txtCombo->node().localScale = {2.f, 2.f};
        DoScale(&txtCombo->node(), 1.f, 0.1f).SetEase(EaseType::InBack);
    }
    // This has to come before both routines below are started, or it would stop the new reveal
    // together with the old one.
    StopAllRoutines();
    StartRoutine(ShowRewards(rewards));
    starsShown_ = 0;
    if (tranStars) {
        for (const auto& slot : tranStars->Children())
            if (Node* on = slot->Find("On")) on->SetActive(false);
        int slots = static_cast<int>(tranStars->Children().size());
        // The clamp keeps RevealStars inside the child list: with three slots, a state of 5 lights
        // three stars and a negative one lights none.
        starsShown_ = current ? std::clamp(current->current.state, 0, slots) : 0;
        StartRoutine(RevealStars(starsShown_));
    }
    if (tranButtons) DoScale(tranButtons, 1.f, 0.2f).SetEase(EaseType::OutBack);
    if (tranMid) DoPunchScale(tranMid, {0.2f, 0.2f}, 0.2f, 10, 1.f);
    DialogCommon::LoopCharacter(anim, true);
}

Routine CompleteLevelDialog::ShowRewards(std::vector<BoosterCommodity> list) {
    // The rewards shown stand centred in their row, however many there are.
    int shown = static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](auto& r) { return dicRewards.count(r.type); }));
    int slot = 0;
    // Each slot is offset from the middle of the row: two rewards stand at -0.5 and +0.5 times the
    // spacing, three at -1, 0 and +1, and a single one at 0. Rewards without a view take no slot.
    for (const BoosterCommodity& reward : list)
        if (auto it = dicRewards.find(reward.type); it != dicRewards.end())
            it->second->node().localPosition.x =
                (static_cast<float>(slot++) - (shown - 1) / 2.f) * kRewardSpacing;
    for (const BoosterCommodity& reward : list) {
        auto it = dicRewards.find(reward.type);
        if (it == dicRewards.end()) continue;
        IBooster* item = it->second;
        // The scale is zeroed before the view is switched on, so it cannot appear at full size
        // before it grows.
        item->node().localScale = {0.f, 0.f};
        item->node().SetActive(true);
        item->ParseBooster(reward);
        // Coins and diamonds have no booster record, only a reward picture.
        if (item->imgBooster && item->imgBooster->picture.empty())
            item->imgBooster->picture = GameAssetConfigs::BoosterPicture(reward.type);
        DoScale(&item->node(), 1.f, 0.1f);
        co_await WaitSeconds(kRewardGap);
    }
}

Routine CompleteLevelDialog::RevealStars(int count) {
    co_await WaitSeconds(kStarGap);  // after the dialog has popped in
    for (int i = 0; i < count && tranStars; ++i) {
        Node* on = tranStars->Children()[static_cast<size_t>(i)]->Find("On");
        // A slot without an "On" child is passed over with no sound and no wait.
        if (!on) continue;
        on->localScale = {0.f, 0.f};
        on->SetActive(true);
        DoScale(on, 1.f, kStarSeconds).SetEase(EaseType::OutBack);
        DialogCommon::PlaySound(kStarSound);
        co_await WaitSeconds(kStarGap);
    }
}

void CompleteLevelDialog::OnClickNext() {
    if (answered_) return;
    answered_ = true;
    Log::Debug("Next");
    if (auto* join = JoinGameHelper::Instance()) join->CompleteLevel();
    DialogCommon::StopSound(kWinSound);
    DialogCommon::PlayClick();
}

// Closing counts as an answer like Next, so the level is completed this way too.
void CompleteLevelDialog::ClickCloseDialog() {
    if (answered_) return;
    answered_ = true;
    BaseDialog::ClickCloseDialog();
    if (auto* join = JoinGameHelper::Instance()) join->CompleteLevel();
}

void CompleteLevelDialog::OnClickDouble() {
    if (answered_) return;
    // Set before the video is asked for, so taps on Next or close during the video do nothing and
    // finish alone moves the game on.
    answered_ = true;
    Log::Debug("Double");
    // The answer may come after the scene has gone: it holds its own copy of the list.
    std::vector<BoosterCommodity> list = rewards;
    ObjectRef<CompleteLevelDialog> self(this);
    auto finish = [list, self](bool watched) {
        // Paid at once, so leaving during the show loses nothing.
        if (watched) UserProfile::Instance().AddBoosters(list);
        // The doubling is played only if the dialog is still there and visible. ShowDoubled then
        // completes the level itself, hence the return; in the other cases the call below does it.
        if (auto* dialog = self.Get(); watched && dialog && dialog->node().ActiveInHierarchy()) {
            dialog->StartRoutine(dialog->ShowDoubled(list));
            return;
        }
        if (auto* join = JoinGameHelper::Instance()) join->CompleteLevel();
    };
    if (auto* ads = AdsManager::Instance()) {
        ads->ShowVideoReward(finish);
    } else {
        // Without an ads manager the request is answered as not watched, so the player still moves
        // on and nothing is doubled.
        finish(false);
    }
    DialogCommon::StopSound(kWinSound);
    DialogCommon::PlayClick();
}

// The list is taken by value because the routine outlives the callback that starts it, and a
// reference could dangle after the first wait.
Routine CompleteLevelDialog::ShowDoubled(std::vector<BoosterCommodity> list) {
    showingDouble_ = true;
    // The reward may be told while the video is still up: the show waits for the player to
    // see it, though never for a network that does not report the close.
    float waited = 0.f;
    // The condition adds up frame time on each check and ends when there is no ads manager, when
    // the video has left the screen, or when kVideoCloseWait has passed. waited lives in the
    // suspended routine, so capturing it by reference holds.
    co_await WaitUntil([&waited] {
        waited += Engine::Get().Time().deltaTime;
        auto* ads = AdsManager::HasInstance() ? AdsManager::Instance() : nullptr;
        return !ads || !ads->IsVideoOnScreen() || waited >= kVideoCloseWait;
    });
    Node* button = tranButtons ? tranButtons->Find("Double") : nullptr;
    // The start point is read before the button row shrinks, since scaling the parent would pull
    // the button's world position along. Without a "Double" button the coins start from the dialog
    // itself.
    Vec2 from = (button ? button : &node())->WorldPosition();
    if (tranButtons) DoScale(tranButtons, 0.f, 0.15f).SetEase(EaseType::InBack);
    for (const BoosterCommodity& reward : list) {
        auto it = dicRewards.find(reward.type);
        if (it == dicRewards.end() || !it->second->node().ActiveSelf()) continue;
        // Flight and counting run side by side and are not awaited, so the coins keep landing
        // while the number climbs.
        StartRoutine(FlyInto(from, it->second, reward.type));
        StartRoutine(CountUp(it->second, reward));
    }
    // Because those routines are not awaited, their times are summed here: the flight, the gaps
    // between launches, the count and a short hold. The sum uses the full kFlyingCoins even if
    // fewer coins fly, so the timing stays the same.
    co_await WaitSeconds(kFlySeconds + kFlyGap * kFlyingCoins + kCountUpSeconds + kHoldSeconds);
    showingDouble_ = false;
    if (auto* join = JoinGameHelper::Instance()) join->CompleteLevel();
}

// A few coins along a bow from `from` into the reward, each landing with the coin cue.
Routine CompleteLevelDialog::FlyInto(Vec2 from, IBooster* item, BoosterType type) {
    Node* layer = item->node().Parent();
    if (!layer) co_return;
    // Positions in the reward row's space: set in the world, read back locally.
    Node* probe = layer->CreateChild("Probe");
    probe->SetWorldPosition(from);
    Vec2 start = probe->localPosition;
    probe->Destroy();
    Vec2 end = item->node().localPosition;
    // The middle point lies 60 to the right of halfway and 120 below the lower end. From (0, -300)
    // to (100, 0) it is (110, -420), so a coin dips first and then rises into the reward.
    Vec2 bow{(start.x + end.x) / 2.f + 60.f, std::min(start.y, end.y) - 120.f};
    // The accessibility setting decides how many coins really fly; at zero the loop is skipped and
    // the number still counts up.
    int coins = Accessibility::Current().FlyingIcons(kFlyingCoins);
    for (int i = 0; i < coins; ++i) {
        Node* coin = layer->CreateChild("FlyingCoin");
        coin->size = {48.f, 48.f};
        coin->localPosition = start;
        coin->AddComponent<Image>()->picture = GameAssetConfigs::BoosterPicture(type);
        Node* target = &item->node();
        DoPath(coin, {bow, end}, kFlySeconds).SetEase(EaseType::InOutSine).OnComplete([coin, target] {
            coin->Destroy();
            DoPunchScale(target, {0.1f, 0.1f}, 0.2f, 6, 1.f);
            DialogCommon::PlaySound(kCoinSound);
        });
        co_await WaitSeconds(kFlyGap);
    }
}

Routine CompleteLevelDialog::CountUp(IBooster* item, BoosterCommodity reward) {
    co_await WaitSeconds(kFlySeconds);  // the first coin has landed
    // The namespace is spelled out because this method has the same name and would hide the
    // function. It runs the display from the plain amount to twice that, such as 50 to 100; it
    // pays nothing, as the wallet was credited when the video answered.
    co_await pantrova::CountUp(
        reward.value, reward.value * 2, [item](int64_t value) { item->ParseBoostValue(value); },
        [] { DialogCommon::PlaySound(kTickSound); });
}

}  // namespace pantrova
