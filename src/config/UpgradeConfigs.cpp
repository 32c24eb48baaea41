/*
 * Searches the flat upgrade list by area or food, and groups it into lines by id. Lines hold
 * pointers to the records, not copies, so they must not outlive the UpgradeConfigs they came from
 * or any change to its list.
 */
#include "config/UpgradeConfigs.h"

#include <algorithm>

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

const UpgradeConfig* UpgradeConfigs::GetUpgradeByAreaId(int area, int lv) const {
    for (auto& u : upgrades) {
        // The type test comes first, so area ids listed on a food upgrade are not matched.
        if (u.type != UpgradeConfig::TYPE_AREA || u.level != lv) continue;
        if (std::find(u.areaIds.begin(), u.areaIds.end(), area) != u.areaIds.end()) return &u;
    }
    return nullptr;
}

// Unlike the area lookup, this collects every match, in list order.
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
            // push_back may reallocate and invalidate iterators, so this one is taken again.
            it = map.lines.end() - 1;
        }
        // A repeated level is logged and skipped, so the first record stays.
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
