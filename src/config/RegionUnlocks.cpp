/*
 * Finds a region by id with a linear scan; the first match wins.
 */
#include "config/RegionUnlocks.h"

namespace pantrova {

const RegionUnlock* RegionUnlocks::GetRegionUnlock(int id) const {
    for (auto& r : regionunlocks)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace pantrova
