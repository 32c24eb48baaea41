#pragma once
#include <vector>

#include "config/LevelConfig.h"

namespace pantrova {

struct LevelConfigs {
    std::vector<LevelConfig> levels;

    const LevelConfig* GetLevelConfig(int map, int level, int state) const;
    const LevelConfig* GetLevelConfig(const ScheduleLevel& schedule) const {
        return GetLevelConfig(schedule.map, schedule.level, schedule.state);
    }
    // A level-progress entry (map, level, states): the save record's type, which this layer
    // does not know by name.
    template <class Progress>
    requires requires(const Progress& p) {
        p.map;
        p.level;
        p.states;
    }
    const LevelConfig* GetLevelConfig(const Progress& progress) const {
        return GetLevelConfig(progress.map, progress.level, progress.states);
    }
    // Every state of one level, in content order.
    std::vector<const LevelConfig*> GetLevelConfigs(int map, int level) const;

    template <class V>
    void Visit(V& v) {
        v("levels", levels);
    }
};

}  // namespace pantrova
