#pragma once
#include <cstdint>
#include <vector>

namespace pantrova {

// A kitchen area that opens once its upgrade line reaches a level.
struct RegionUnlock {
    int32_t id = 0;
    // Only the first element is read: the upgrade level at which the area's station opens.
    std::vector<int32_t> level;
    int32_t levelRange = 0;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("level", level);
        v("levelRange", levelRange);
    }
};

struct RegionUnlocks {
    std::vector<RegionUnlock> regionunlocks;

    const RegionUnlock* GetRegionUnlock(int id) const;

    template <class V>
    void Visit(V& v) {
        v("regionunlocks", regionunlocks);
    }
};

}  // namespace pantrova
