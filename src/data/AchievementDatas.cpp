/*
 * Keeps the player's achievement counters and turns game events into progress. An event method
 * maps its event to an achievement id, DoAchievemnt adds the step to that record and saves, and
 * reaching the target marks the level complete until TakeRewardAchievemt pays it and sets up the
 * next. Targets and rewards come from the content and are copied into the record by ParseNewData.
 * Record pointers handed out lead into `achievements`, so adding or clearing records can
 * invalidate them.
 */
#include "data/AchievementDatas.h"

#include <limits>

#include "config/AchievementConfigs.h"
#include "data/GameDataManager.h"
#include "data/UserProfile.h"

namespace pantrova {

namespace {
// The result points into the shared content record, so the caller must keep `holder` alive for as
// long as it uses the pointer.
const AchievementConfig* ConfigOf(int id, std::shared_ptr<const AchievementConfigs>& holder) {
    holder = GameDataManager::Instance().Content().Achievements();
    return holder ? holder->GetConfig(id) : nullptr;
}
}  // namespace

void AchievementData::ParseNewData() {
    current = 0;
    isComplete = false;
    isShow = false;
    std::shared_ptr<const AchievementConfigs> holder;
    const AchievementConfig* config = ConfigOf(id, holder);
    if (!config) return;
    countLevel = static_cast<int32_t>(config->targets.size());
    // With three targets the levels run 0, 1, 2, and level 3 means finished: the flags and counter
    // are reset, but total and rewards keep their last values.
    if (level >= countLevel) return;
    total = config->targets[level];
    rewards.clear();
    // The coin and diamond lists may be shorter than the targets; a level past the end of one
    // simply gets no reward of that kind.
    if (static_cast<size_t>(level) < config->coinSteps.size())
        rewards.emplace_back(BoosterType::COIN, config->coinSteps[level]);
    if (static_cast<size_t>(level) < config->diamondSteps.size())
        rewards.emplace_back(BoosterType::DIAMOND, config->diamondSteps[level]);
}

void AchievementData::DoAchievement(int64_t step) {
    // A finished achievement has nothing left to take; counting on would only light the home
    // button and show a notice for it.
    if (step < 0 || (countLevel > 0 && level >= countLevel)) return;
    // Saturates: a counter that wrapped would read as negative progress.
    if (__builtin_add_overflow(current, step, &current)) current = std::numeric_limits<int64_t>::max();
    // The counter may pass the target, and the surplus is not carried over: at 8 of 10, a step of
    // 5 gives 13, and taking the reward restarts at 0.
    if (current >= total) {
        isComplete = true;
        isShow = true;
    }
}

void AchievementData::TakeReward() {
    // Paying comes first because ParseNewData below replaces `rewards` with those of the next
    // level.
    for (auto& reward : rewards)
        if (reward.value > 0) UserProfile::Instance().AddBooster(reward);
    if (level < countLevel) {
        ++level;
        ParseNewData();
    }
}

AchievementDatas* AchievementDatas::Instance() {
    GameDatas* datas = GameDataManager::Instance().Datas();
    return datas ? &datas->achievementDatas : nullptr;
}

void AchievementDatas::CreateUser() {
    achievements.clear();
    auto configs = GameDataManager::Instance().Content().Achievements();
    if (configs)
        for (auto& config : configs->configs) {
            AchievementData data(config.id);
            data.ParseNewData();
            achievements.push_back(std::move(data));
        }
    SaveData();
}

// Does not save; the caller must, as GameDataManager::LoadData does after calling it.
bool AchievementDatas::AddMissingRecords() {
    auto configs = GameDataManager::Instance().Content().Achievements();
    if (!configs) return false;
    bool added = false;
    for (auto& config : configs->configs) {
        if (GetAchievementData(config.id)) continue;
        AchievementData data(config.id);
        data.ParseNewData();
        achievements.push_back(std::move(data));
        added = true;
    }
    return added;
}

AchievementData* AchievementDatas::GetAchievementData(int id) {
    for (auto& data : achievements)
        if (data.id == id) return &data;
    return nullptr;
}

void AchievementDatas::DoAchievemnt(int id, int64_t step) {
    AchievementData* data = GetAchievementData(id);
    if (!data) return;
    data->DoAchievement(step);
    SaveData();
}

// The amount spent is the step, so using 2 of a booster moves its counter by 2. Boosters without a
// case count towards nothing.
void AchievementDatas::UseBooster(BoosterType type, int64_t value) {
    switch (type) {
        case BoosterType::INSTANT_COOK:
            return DoAchievemnt(3, value);
        case BoosterType::PUDDING:
            return DoAchievemnt(4, value);
        case BoosterType::DOUBLE_PROFIT:
            return DoAchievemnt(5, value);
        case BoosterType::SUPER_COOKER:
            return DoAchievemnt(6, value);
        case BoosterType::BONUS_CAKE:
            return DoAchievemnt(7, value);
        case BoosterType::MORE_CUSTOMERS:
            return DoAchievemnt(8, value);
        case BoosterType::MORE_TIME:
            return DoAchievemnt(9, value);
        default:
            return;
    }
}

void AchievementDatas::Combo(int count) {
    // Combos of 3, 4 and 5 count for achievements 10, 11 and 12; other lengths count for none.
    if (count >= 3 && count <= 5) DoAchievemnt(10 + (count - 3), 1);
}

void AchievementDatas::ServerFood(int food) {
    if (food == 502) DoAchievemnt(17, 1);
    if (food == 512) DoAchievemnt(16, 1);
}

AchievementData* AchievementDatas::TakeRewardAchievemt(int id) {
    AchievementData* data = GetAchievementData(id);
    // Refuses an unknown, incomplete or finished achievement. A second call for the same level
    // also gets null, since ParseNewData has cleared isComplete.
    if (!data || !data->isComplete || data->level >= data->countLevel) return nullptr;
    data->TakeReward();
    SaveData();
    return data;
}

void AchievementDatas::ShowAchievementUnlocked(int id) {
    if (AchievementData* data = GetAchievementData(id)) {
        data->ShowUnlocked();
        SaveData();
    }
}

std::vector<AchievementData*> AchievementDatas::GetAchievementsIsShow() {
    std::vector<AchievementData*> out;
    for (auto& data : achievements)
        if (data.isShow) out.push_back(&data);
    return out;
}

std::vector<AchievementData*> AchievementDatas::GetAchievementsComplete() {
    std::vector<AchievementData*> out;
    for (auto& data : achievements)
        if (data.isComplete) out.push_back(&data);
    return out;
}

void AchievementDatas::SaveData() {
    GameDataManager::Instance().SaveData(false);
}

}  // namespace pantrova
