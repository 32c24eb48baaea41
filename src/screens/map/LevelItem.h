#pragma once
#include <functional>
#include <optional>
#include <string>

#include "data/LevelDatas.h"
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;
struct LevelConfig;

// One level button of the world map: its running level number, the stars won, a lock, the
// marker of the level to play, the key flag (a key still to win here), and, on the first
// level of the next closed round, the door with the keys it needs.
class LevelItem : public Behaviour, public Bindable {
public:
    Node* panel = nullptr;
    Text* txtLevel = nullptr;
    Text* txtKey = nullptr;
    Node* panelCurrent = nullptr;
    Node* panelComplete = nullptr;
    Node* panelLock = nullptr;
    Node* panelKey = nullptr;
    Node* panelDoor = nullptr;
    Node* stars[3] = {nullptr, nullptr, nullptr};

    int mapid = 0;
    int level = 0;        // the running level number
    int levelLegion = 0;  // the level number within the restaurant
    bool isUnlock = false;
    std::optional<LevelData> data;  // the won record

    void Bind(PrefabBinder& b) override;

    // The look of a button no open round reaches yet: its number under a lock.
    void ShowLocked(int map, int runningLevel);
    void ParseData(int map, int levelLegion);
    bool IsFlagKey() const;
    bool IsCurrentLevel();
    // Shows the door with "{keys}/{total}".
    void SetChest(int total);
    void SetDoorKeys(int64_t keys, int total);
    void SetUnlock(bool unlock);
    void SetCurrent(bool current);
    bool IsDoor() const;

    // The button: the door's unlock dialog on a door, the level's play dialog otherwise.
    void OnClick();
    void ClickLevel();
    void ClickUnlock();
    // The won level's key flies to `door`, whose panel then shakes; `callback` runs at the end
    // (at once when this state grants no key or there is no door).
    void CompleteLevel(LevelItem* door, const LevelConfig& config, std::function<void()> callback);

    int LevelId() const { return level; }
    int LevelLegion() const { return levelLegion; }
    int MapId() const { return mapid; }

private:
    void HideMarks();
};

}  // namespace pantrova
