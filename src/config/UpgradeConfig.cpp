/*
 * Answers whether an upgrade record covers a food, or opens a region at its own level.
 */
#include "config/UpgradeConfig.h"

#include <algorithm>

namespace pantrova {

bool UpgradeConfig::IsContainsFoodId(int food) const {
    return std::find(foodIds.begin(), foodIds.end(), food) != foodIds.end();
}

bool UpgradeConfig::IsContainsRegion(const RegionUnlocks& regions) const {
    for (int area : areaIds) {
        // The empty check must come before level[0], since a region may list no levels.
        for (auto& region : regions.regionunlocks)
            if (region.id == area && !region.level.empty() && region.level[0] == level) return true;
    }
    return false;
}

}  // namespace pantrova
