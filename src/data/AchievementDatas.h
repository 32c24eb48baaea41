#pragma once
#include <cstdint>
#include <vector>

#include "config/BoosterCommodity.h"

namespace pantrova {

// The player's progress in one achievement.
struct AchievementData {
    int32_t id = 0;
    int64_t total = 0;    // target of the current level
    int64_t current = 0;  // counter within the current level
    int32_t level = 0;
    int32_t countLevel = 0;
    bool isComplete = false;
    bool isShow = false;  // the unlocked notice is still to be shown
    std::vector<BoosterCommodity> rewards;

    AchievementData() = default;
    explicit AchievementData(int32_t id_) : id(id_) {}

    // Sets up the current level from the content.
    void ParseNewData();
    // Adds without saving.
    void DoAchievement(int64_t step);
    // Credits the level's rewards and moves to the next level, counter back at zero.
    void TakeReward();
    bool IsShow() const { return isShow; }
    void ShowUnlocked() { isShow = false; }

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("total", total);
        v("current", current);
        v("level", level);
        v("countLevel", countLevel);
        v("isComplete", isComplete);
        v("isShow", isShow);
        v("rewards", rewards);
    }
};

struct AchievementDatas {
    std::vector<AchievementData> achievements;

    // `achievementDatas` of the loaded save; null before the save has loaded.
    static AchievementDatas* Instance();

    void CreateUser();
    // Gives every configured achievement without a record (one added to the content after
    // the player was created) a fresh record at level 0. True when any was added.
    bool AddMissingRecords();
    AchievementData* GetAchievementData(int id);
    void DoAchievemnt(int id, int64_t step);
    // The wallet's report of a booster spent.
    void UseBooster(BoosterType type, int64_t value);
    void Combo(int count);
    void ServerFood(int food);
    AchievementData* TakeRewardAchievemt(int id);
    void ShowAchievementUnlocked(int id);
    std::vector<AchievementData*> GetAchievementsIsShow();
    std::vector<AchievementData*> GetAchievementsComplete();
    void SaveData();

    template <class V>
    void Visit(V& v) {
        v("achievements", achievements);
    }
};

}  // namespace pantrova
