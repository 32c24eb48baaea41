/*
 * Keeps the player's progress: which rounds are open, which levels are won and how far the running
 * count has come. A level has two numbers, one within its restaurant and one in the running count;
 * RunningLevel turns the first into the second through the open rounds, and the lock checks
 * compare the result with current.levelLegion. Wins and newly opened rounds move that state on,
 * and methods that change it finish with SaveData.
 */
#include "data/LevelDatas.h"

#include "data/GameDataManager.h"
#include "platform/Log.h"

namespace pantrova {

LevelDatas* LevelDatas::Instance() {
    GameDatas* datas = GameDataManager::Instance().Datas();
    return datas ? &datas->levelDatas : nullptr;
}

void LevelDatas::CreateUser() {
    rounds.clear();
    current = ScheduleLevel(1, 1, 1, 1, 1);
    auto table = GameDataManager::Instance().Content().Rounds();
    const RoundMapConfig* first = table ? table->GetFirstRound() : nullptr;
    if (first) {
        rounds.push_back(*first);
        current.island = first->islandId;
        current.map = first->mapId;
    } else {
        Log::Error("LevelDatas: no first round in the content; the new player has no open round");
    }
    SaveData();
}

int LevelDatas::RunningLevel(int map, int lv) const {
    for (auto& round : rounds) {
        if (round.mapId != map) continue;
        auto range = round.Levels();
        if (range.size() < 2 || lv < range[0] || lv > range[1]) continue;
        // Counts back from the round's end: with levels 6 to 10 and a totalLevelCount of 25, level
        // 8 is 25 - (10 - 8) = 23.
        return round.totalLevelCount - (range[1] - lv);
    }
    return -1;
}

// Only levels of an open round count: the first level of a closed round (its door) stays
// locked however far the running count has come.
bool LevelDatas::IsUnlock(int map, int lv) const {
    if (current.levelLegion < lv) return false;
    for (auto& round : rounds) {
        if (round.mapId != map) continue;
        int count = static_cast<int>(round.AllLevel().size());
        // With 5 levels and a totalLevelCount of 25, the round holds running numbers 21 to 25.
        if (lv > round.totalLevelCount - count && lv <= round.totalLevelCount) return true;
    }
    return false;
}

bool LevelDatas::IsLevelUnlocked(int map, int lv) const {
    int running = RunningLevel(map, lv);
    // The test above 0 turns away the -1 of a level in no open round.
    return running > 0 && running <= current.levelLegion;
}

LevelData* LevelDatas::GetLevelData(int map, int lv) {
    if (!IsLevelUnlocked(map, lv)) return nullptr;
    for (auto& data : levels)
        if (data.level == lv && data.map == map) return &data;
    return nullptr;
}

int LevelDatas::GetStateByLevel(int map, int lv) const {
    if (!IsLevelUnlocked(map, lv)) return -1;
    const LevelData* data = const_cast<LevelDatas*>(this)->GetLevelData(map, lv);
    return data ? data->states + 1 : 1;
}

int LevelDatas::CompleteLevel(const ScheduleLevel& level) {
    int map = level.map;
    int lv = level.level;
    if (LevelData* data = GetLevelData(map, lv)) {
        // States must be won in order: after one win, state 2 passes and a repeated state 1 is
        // refused.
        if (data->states > 2 || level.state - data->states != 1) return -1;
        ++data->states;
        SaveData();
        return 1;
    }
    // A first win must be of state 1; a higher state would put stars on a level never won.
    if (level.state != 1) return -1;
    LevelData data(map, lv, level.state);
    data.island = level.island;
    levels.push_back(data);
    // Winning running level 23 sets the count to 24, which unlocks level 24 if its round is open.
    current.levelLegion = level.levelLegion + 1;
    SaveData();
    return 0;
}

void LevelDatas::CompleteRound(const RoundMapConfig& round) {
    rounds.push_back(round);
    SaveData();
}

bool LevelDatas::IsMapRewarded(int map) const {
    for (int32_t m : rewardedMaps)
        if (m == map) return true;
    return false;
}

bool LevelDatas::SetMapRewarded(int map) {
    if (IsMapRewarded(map)) return false;
    rewardedMaps.push_back(map);
    SaveData();
    return true;
}

void LevelDatas::SaveData() {
    GameDataManager::Instance().SaveData(true);
}

}  // namespace pantrova
