#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class LevelButtonItem;

// The home screen's list of the first restaurant's levels, with their stars; a tap opens the
// level's play dialog. It stands in for the world map until the map screens exist.
class LevelListView : public Behaviour, public Bindable {
public:
    static constexpr int kMap = 5;
    static constexpr int kIsland = 1;

    Node* grid = nullptr;
    std::string itemPrefab = "GUI/Home/LevelButton";

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    void Refresh();
    const std::vector<LevelButtonItem*>& Items() const { return items_; }

private:
    std::vector<LevelButtonItem*> items_;
};

// One level button: the running level number, stars won and a lock.
class LevelButtonItem : public Behaviour, public Bindable {
public:
    class Text* txtLevel = nullptr;
    class Text* txtStars = nullptr;
    Node* imgLock = nullptr;
    int map = 0;
    int level = 0;
    int levelUI = 0;
    int state = -1;  // next state to play; -1 locked, 4 when all three are won

    void Bind(PrefabBinder& b) override;
    void Set(int map, int level, int levelUI, int state);
    void OnClick();
};

}  // namespace pantrova
