#pragma once
#include "flow/BaseScene.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

// The home screen's controller: on arrival after a won level it finishes that level's
// completion step, then the home screen goes on as usual.
class HomeScene : public BaseScene {
public:
    void Bind(PrefabBinder& b) override;
    // After a won level: the map's completion, then the tutorials; otherwise the tutorials.
    void OnParseData() override;
    // The home screen's tutorials begin here.
    void Tutorial();
    // The leaderboard button: signs in first when needed, then shows the board.
    void ShowLeaderboard();
    void Start() override;
    // Opens the lucky wheel; bound to a control, no code calls it.
    void TestLuckSpin();
    // Escape or the back key asks whether to leave the game.
    bool OnBackAction() override;
};

}  // namespace pantrova
