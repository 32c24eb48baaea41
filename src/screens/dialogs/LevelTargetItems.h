#pragma once
#include <cstdint>

#include "config/GameAssetConfigs.h"
#include "config/LevelConfig.h"
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class Text;

// A level's pass target: its picture and value, with an info bubble on tap.
class OnePassItem : public Behaviour, public Bindable {
public:
    Node* bubble = nullptr;
    Text* txtBubble = nullptr;
    Image* img = nullptr;
    Text* txtValue = nullptr;
    LevelPassTypeConfig config;

    void Bind(PrefabBinder& b) override;
    void ParseData(LevelPassType type, int64_t value);
    void ShowBubble();
    void HideBubble();
};

// The pass target of a lost level: the value reached over the target.
class PassLevelItem : public OnePassItem {
public:
    Text* txtValuePass = nullptr;

    void Bind(PrefabBinder& b) override;
    void ParseData(LevelPassType type, int64_t reached, int64_t target);
};

// A level's fail rule: its picture, hidden when the level has none.
class OneFailItem : public Behaviour, public Bindable {
public:
    Node* bubble = nullptr;
    Text* txtBubble = nullptr;
    Image* img = nullptr;
    LevelFailTypeConfig config;

    void Bind(PrefabBinder& b) override;
    void ParseData(LevelFailType type);
    void ShowBubble();
    void HideBubble();
};

// The fail rule of a lost level, with a cross when it was broken and a tick when it was kept.
class FailLevelItem : public OneFailItem {
public:
    Node* tranX = nullptr;
    Node* tranTick = nullptr;

    void Bind(PrefabBinder& b) override;
    void ParseData(LevelFailType type, bool onFail);
};

// One stage row of the play dialog: bar and star once reached or won, and the stage's
// reward icon (key, else diamond) for the current and later stages.
class PlayLevelStateStar : public Behaviour, public Bindable {
public:
    Node* panelBar = nullptr;
    Node* panelStar = nullptr;
    Image* imgTarget = nullptr;
    int state = 1;

    void Bind(PrefabBinder& b) override;
    void Clear();
    void ParseData(int currentState, const LevelConfig& stage);
};

}  // namespace pantrova
