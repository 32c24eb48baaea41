/*
 * Holds the rules of the player's wallet and the steps run for a new player, at each start and on
 * a new day. Balance changes look up the single entry of a type, check the result before writing
 * it, then save; a refused change returns null and leaves the balance as it was. Returned entries
 * point into the boosters vector, so adding a new type may invalidate them.
 */
#include "data/UserDatas.h"

#include <algorithm>
#include <limits>

#include "data/AchievementDatas.h"
#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"

namespace pantrova {

UserDatas::UserDatas() {
    info.nickname = "Player_" + std::to_string(Random::Shared().Range(1000, 9999));
}

UserDatas* UserDatas::Instance() {
    GameDatas* datas = GameDataManager::Instance().Datas();
    return datas ? &datas->userDatas : nullptr;
}

BoosterCommodity* UserDatas::GetBoosterCommodity(BoosterType type) {
    for (auto& entry : boosters)
        if (entry.type == type) return &entry;
    return nullptr;
}

const BoosterCommodity* UserDatas::GetBoosterCommodity(BoosterType type) const {
    return const_cast<UserDatas*>(this)->GetBoosterCommodity(type);
}

int64_t UserDatas::Balance(BoosterType type) const {
    const BoosterCommodity* entry = GetBoosterCommodity(type);
    return entry ? entry->value : 0;
}

BoosterCommodity* UserDatas::AddBooster(BoosterType type, int64_t value) {
    // Refusing a type that already has an entry keeps entries unique, which the lookup relies on
    // because it stops at the first match.
    if (GetBoosterCommodity(type)) return nullptr;
    if (type == BoosterType::NONE || value < 0) {
        Log::Warning("Wallet: refused a new entry of type " + std::to_string(static_cast<int>(type)) +
                     " with " + std::to_string(value));
        return nullptr;
    }
    boosters.emplace_back(type, value);
    SaveData();
    return &boosters.back();
}

BoosterCommodity* UserDatas::AddValueCommodiy(BoosterType type, int64_t value) {
    BoosterCommodity* entry = GetBoosterCommodity(type);
    if (!entry) return AddBooster(type, value);
    // The sum goes into a separate variable so the entry stays untouched until both checks pass:
    // 50 with a change of -80 gives -30 and is refused, leaving 50.
    int64_t result = 0;
    // A balance never goes negative and never wraps: the whole change is refused instead.
    if (__builtin_add_overflow(entry->value, value, &result) || result < 0) {
        Log::Warning("Wallet: refused adding " + std::to_string(value) + " to " +
                     std::to_string(entry->value) + " of type " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    entry->Set(result);
    SaveData();
    return entry;
}

BoosterCommodity* UserDatas::UseValueCommodiy(BoosterType type, int64_t value) {
    BoosterCommodity* entry = GetBoosterCommodity(type);
    // A negative price would add to the balance.
    if (!entry || value < 0 || !entry->Use(value)) return nullptr;
    SaveData();
    // Achievements are told only after the spending has succeeded and been saved, so a refused
    // purchase doesn't count.
    if (AchievementDatas* achievements = AchievementDatas::Instance()) achievements->UseBooster(type, value);
    // Looked up again instead of reusing the earlier pointer, which would dangle if an entry were
    // added to the vector in between.
    return GetBoosterCommodity(type);
}

// Overwrites an existing balance but never creates an entry, unlike adding.
BoosterCommodity* UserDatas::SetValueCommodiy(BoosterType type, int64_t value) {
    BoosterCommodity* entry = GetBoosterCommodity(type);
    if (!entry) return nullptr;
    if (value < 0) {
        Log::Warning("Wallet: refused setting a negative balance " + std::to_string(value));
        return nullptr;
    }
    entry->Set(value);
    SaveData();
    return entry;
}

bool UserDatas::IsHasBooster(BoosterType type, int64_t value) const {
    const BoosterCommodity* entry = GetBoosterCommodity(type);
    // Without an entry the answer is false even for an amount of 0.
    return entry && entry->value >= value;
}

bool UserDatas::HasSeenRecipe(int32_t foodId) const {
    return std::find(recipeHints.begin(), recipeHints.end(), foodId) != recipeHints.end();
}

// Changes the record in memory only; saving is left to the caller.
bool UserDatas::SeeRecipe(int32_t foodId) {
    if (HasSeenRecipe(foodId)) return false;
    recipeHints.push_back(foodId);
    return true;
}

void UserDatas::OpenGame() {
    GameDataManager::Instance().onApplyLanguage.Invoke(setting.language);
    StartNewDay();
}

void UserDatas::StartNewDay() {
    // The new-day test rolls the daily streak forward. The wheel's free spin follows the
    // calendar alone: an unclaimed daily reward must not hand out a new spin at every start.
    IsNewDay();
    wheelLucky.ResetSpinOnNewDay();
}

void UserDatas::CreateUser() {
    if (Device* device = Services::Get().device) {
        std::string id = device->UniqueId();
        // An empty device id leaves the default id in place.
        if (!id.empty()) info.id = id;
    }
    // The wallet starts with these five types. Keys start at 0 rather than being absent, so
    // setting their balance or testing for an entry works from the beginning.
    AddBooster(BoosterType::COIN, GameDefine::DEFAULT_COIN);
    AddBooster(BoosterType::DIAMOND, GameDefine::DEFAULT_DIAMOND);
    AddBooster(BoosterType::FLASH, GameDefine::DEFAULT_LIVE);
    AddBooster(BoosterType::KEY, 0);
    AddBooster(BoosterType::KEY_RECEIVED, 0);
    // This resets the streak without saving, so the save below must come after it.
    dailyReward.NewDaily();
    GameDataManager::Instance().SaveData(false);
}

void UserDatas::SaveData() {
    GameDataManager::Instance().SaveData(true);
}

}  // namespace pantrova
