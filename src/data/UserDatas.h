#pragma once
#include <cstdint>
#include <vector>

#include "config/BoosterCommodity.h"
#include "data/UserDailyRewardData.h"
#include "data/UserEnergyFreeTime.h"
#include "data/UserInfo.h"
#include "data/UserSettingData.h"
#include "data/UserWheelLucky.h"

namespace pantrova {

// The wallet, the identity, the settings and the timing records of the player.
struct UserDatas {
    UserInfo info;
    // At most one entry per type, in order of creation. Balances are never negative.
    std::vector<BoosterCommodity> boosters;
    UserSettingData setting;
    UserDailyRewardData dailyReward;
    UserWheelLucky wheelLucky;
    UserEnergyFreeTime energyFreeTime;
    // Dishes whose recipe the kitchen has shown, so each is explained once.
    std::vector<int32_t> recipeHints;

    // Gives the default nickname "Player_<1000..9998>".
    UserDatas();

    // `userDatas` of the loaded save; null before the save has loaded.
    static UserDatas* Instance();

    BoosterCommodity* GetBoosterCommodity(BoosterType type);
    const BoosterCommodity* GetBoosterCommodity(BoosterType type) const;
    // Creates an entry; none when the type already has one (or the value is negative).
    BoosterCommodity* AddBooster(BoosterType type, int64_t value);
    // Adds to the entry, creating it when missing. None when the result would be negative or
    // overflow: such a change is refused whole.
    BoosterCommodity* AddValueCommodiy(BoosterType type, int64_t value);
    // Spends only what is there; none (and no change) otherwise.
    BoosterCommodity* UseValueCommodiy(BoosterType type, int64_t value);
    BoosterCommodity* SetValueCommodiy(BoosterType type, int64_t value);
    bool IsHasBooster(BoosterType type) const { return GetBoosterCommodity(type) != nullptr; }
    bool IsHasBooster(BoosterType type, int64_t value) const;
    bool HasSeenRecipe(int32_t foodId) const;
    // Records the dish once; false when it was already there.
    bool SeeRecipe(int32_t foodId);
    // The balance, 0 without an entry.
    int64_t Balance(BoosterType type) const;

    bool IsNewDay() { return dailyReward.IsNextDay(); }
    // The once-per-start step; the language is applied through the manager's event.
    void OpenGame();
    // The new-day step, run at each start and when a game left open passes midnight.
    void StartNewDay();
    void CreateUser();
    void SaveData();

    template <class V>
    void Visit(V& v) {
        v("info", info);
        v("boosters", boosters, FieldMode::Required);
        v("setting", setting);
        v("dailyReward", dailyReward);
        v("wheelLucky", wheelLucky);
        v("energyFreeTime", energyFreeTime);
        v("recipeHints", recipeHints);
    }
};

}  // namespace pantrova
