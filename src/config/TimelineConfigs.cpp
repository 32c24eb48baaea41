/*
 * Finds a level state's timeline by comparing id text from LevelIdText, the same form the level
 * records are matched by.
 */
#include "config/TimelineConfigs.h"

#include <string>

#include "config/LevelConfig.h"

namespace pantrova {

const TimelineConfig* TimelineConfigs::GetTimelineConfig(int map, int level, int state) const {
    std::string id = LevelIdText(map, level, state);
    for (auto& t : timelines)
        if (std::to_string(t.levelId) == id) return &t;
    return nullptr;
}

}  // namespace pantrova
