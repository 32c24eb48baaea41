#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class LevelItem;
class Text;
class UnlockMapIslandButton;

// One restaurant's stretch of the world map: its ground, its name, its level buttons along a
// winding road (columns of `rows` buttons, down one column and up the next) and its reward
// chest at the end.
class IslandView : public Behaviour, public Bindable {
public:
    Node* panel = nullptr;
    Image* ground = nullptr;
    Text* txtTitle = nullptr;
    Node* levelsRoot = nullptr;
    Node* road = nullptr;
    UnlockMapIslandButton* rewardButton = nullptr;
    Node* upgradeButton = nullptr;
    std::string levelPrefab = "GUI/Map/LevelItem";
    int rowCount = 4;
    float rowSpacing = 190.f;
    // How far below the island's middle the rows sit, leaving the top to its name.
    float rowOffset = 40.f;
    float margin = 150.f;

    int id = 0;
    int mapid = 0;
    int islandId = 0;
    std::vector<LevelItem*> levels;

    void Bind(PrefabBinder& b) override;
    // Makes one button per running level from `first` to `last`, shown locked.
    bool Build(int index, int map, int island, int first, int last, float width);
    LevelItem* Find(int runningLevel) const;
    // The upgrade button shows once a round of the restaurant is open.
    void SetOpen(bool open);
    // Opens the restaurant's upgrades, with their own music.
    void ClickUpgrade();
    // Where the button of the `i`-th level of the island (from 0) of `count` sits.
    Vec2 ButtonPosition(int i, int count) const;
};

}  // namespace pantrova
