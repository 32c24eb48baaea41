#pragma once
#include <utility>
#include <vector>

#include "config/UpgradeConfig.h"

namespace pantrova {

// One upgrade line gathered by id: its records by level, in content order.
struct UpgradeLine {
    int id = 0;
    std::vector<std::pair<int, const UpgradeConfig*>> levels;

    const UpgradeConfig* Level(int level) const;
};

// Lines in the order their id first occurs in the content.
struct UpgradeLineMap {
    std::vector<UpgradeLine> lines;

    const UpgradeLine* Find(int id) const;
};

struct FoodConfigs;
struct RegionUnlocks;

// The upgrade lines a level opens, at their level 0.
struct LinesOpened {
    std::vector<const UpgradeConfig*> foods;  // the lines of the foods the level introduces
    std::vector<const UpgradeConfig*> areas;  // the area lines it unlocks
};

struct UpgradeConfigs {
    std::vector<UpgradeConfig> upgrades;

    // What winning through to level `levelId` opens: the food lines of the foods `foods` says
    // it introduces, then the area lines that name it whose areas `regions` opens at level 0.
    LinesOpened LinesOpenedBy(int levelId, const FoodConfigs& foods, const RegionUnlocks& regions) const;

    const UpgradeConfig* GetUpgradeByAreaId(int area, int lv) const;
    std::vector<const UpgradeConfig*> GetUpgradeByFoodId(int foodId, int level) const;
    // A later record repeating an (id, level) pair is logged and skipped. The map points into
    // this table, so it lives no longer than the table.
    UpgradeLineMap GetUpgradeConfigById() const;

    template <class V>
    void Visit(V& v) {
        v("upgrades", upgrades);
    }
};

}  // namespace pantrova
