#pragma once
#include <functional>
#include <string>
#include <vector>

#include "config/BoosterCommodity.h"
#include "config/RoundMapConfigs.h"
#include "flow/MapArrival.h"
#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class IslandView;
class LevelItem;
class ScrollView;

// The home screen's world map: a strip of islands, one a restaurant, scrolled sideways. Its
// islands and level buttons come from the content's round table (in round order) and the
// restaurants' map records, so a restaurant added to the content appears without code. It is
// set up from the progress record every time the home scene loads: levels of open rounds
// show their stars or the marker of the level to play, the first level of the next round
// shows the door with the keys it needs, the rest stay locked.
class MapViews : public Singleton<MapViews>, public Bindable, public MapArrival {
public:
    Node* panelMap = nullptr;
    // Arrows at the map's edges: the strip scrolls by taps alone, no drag needed.
    Node* arrowLeft = nullptr;
    Node* arrowRight = nullptr;
    std::vector<IslandView*> rounds;
    int levelCount = 1;
    std::string islandPrefab = "GUI/Map/IslandView";
    float scrollSeconds = 1.f;

    // The live map, or null when no home scene shows one.
    static MapViews* Current() { return HasInstance() ? Instance() : nullptr; }
    // The chest of the current round: the diamonds of the state-1 records of its first and
    // last level.
    static BoosterCommodity ChestReward();

    void Bind(PrefabBinder& b) override;
    void Start() override;
    void Update(float dt) override;
    // Scrolls the strip by most of a screen: -1 towards its start, 1 towards its end.
    void ScrollPage(int direction);

    void OnLoadData();
    void CompleteLevel(const LevelCurrentData& data, std::function<void()> callback) override;
    // Spends the current round's keys and opens the next round; false (nothing spent) when
    // the keys do not suffice or there is no next round.
    bool UnlockRound();
    bool OpenNextRound();
    void OpenCurrentLevel();
    LevelItem* CurrentDoor();
    LevelItem* GetLevel(int mapid, int levelid);
    void MoveToCurrentLevel(Node* item);
    // Every level button, made first where an island has none yet.
    std::vector<LevelItem*> AllLevel();
    // The door after `round`: the button of running number levelCount, when a round follows.
    LevelItem* LevelDoor(const RoundMapConfig& round, const RoundMapConfig*& next);
    void UpdatePositionMap();
    float MinSize() const;
    // Scrolls so that the first island of `island` starts at the left edge.
    void ScrollToIsland(int island);
    IslandView* IslandOf(int map) const;
    ScrollView* Scroll() const;

private:
    void BuildIslands();
    void SetUpRound(const RoundMapConfig& round);
    void SetUpDoor();
    void MarkOpenIslands();
    LevelItem* ButtonOf(int runningLevel);
    // Makes the buttons of the islands on the screen or within half a screen of it.
    void BuildNearLevels();
    // The content x that centres `item`, inside the strip's ends.
    float CentredX(Node* item) const;

    bool built_ = false;
};

}  // namespace pantrova
