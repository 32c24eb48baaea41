#pragma once
#include <cstdint>

namespace pantrova {

// The address of one state of one level. Lives with the content records because the unlock
// and tutorial tables name levels this way; the save record stores it too.
struct ScheduleLevel {
    int32_t island = 1;
    int32_t map = 1;
    int32_t level = 1;
    int32_t levelLegion = 1;
    int32_t state = 1;

    ScheduleLevel() = default;
    ScheduleLevel(int32_t island_, int32_t map_, int32_t level_, int32_t levelLegion_, int32_t state_)
        : island(island_), map(map_), level(level_), levelLegion(levelLegion_), state(state_) {}

    bool operator==(const ScheduleLevel&) const = default;

    template <class V>
    void Visit(V& v) {
        v("island", island);
        v("map", map);
        v("level", level);
        v("levelLegion", levelLegion);
        v("state", state);
    }
};

}  // namespace pantrova
