/*
 * Shows one day of the streak and credits its reward when it is claimed plainly. ParseData must
 * come first: it stores the day's config, sets the panels and tick and plays the reveal, and
 * TakeDailyReward does nothing until a config is stored. The claim then credits the wallet if
 * needed and passes to AnimTakeReward, which turns the view into its claimed state.
 */
#include "screens/daily/DailyRewardItem.h"

#include "config/GameAssetConfigs.h"
#include "data/UserProfile.h"
#include "kitchen/boosters/IBooster.h"
#include "platform/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/home/TopMenuUI.h"
#include "screens/rewards/RewardVideo.h"

namespace pantrova {

void DailyRewardItem::Bind(PrefabBinder& b) {
    b.Field("booster", booster, false);
    b.Field("txtDay", txtDay, false);
    b.Field("tranTick", tranTick, false);
    b.Field("todayPanel", todayPanel, false);
    b.Field("otherDayPanel", otherDayPanel, false);
    b.Field("tranBeforeDay", tranBeforeDay, false);
    b.Field("animTodayNotReward", animTodayNotReward, false);
}

void DailyRewardItem::OnEnable() {
    // An enabled view stays invisible at zero scale until ParseData reveals it, which lets the
    // dialog bring the days in one by one.
    node().localScale = {0.f, 0.f};
}

void DailyRewardItem::ParseData(const DailyConfig* newConfig, bool today, bool rewarded) {
    if (tranTick) tranTick->SetActive(false);
    if (newConfig) {
        // The day is copied, so the item does not depend on the caller's config staying alive.
        config = *newConfig;
        hasConfig = true;
        if (txtDay)
            txtDay->text = DialogCommon::ReplaceAll(DialogCommon::Text("UI_daily_bonus_day"), "%s",
                                                    std::to_string(config.day));
        if (booster) {
            booster->ParseBooster(config.reward);
            // Coins and diamonds get their reward picture here, after ParseBooster, so that this
            // choice is the one that stays.
            if ((config.reward.type == BoosterType::COIN || config.reward.type == BoosterType::DIAMOND) &&
                booster->imgBooster)
                booster->imgBooster->picture = GameAssetConfigs::RewardPicture(config.reward.type);
        }
    }
    // A view parsed again in the middle of its reveal must drop the old scaling before it starts
    // over from zero.
    DoKill(&node());
    node().localScale = {0.f, 0.f};
    DoScale(&node(), 1.f, kRevealSeconds).SetEase(EaseType::OutBack);
    OnToDay(today);
    OnTick(rewarded);
    // Only past days get this mark; today's claimed reward has the tick alone.
    if (tranBeforeDay) tranBeforeDay->SetActive(rewarded && !today);
    Pulse(today && !rewarded);
}

void DailyRewardItem::Pulse(bool on) {
    if (!animTodayNotReward) return;
    // The pulse loops without end and can be stopped at any scale between 1 and 1.1, so it is
    // killed and the node reset before each change.
    DoKill(animTodayNotReward);
    animTodayNotReward->localScale = {1.f, 1.f};
    animTodayNotReward->rotation = 0.f;
    animTodayNotReward->SetActive(on);
    if (on) DoScale(animTodayNotReward, 1.1f, 0.5f).SetEase(EaseType::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void DailyRewardItem::TakeDailyReward(bool x2, bool flyIcons) {
    if (!hasConfig) return;
    // The credit happens inside this condition: with x2 set, AddBooster is not called at all,
    // because the video's reward has already paid.
    if (!x2 && !UserProfile::Instance().AddBooster(config.reward))
        Log::Error("Daily reward not credited: the wallet refused day " + std::to_string(config.day));
    AnimTakeReward(flyIcons);
}

void DailyRewardItem::AnimTakeReward(bool flyIcons) {
    OnTick(true);
    Pulse(false);
    node().rotation = 0.f;
    if (flyIcons) TopMenuUI::CollectReward(config.reward.type, &node(), kFlyingIcons);
}

void DailyRewardItem::OnToDay(bool today) {
    if (todayPanel) todayPanel->SetActive(today);
    if (otherDayPanel) otherDayPanel->SetActive(!today);
}

void DailyRewardItem::OnTick(bool tick) {
    if (tranTick) tranTick->SetActive(tick);
}

}  // namespace pantrova
