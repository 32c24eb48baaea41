#pragma once

namespace pantrova {

class Engine;

// Every scene the executable can open, by name. The game's own scenes are added in
// RegisterGameScenes (GameScenes.cpp); the demo is always there.
void RegisterScenes(Engine& engine);
void RegisterGameScenes(Engine& engine);

// The scene opened when --scene is not given: the game's loading scene once registered,
// else the demo.
const char* DefaultScene(const Engine& engine);

}  // namespace pantrova
