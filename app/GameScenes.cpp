#include "RegisterScenes.h"

namespace pantrova {

// The game's scenes ("LoadingScene", "HomeScene", "GameScene") and behaviour types are
// registered here as they land.
void RegisterGameScenes(Engine& /*engine*/) {}

}  // namespace pantrova
