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
class IslandView;

// An island's level buttons, made on first look (see IslandView::BuildLevels).
class LevelButtons {
public:
    explicit LevelButtons(IslandView& island) : island_(island) {}
    std::vector<LevelItem*>::const_iterator begin() const;
    std::vector<LevelItem*>::const_iterator end() const;
    size_t size() const;
    bool empty() const { return size() == 0; }

private:
    friend class IslandView;
    IslandView& island_;
    std::vector<LevelItem*> items_;
};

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
    LevelButtons levels{*this};

    void Bind(PrefabBinder& b) override;
    // Sets the island up for the running levels `first` to `last`. Their buttons are made by
    // BuildLevels when the island comes near the screen or a button is asked for, so a home
    // screen makes only the islands it shows and those holding open levels.
    bool Build(int index, int map, int island, int first, int last, float width);
    // Makes one button per level of the island, shown locked; once.
    void BuildLevels();
    bool LevelsBuilt() const { return levelsBuilt_; }
    bool Holds(int runningLevel) const { return runningLevel >= first_ && runningLevel <= last_; }
    // The button of `runningLevel`, made first when the island has none yet.
    LevelItem* Find(int runningLevel);
    // The upgrade button shows once a round of the restaurant is open.
    void SetOpen(bool open);
    // Opens the restaurant's upgrades, with their own music.
    void ClickUpgrade();
    // Where the button of the `i`-th level of the island (from 0) of `count` sits.
    Vec2 ButtonPosition(int i, int count) const;

private:
    int first_ = 0;
    int last_ = -1;
    bool levelsBuilt_ = false;
};

}  // namespace pantrova
