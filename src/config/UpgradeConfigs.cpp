/*
 * Looks up upgrade records by scanning the content table from front to back, so where several
 * records fit, the earliest comes first. LinesOpenedBy joins food lines, found through
 * GetUpgradeByFoodId, with area lines it picks itself. Results are pointers into `upgrades`, so
 * they hold only while that table is neither changed nor destroyed.
 */
#include "config/UpgradeConfigs.h"

#include <algorithm>

#include "config/FoodConfig.h"
#include "config/RegionUnlocks.h"
#include "platform/Log.h"

namespace pantrova {

const UpgradeConfig* UpgradeLine::Level(int level) const {
    for (auto& [lv, record] : levels)
        if (lv == level) return record;
    return nullptr;
}

const UpgradeLine* UpgradeLineMap::Find(int id) const {
    for (auto& line : lines)
        if (line.id == id) return &line;
    return nullptr;
}

LinesOpened UpgradeConfigs::LinesOpenedBy(int levelId, const FoodConfigs& foods,
                                          const RegionUnlocks& regions) const {
    LinesOpened opened;
    for (const FoodConfig* food : foods.FoodUnlockByLevel(levelId))
        for (const UpgradeConfig* line : GetUpgradeByFoodId(food->id, 0)) opened.foods.push_back(line);
    // An unset unlockLevelId is 0, so the test for a positive value keeps such a line from
    // matching when levelId is 0 too.
    for (const UpgradeConfig& line : upgrades)
        if (line.type == UpgradeConfig::TYPE_AREA && line.level == 0 && !line.areaIds.empty() &&
            line.unlockLevelId > 0 && line.unlockLevelId == levelId && line.IsContainsRegion(regions))
            opened.areas.push_back(&line);
    return opened;
}

const UpgradeConfig* UpgradeConfigs::GetUpgradeByAreaId(int area, int lv) const {
    for (auto& u : upgrades) {
        if (u.type != UpgradeConfig::TYPE_AREA || u.level != lv) continue;
        if (std::find(u.areaIds.begin(), u.areaIds.end(), area) != u.areaIds.end()) return &u;
    }
    return nullptr;
}

std::vector<const UpgradeConfig*> UpgradeConfigs::GetUpgradeByFoodId(int foodId, int level) const {
    std::vector<const UpgradeConfig*> out;
    for (auto& u : upgrades)
        if (u.type == UpgradeConfig::TYPE_FOOD && u.level == level && u.IsContainsFoodId(foodId))
            out.push_back(&u);
    return out;
}

UpgradeLineMap UpgradeConfigs::GetUpgradeConfigById() const {
    UpgradeLineMap map;
    for (auto& u : upgrades) {
        auto it = std::find_if(map.lines.begin(), map.lines.end(), [&](auto& l) { return l.id == u.id; });
        if (it == map.lines.end()) {
            map.lines.push_back({u.id, {}});
            // Adding a line may move the vector's storage, which would leave the old iterator
            // dangling, so it is taken again.
            it = map.lines.end() - 1;
        }
        if (it->Level(u.level)) {
            Log::Debug("DAX TON TAI LEVEL NAY: id " + std::to_string(u.id) + " level " +
                       std::to_string(u.level));
            continue;
        }
        it->levels.emplace_back(u.level, &u);
    }
    return map;
}

}  // namespace pantrova
