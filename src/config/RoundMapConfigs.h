#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace pantrova {

// One round: a restaurant's run of levels on the world map.
struct RoundMapConfig {
    int32_t id = 0;
    // A JSON array text of two level ids, the first and the last level of the round.
    std::string levelRegion;
    int32_t unlockFragmentCount = 0;
    int32_t mapId = 0;
    int32_t islandId = 0;
    // Running total of levels up to and including this round.
    int32_t totalLevelCount = 0;

    // The level numbers of levelRegion's ids ([5011, 5201] gives 1 and 20); an element that
    // does not hold a level number gives 0, a region that does not parse gives nothing.
    std::vector<int> Levels() const;
    // The round's last level number; 0 (and a log line) when levelRegion lacks two elements.
    int LevelCount() const;
    std::vector<int> AllLevel() const;
    // The level number a running level count falls on; 0 outside the round.
    int LevelLegion(int levelCount) const;

    template <class V>
    void Visit(V& v) {
        v("id", id, FieldMode::Required);
        v("levelRegion", levelRegion, FieldMode::Required);
        v("unlockFragmentCount", unlockFragmentCount);
        v("mapId", mapId, FieldMode::Required);
        v("islandId", islandId);
        v("totalLevelCount", totalLevelCount);
    }
};

struct RoundMapConfigs {
    std::vector<RoundMapConfig> rounds;

    // The `rounds` table of the global record; null when that record did not load.
    static std::shared_ptr<const RoundMapConfigs> Instance();

    const RoundMapConfig* GetFirstRound() const { return GetRound(0); }
    const RoundMapConfig* GetRound(int id) const;
    const RoundMapConfig* GetNextRound(int id) const { return GetRound(id + 1); }
    int TotalUnlockKey(int mapid) const;

    template <class V>
    void Visit(V& v) {
        v("rounds", rounds);
    }
};

}  // namespace pantrova
