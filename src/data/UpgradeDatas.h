#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "config/UpgradeProgressSource.h"

namespace pantrova {

// Progress of one upgrade line.
struct UpgradeFoodData {
    int32_t id = -1;
    int32_t level = -1;
    // The line's level-0 foods when the entry was made; empty for area lines.
    std::vector<int32_t> foodIds;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("level", level);
        v("foodIds", foodIds);
    }
};

// Upgrade progress of one restaurant.
struct UpgradeData {
    int32_t island = -1;
    int32_t mapid = -1;
    std::vector<UpgradeFoodData> foods;

    UpgradeFoodData* GetFoodData(int id);
    const UpgradeFoodData* GetFoodData(int id) const;
    const UpgradeFoodData* GetFoodDataByFoodId(int foodId) const;

    template <class V>
    void Visit(V& v) {
        v("island", island);
        v("mapid", mapid);
        v("foods", foods);
    }
};

// The player's upgrade progress; the content's price and station rules read it.
struct UpgradeDatas : public UpgradeProgressSource {
    std::vector<UpgradeData> upgrades;

    // `upgradeDatas` of the loaded save; null before the save has loaded.
    static UpgradeDatas* Instance();

    void CreateUser();
    // Makes available every line that opens at level id `lv` of the restaurant.
    void CreateUpgradeData(int island, int map, int lv);
    void SetUpgradeFoodData(int island, int map, int id, const std::vector<int32_t>& foodIds);
    UpgradeData* GetMapData(int island, int map);
    const UpgradeData* GetMapData(int island, int map) const;
    const ::pantrova::UpgradeFoodData* GetFoodDataById(int island, int map, int id) const;
    const ::pantrova::UpgradeFoodData* GetFoodDataByFoodId(int island, int map, int foodId) const;
    // Raises the line by one level and saves; none (and no save) without an entry.
    ::pantrova::UpgradeFoodData* UpgradeFoodData(int island, int map, int id);
    void SaveData();

    std::optional<int> FoodLevel(int island, int map, int foodId) const override;
    std::optional<int> LineLevel(int island, int map, int lineId) const override;

    template <class V>
    void Visit(V& v) {
        v("upgrades", upgrades);
    }
};

}  // namespace pantrova
