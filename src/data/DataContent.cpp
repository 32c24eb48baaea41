/*
 * Binds each content query to its shipped source; the lookups run when a query is called, not
 * here.
 */
#include "data/DataContent.h"

namespace pantrova {

DataContent DataContent::FromLoader() {
    DataContent content;
    content.rounds = [] { return RoundMapConfigs::Instance(); };
    content.map = [](int island, int map) { return MapConfigs::GetMapConfig(island, map); };
    content.achievements = [] { return AchievementConfigs::Instance(); };
    return content;
}

}  // namespace pantrova
