#pragma once
#include <string>

#include "data/GameDataManager.h"
#include "flow/HeadlessWorld.h"

namespace pantrova::test {

// A headless game world for one test, on the shipped content unless told otherwise.
struct GameWorld : HeadlessWorld {
    explicit GameWorld(const std::string& contentRoot = PANTROVA_SOURCE_CONTENT, uint32_t seed = 7)
        : HeadlessWorld(contentRoot, seed) {}

    // Loads the save record (a new player when the store is empty), as start-up does.
    void LoadSave() { GameDataManager::Instance().LoadData(); }
};

}  // namespace pantrova::test
