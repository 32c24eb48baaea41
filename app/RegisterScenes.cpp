/*
 * Gathers the registration of the demo and the game's scenes, and picks the one to open by
 * default.
 */
#include "RegisterScenes.h"

#include "DemoScene.h"
#include "platform/Engine.h"

namespace pantrova {

void RegisterScenes(Engine& engine) {
    RegisterDemoScene(engine);
    RegisterGameScenes(engine);
}

// The answer depends on what is registered so far, so call RegisterScenes first.
const char* DefaultScene(const Engine& engine) {
    return engine.HasScene("LoadingScene") ? "LoadingScene" : DemoScene::kName;
}

}  // namespace pantrova
