#pragma once
#include <functional>
#include <memory>

#include "config/AchievementConfigs.h"
#include "config/MapConfigs.h"
#include "config/RoundMapConfigs.h"

namespace pantrova {

// The content the save record reads when it makes a new player or moves an achievement on.
// The default reads the shipped records through the asset loader; tests give their own.
struct DataContent {
    std::function<std::shared_ptr<const RoundMapConfigs>()> rounds;
    std::function<std::shared_ptr<const MapConfigs>(int island, int map)> map;
    std::function<std::shared_ptr<const AchievementConfigs>()> achievements;

    static DataContent FromLoader();

    std::shared_ptr<const RoundMapConfigs> Rounds() const { return rounds ? rounds() : nullptr; }
    std::shared_ptr<const MapConfigs> Map(int island, int mapId) const {
        return map ? map(island, mapId) : nullptr;
    }
    std::shared_ptr<const AchievementConfigs> Achievements() const {
        return achievements ? achievements() : nullptr;
    }
};

}  // namespace pantrova
