/*
 * Finds level records by comparing id text with each entry in turn. The pointers handed out lead
 * into `levels`, so they hold only while that vector stays unchanged.
 */
#include "config/LevelConfigs.h"

namespace pantrova {

const LevelConfig* LevelConfigs::GetLevelConfig(int map, int level, int state) const {
    std::string id = LevelIdText(map, level, state);
    for (auto& l : levels)
        if (l.LevelStateId() == id) return &l;
    return nullptr;
}

std::vector<const LevelConfig*> LevelConfigs::GetLevelConfigs(int map, int level) const {
    std::string id = LevelIdText(map, level);
    std::vector<const LevelConfig*> out;
    for (auto& l : levels)
        if (l.LevelId() == id) out.push_back(&l);
    return out;
}

}  // namespace pantrova
