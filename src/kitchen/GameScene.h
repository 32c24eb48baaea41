#pragma once
#include "flow/BaseScene.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

// The kitchen scene's controller; its pause button pauses the kitchen.
class GameScene : public BaseScene {
public:
    void Bind(PrefabBinder& b) override;
    void ClickPause();
    // Escape or the back key pauses the kitchen, as the pause button does.
    bool OnBackAction() override;
    // Leaving the game pauses the kitchen at once; only the player's tap resumes it.
    void OnFocusLost() override;
};

}  // namespace pantrova
