/*
 * Registers the game's types, then its scenes with the engine.
 */
#include "RegisterScenes.h"

#include "game/GameStartup.h"

namespace pantrova {

void RegisterGameScenes(Engine& engine) {
    GameStartup::RegisterGameTypes();
    GameStartup::RegisterScenes(engine);
}

}  // namespace pantrova
