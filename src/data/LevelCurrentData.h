#pragma once
#include <optional>
#include <vector>

#include "config/BoosterType.h"
#include "config/FoodConfig.h"
#include "config/LevelConfig.h"
#include "config/RegionUnlocks.h"
#include "config/ScheduleLevel.h"
#include "config/TimelineConfigs.h"

namespace pantrova {

// The level being entered or played, as the level entry hands it to the kitchen: its address,
// its records (copied out of the restaurant record, which is read-only) and the boosters the
// player switched on.
struct LevelCurrentData {
    ScheduleLevel current;
    std::optional<LevelConfig> level;
    FoodConfigs foods;
    std::optional<TimelineConfig> timeline;
    RegionUnlocks regions;
    std::vector<BoosterType> boosters;
};

}  // namespace pantrova
