#pragma once
#include <memory>

namespace pantrova {

class Engine;
class Node;
class Resources;

// How the game is put together, for the executable, the simulator and tests alike.
namespace GameStartup {

// Every behaviour class the game's prefabs name.
void RegisterGameTypes();
// "LoadingScene", "HomeScene" and "GameScene", each built from its prefab "Scenes/<name>".
void RegisterScenes(Engine& engine);
// The managers that live for the whole run, under the persistent root; returns their node.
// The overlays (loading image, message box, toast) come from their prefabs.
Node* BuildManagers(Engine& engine);
// The loading scene as its first frame shows it, for a window to put on the screen before the
// save, the services and the managers are opened: its nodes and pictures without its
// behaviours, in an engine of its own, to be destroyed before the game's engine is made. Null
// when the scene cannot be read (its own load reports why).
std::unique_ptr<Engine> LoadingLook(const Resources& resources);

}  // namespace GameStartup
}  // namespace pantrova
