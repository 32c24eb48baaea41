#pragma once
#include "flow/BaseScene.h"

namespace pantrova {

// Start-up: loads the save record, the network state, the first restaurant, the language
// tables and the leaderboard in that order, then opens the home scene.
class LoadingScene : public BaseScene {
public:
    void OnParseData() override;
    Routine OnLoadData();
    void LoadingComplete();
};

}  // namespace pantrova
