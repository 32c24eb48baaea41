/*
 * Keeps the level of each upgrade line per restaurant and answers what level a line or a food has.
 * Lines enter at level 0 when a game level opens them, rise one step at a time, and are found by
 * linear search on island, map and id. The searches return pointers into the vectors, null when
 * nothing matches, so such a pointer must not be kept across an insertion. Changes are saved
 * through the game data manager.
 */
#include "data/UpgradeDatas.h"

#include "config/MapConfigs.h"
#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "platform/Log.h"

namespace pantrova {

UpgradeFoodData* UpgradeData::GetFoodData(int id) {
    for (auto& food : foods)
        if (food.id == id) return &food;
    return nullptr;
}

const UpgradeFoodData* UpgradeData::GetFoodData(int id) const {
    // The cast only lets the const lookup share the search above; nothing is written through it.
    return const_cast<UpgradeData*>(this)->GetFoodData(id);
}

// Looks the food up in the ids stored with each line and returns the first line that lists it.
// Area lines store no foods, so they can't match here.
const UpgradeFoodData* UpgradeData::GetFoodDataByFoodId(int foodId) const {
    for (auto& food : foods)
        for (int id : food.foodIds)
            if (id == foodId) return &food;
    return nullptr;
}

UpgradeDatas* UpgradeDatas::Instance() {
    GameDatas* datas = GameDataManager::Instance().Datas();
    return datas ? &datas->upgradeDatas : nullptr;
}

void UpgradeDatas::CreateUser() {
    CreateUpgradeData(GameDefine::IS_LAND, GameDefine::ID_MAP, GameDefine::START_LEVEL);
}

void UpgradeDatas::CreateUpgradeData(int island, int map, int lv) {
    auto configs = GameDataManager::Instance().Content().Map(island, map);
    if (configs) {
        LinesOpened opened = configs->upgrades.LinesOpenedBy(lv, configs->foods, configs->regions);
        for (const UpgradeConfig* line : opened.foods)
            SetUpgradeFoodData(island, map, line->id, line->foodIds);
        for (const UpgradeConfig* line : opened.areas) SetUpgradeFoodData(island, map, line->id, {});
        Log::Debug("DATAS: " + std::to_string(upgrades.size()));
    }
    SaveData();
}

void UpgradeDatas::SetUpgradeFoodData(int island, int map, int id, const std::vector<int32_t>& foodIds) {
    ::pantrova::UpgradeFoodData entry;
    entry.id = id;
    entry.level = 0;
    entry.foodIds = foodIds;
    if (UpgradeData* data = GetMapData(island, map)) {
        // A line already present keeps its level, so opening the same game level again can't reset
        // progress: a line at level 2 stays at 2.
        if (data->GetFoodData(id)) return;
        data->foods.push_back(std::move(entry));
    } else {
        // The first line of a restaurant also creates its record, which keeps one record per
        // island and map pair.
        UpgradeData added;
        added.island = island;
        added.mapid = map;
        added.foods.push_back(std::move(entry));
        upgrades.push_back(std::move(added));
    }
    SaveData();
}

UpgradeData* UpgradeDatas::GetMapData(int island, int map) {
    for (auto& data : upgrades)
        if (data.mapid == map && data.island == island) return &data;
    return nullptr;
}

const UpgradeData* UpgradeDatas::GetMapData(int island, int map) const {
    return const_cast<UpgradeDatas*>(this)->GetMapData(island, map);
}

const ::pantrova::UpgradeFoodData* UpgradeDatas::GetFoodDataById(int island, int map, int id) const {
    const UpgradeData* data = GetMapData(island, map);
    return data ? data->GetFoodData(id) : nullptr;
}

const ::pantrova::UpgradeFoodData* UpgradeDatas::GetFoodDataByFoodId(int island, int map, int foodId) const {
    const UpgradeData* data = GetMapData(island, map);
    return data ? data->GetFoodDataByFoodId(foodId) : nullptr;
}

::pantrova::UpgradeFoodData* UpgradeDatas::UpgradeFoodData(int island, int map, int id) {
    UpgradeData* data = GetMapData(island, map);
    ::pantrova::UpgradeFoodData* entry = data ? data->GetFoodData(id) : nullptr;
    if (!entry) return nullptr;
    // Entries start at 0, so the first upgrade gives level 1.
    ++entry->level;
    SaveData();
    return entry;
}

void UpgradeDatas::SaveData() {
    GameDataManager::Instance().SaveData(false);
}

std::optional<int> UpgradeDatas::FoodLevel(int island, int map, int foodId) const {
    const ::pantrova::UpgradeFoodData* entry = GetFoodDataByFoodId(island, map, foodId);
    // A food without an entry gives nullopt, which differs from 0, an opened line not yet
    // upgraded.
    if (!entry) return std::nullopt;
    return entry->level;
}

std::optional<int> UpgradeDatas::LineLevel(int island, int map, int lineId) const {
    const ::pantrova::UpgradeFoodData* entry = GetFoodDataById(island, map, lineId);
    if (!entry) return std::nullopt;
    return entry->level;
}

}  // namespace pantrova
