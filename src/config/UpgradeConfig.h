#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/RegionUnlocks.h"

namespace pantrova {

// The kinds of change the upgrade detail shows.
enum class UpgradeValueType : int32_t { PRICE_COIN = 1, PHASE_TIME = 2, NUMBER_AREA = 3 };

// One level of one upgrade line; every level of a line shares `id`.
struct UpgradeConfig {
    static constexpr int32_t TYPE_FOOD = 0;
    static constexpr int32_t TYPE_AREA = 1;

    int32_t id = 0;
    int32_t level = 0;
    int32_t name = 0;
    std::string image;
    std::string sprIcon;            // picture path; may be empty
    std::string sprItem;            // picture path
    std::string placementTemplate;  // machine item template path; may be empty
    int32_t type = 0;
    std::vector<int32_t> foodIds;
    std::vector<int32_t> areaIds;
    int64_t cash = 0;
    int64_t diamond = 0;
    int32_t unlockLevelId = 0;
    int32_t recommendLevel = 0;
    int32_t recommendPriority = 0;
    int32_t showPriority = 0;

    bool IsContainsFoodId(int food) const;
    // True when one of the line's areas has a region that opens exactly at this record's level.
    bool IsContainsRegion(const RegionUnlocks& regions) const;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("level", level);
        v("name", name);
        v("image", image);
        v("sprIcon", sprIcon);
        v("sprItem", sprItem);
        v("placementTemplate", placementTemplate);
        v("type", type);
        v("foodIds", foodIds);
        v("areaIds", areaIds);
        v("cash", cash);
        v("diamond", diamond);
        v("unlockLevelId", unlockLevelId);
        v("recommendLevel", recommendLevel);
        v("recommendPriority", recommendPriority);
        v("showPriority", showPriority);
    }
};

}  // namespace pantrova
