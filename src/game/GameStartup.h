#pragma once

namespace pantrova {

class Engine;
class Node;

// How the game is put together, for the executable, the simulator and tests alike.
namespace GameStartup {

// Every behaviour class the game's prefabs name.
void RegisterGameTypes();
// "LoadingScene", "HomeScene" and "GameScene", each built from its prefab "Scenes/<name>".
void RegisterScenes(Engine& engine);
// The managers that live for the whole run, under the persistent root; returns their node.
// The overlays (loading image, message box, toast) come from their prefabs.
Node* BuildManagers(Engine& engine);

}  // namespace GameStartup
}  // namespace pantrova
