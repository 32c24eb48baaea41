#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/BoosterType.h"
#include "config/MapConfigs.h"
#include "config/ScheduleLevel.h"
#include "data/LevelCurrentData.h"
#include "platform/Singleton.h"

namespace pantrova {

// Carries a level from the world map into the kitchen and back: loads the restaurant record,
// builds the level record, switches to the kitchen, and on the way back charges one energy
// for a loss and remembers a win for the map's completion animation.
class JoinGameHelper : public Singleton<JoinGameHelper> {
public:
    std::shared_ptr<const MapConfigs> MapConfigsRecord() const { return mapConfigs; }
    const LevelCurrentData* LevelData() const { return currentLevel.get(); }
    int IslandId() const { return currentLevel ? currentLevel->current.island : -1; }
    int MapId() const { return currentLevel ? currentLevel->current.map : -1; }
    int Level() const { return currentLevel ? currentLevel->current.levelLegion : -1; }
    int State() const { return currentLevel ? currentLevel->current.state : -1; }
    bool IsCompleteLevel() const { return isCompleteLevel && currentLevel; }

    // Reads ahead the files the level's kitchen will need in the middle of play.
    static void ReadAhead(const MapConfigs& map);
    // The play dialog's entry: ends by loading the kitchen scene.
    Routine OnWaitingLoadData(std::shared_ptr<const MapConfigs> configs, ScheduleLevel schedule, int levelUI,
                              std::vector<BoosterType> boosters);
    void JoinGame(std::shared_ptr<const MapConfigs> configs, const ScheduleLevel& schedule, int levelUI,
                  const std::vector<BoosterType>& boosters);
    void JoinGame(int island, int map, int lv, int levelRegion, const std::vector<BoosterType>& boosters);
    void JoinGame(int island, int map, int lv, int levelRegion, int state,
                  const std::vector<BoosterType>& boosters);
    void Join(int island, int map, int lv, int levelRegion, int state,
              const std::vector<BoosterType>& boosters);
    int CheckUpgradeData(int island, int map);

    Routine OnLoadData(int mapid);
    Routine OnLoadMapConfig(int island, int map,
                            std::function<void(std::shared_ptr<const MapConfigs>)> callback);
    void LoadMapConfigs(int island, int map, std::function<void(std::shared_ptr<const MapConfigs>)> callback);

    void CompleteLevel();
    void FailLevel();
    void LeaveGame();
    // True when the content bundle holds the kitchen table of restaurant `map`; a level is
    // never entered without it.
    static bool HasKitchen(int map);
    // Tells the player their level could not be opened; nothing is charged or recorded.
    static void ReportMissingKitchen(int map);
    void Clear();
    bool IsFlag(int island, int map, int id, int state) const;

    // Fills the level record from a restaurant record; IsLoadDone tells whether all was found.
    static void LoadLevelData(LevelCurrentData& data, const MapConfigs& configs);
    static bool IsLoadDone(const LevelCurrentData& data);

    std::unique_ptr<LevelCurrentData> currentLevel;
    std::shared_ptr<const MapConfigs> mapConfigs;
    bool isCompleteLevel = false;

    // The restaurant record of `map` by its content path.
    static std::shared_ptr<const MapConfigs> LoadMap(int map);

private:
    Routine WaitJoin(int island, int map, int lv, int levelRegion, int state,
                     std::vector<BoosterType> boosters);
};

}  // namespace pantrova
