/*
 * Builds one view for each configured day, reveals them in turn and lets today's reward be
 * claimed. OnShow leads to ParseData, which creates the views on the first showing and then starts
 * the routine that fills them. Both buttons end in ClaimReward: the plain claim is settled at
 * once, the doubled one when the video answers. The dailyReward record in UserDatas decides which
 * day it is and whether it was taken, while waitingVideo_ blocks further claims until the answer
 * comes.
 */
#include "screens/daily/DailyRewardDialog.h"

#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "screens/daily/DailyRewardItem.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/rewards/RewardVideo.h"
#include "services/analytics/LogGameEvent.h"
#include "services/analytics/RemoteServicesManager.h"

namespace pantrova {

namespace {
void LogClaim(const char* parameter) {
    if (auto* remote = RemoteServicesManager::Instance())
        remote->LogEvent(LogGameEvent::DAILY_REWARD, parameter);
}
}  // namespace

void DailyRewardDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("item", item);
    b.Field("tranItems", tranItems);
    b.Field("tranClaim", tranClaim, false);
    b.Field("tranOk", tranOk, false);
    b.Operation("OnClaim", [this] { OnClaim(); });
    b.Operation("OnX2Reward", [this] { OnX2Reward(); });
}

void DailyRewardDialog::Awake() {
    BaseDialog::Awake();
    if (item) item->SetActive(false);
}

void DailyRewardDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    ParseData();
}

void DailyRewardDialog::ParseData() {
    config = GlobalsConfigs::Instance();
    if (!config) return;
    // The views are built once and reused at later openings; the map is keyed by day number, not
    // by position in the list.
    if (!dicItems) {
        dicItems = std::make_unique<std::map<int, DailyRewardItem*>>();
        for (const DailyConfig& day : config->dailys.days) {
            std::unique_ptr<Node> copy = item->Clone();
            JsonErrors errors;
            Prefab::Rebind(*copy, errors);
            copy->SetName("Day" + std::to_string(day.day));
            Node* n = tranItems->AddChild(std::move(copy));
            n->SetActive(true);
            if (auto* view = n->GetComponent<DailyRewardItem>()) (*dicItems)[day.day] = view;
        }
    }
    // Reopening may find the last reveal still running, and two of them would restart the same
    // views at different moments.
    StopAllRoutines();
    StartRoutine(IEShowDaily());
}

Routine DailyRewardDialog::IEShowDaily() {
    UserDatas* user = UserDatas::Instance();
    if (!user || !config) co_return;
    int numToday = user->dailyReward.GetNumToday();
    bool rewardToday = user->dailyReward.IsReward();
    if (tranClaim) tranClaim->SetActive(!rewardToday);
    if (tranOk) tranOk->SetActive(rewardToday);
    // This copy of the shared pointer keeps the day list alive across the waits below, even if the
    // dialog's config is replaced meanwhile.
    std::shared_ptr<const GlobalsConfigs> keep = config;
    for (const DailyConfig& day : keep->dailys.days) {
        auto it = dicItems->find(day.day);
        if (it == dicItems->end()) continue;
        // The wait comes before each view, so at 0.08 seconds apart the seventh day appears after
        // about 0.56 seconds.
        co_await WaitSeconds(kRevealGap);
        bool today = day.day == numToday;
        // Earlier days count as taken, today only once it is claimed. With day 3 unclaimed, days 1
        // and 2 are ticked, day 3 is highlighted and day 4 is neither.
        it->second->ParseData(&day, today, day.day < numToday || (today && rewardToday));
    }
}

void DailyRewardDialog::OnClaim() {
    Log::Debug("Claim");
    ClaimReward(false);
    DialogCommon::PlayClick();
}

void DailyRewardDialog::OnX2Reward() {
    Log::Debug("X2");
    ClaimReward(true);
    DialogCommon::PlayClick();
}

void DailyRewardDialog::ClaimReward(bool x2) {
    UserDatas* user = UserDatas::Instance();
    if (!user || !dicItems || waitingVideo_ || user->dailyReward.IsReward()) return;
    auto it = dicItems->find(user->dailyReward.GetNumToday());
    if (it == dicItems->end()) return;
    DailyRewardItem* day = it->second;
    // The event is logged with the claim that happened: a double only when the video paid it.
    if (!x2) {
        // The view was looked up before the day is marked, so marking cannot change which day gets
        // paid.
        user->dailyReward.RewardDaily();
        day->TakeDailyReward(false);
        ShowClaimed();
        LogClaim(LogParameterEvent::DAILY_REWARD_CLAIM);
        return;
    }
    // The day is marked only once the video has answered: watched pays double (the claim dialog
    // shows coins and diamonds landing), anything else pays the plain reward.
    waitingVideo_ = true;
    if (tranClaim) tranClaim->SetActive(false);
    // The video may outlast this dialog and its views, so the callback checks both references and
    // carries its own copy of the reward.
    ObjectRef<DailyRewardDialog> self(this);
    ObjectRef<DailyRewardItem> dayRef(day);
    BoosterCommodity reward = day->config.reward;
    BoosterCommodity doubled{reward.type, reward.value * 2};
    Rewards::RewardVideo(doubled, [self, dayRef, reward](bool watched) {
        UserDatas* u = UserDatas::Instance();
        // The day is tested again because it may have been claimed while the video ran. In that
        // case nothing is paid or logged, but the dialog below still stops waiting.
        if (u && !u->dailyReward.IsReward()) {
            u->dailyReward.RewardDaily();
            bool claimDialog = reward.type == BoosterType::COIN || reward.type == BoosterType::DIAMOND;
            // For 50 coins, a watched video gives (true, false), so the item neither credits nor
            // sends icons; an unwatched one gives (false, true), crediting 50 with icons. A
            // watched reward of another type gives (true, true), icons without a credit.
            if (auto* d = dayRef.Get())
                d->TakeDailyReward(watched, !(watched && claimDialog));
            else if (!watched)
                UserProfile::Instance().AddBooster(reward);
            LogClaim(watched ? LogParameterEvent::DAILY_REWARD_CLAIM_X2
                             : LogParameterEvent::DAILY_REWARD_CLAIM);
        }
        if (auto* dialog = self.Get()) {
            dialog->waitingVideo_ = false;
            dialog->ShowClaimed();
        }
    });
}

void DailyRewardDialog::ShowClaimed() {
    if (tranClaim) tranClaim->SetActive(false);
    if (tranOk) tranOk->SetActive(true);
}

}  // namespace pantrova
