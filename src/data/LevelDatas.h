#pragma once
#include <cstdint>
#include <vector>

#include "config/RoundMapConfigs.h"
#include "config/ScheduleLevel.h"

namespace pantrova {

// One level won at least once.
struct LevelData {
    int32_t island = 1;
    int32_t map = 0;
    int32_t level = 0;
    int32_t states = 0;  // wins so far, 1 to 3

    LevelData() = default;
    LevelData(int32_t map_, int32_t level_, int32_t states_) : map(map_), level(level_), states(states_) {}

    template <class V>
    void Visit(V& v) {
        v("island", island);
        v("map", map);
        v("level", level);
        v("states", states);
    }
};

// The player's way through the world map.
struct LevelDatas {
    ScheduleLevel current;
    // Open rounds in the order they were opened, each a copy of the round as it was then.
    std::vector<RoundMapConfig> rounds;
    std::vector<LevelData> levels;
    // Maps whose island reward has been paid, so that it pays once.
    std::vector<int32_t> rewardedMaps;

    // `levelDatas` of the loaded save; null before the save has loaded.
    static LevelDatas* Instance();

    int Level() const { return current.levelLegion; }
    int Map() const { return current.map; }
    int Island() const { return current.island; }

    void CreateUser();
    // `lv` is a running level number: true when an open round of `map` holds it and the
    // running count has reached it.
    bool IsUnlock(int map, int lv) const;
    // The same for level `lv` of `map` (its number within the restaurant).
    bool IsLevelUnlocked(int map, int lv) const;
    // The running number of level `lv` of `map` in the open round that holds it; -1 when no
    // open round does.
    int RunningLevel(int map, int lv) const;
    LevelData* GetLevelData(int map, int lv);
    // `lv` within the restaurant. -1 when locked; otherwise the state to play next (4: all
    // three won).
    int GetStateByLevel(int map, int lv) const;
    // -1 refused, 0 first win, 1 one more state.
    int CompleteLevel(const ScheduleLevel& level);
    const RoundMapConfig* GetRound() const { return rounds.empty() ? nullptr : &rounds.back(); }
    void CompleteRound(const RoundMapConfig& round);
    bool IsMapRewarded(int map) const;
    // Records the island reward of `map` as paid and saves at once; false when it already was.
    bool SetMapRewarded(int map);
    void SaveData();

    template <class V>
    void Visit(V& v) {
        v("current", current, FieldMode::Required);
        v("rounds", rounds, FieldMode::Required);
        v("levels", levels);
        v("rewardedMaps", rewardedMaps);
    }
};

}  // namespace pantrova
