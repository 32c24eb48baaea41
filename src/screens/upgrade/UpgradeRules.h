#pragma once
#include "config/UpgradeConfigs.h"
#include "data/UpgradeDatas.h"

namespace pantrova::UpgradeRules {

// Columns and cell spacing of the upgrade grid: 3 columns without progress, else by the number
// of distinct line ids of the restaurant.
struct GridShape {
    int columns = 3;
    float spacingX = 55.f;
    float spacingY = 73.f;
};
GridShape GridFor(const UpgradeData* progress, const UpgradeLineMap& lines);

// The line to recommend: among the lines with an entry below their top level, those whose
// current record has the lowest recommendLevel, and of them the first (in line order) with
// the highest recommendPriority. -1 when no line qualifies.
int GetIdRecommend(const UpgradeLineMap& lines, const UpgradeData* progress);

}  // namespace pantrova::UpgradeRules
