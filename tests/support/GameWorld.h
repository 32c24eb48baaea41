#pragma once
#include <memory>

#include "data/GameDataManager.h"
#include "data/UserProfile.h"
#include "platform/Clock.h"
#include "platform/DesktopDevice.h"
#include "platform/Engine.h"
#include "platform/LoaderUtility.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/SilentAudio.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace pantrova::test {

// A headless game world for one test: engine with a fixed seed, content from a folder,
// silent audio, an in-memory store, a manual UTC clock and a fresh save manager.
// Everything is torn down with it.
struct GameWorld {
    explicit GameWorld(const std::string& contentRoot = PANTROVA_SOURCE_CONTENT, uint32_t seed = 7)
        : engine(seed), resources(contentRoot) {
        LoaderUtility::Instance().Clear();
        LoaderUtility::Instance().SetResources(&resources);
        auto& s = Services::Get();
        s.audio = &audio;
        s.store = &store;
        s.resources = &resources;
        UtcClock::Install(&clock);
        GameDataManager::ResetInstance();
        UserProfile::ResetInstance();
        GameDataManager::Instance().SetStore(&store);
    }
    ~GameWorld() {
        engine.Clear();
        GameDataManager::ResetInstance();
        UserProfile::ResetInstance();
        LoaderUtility::Instance().Clear();
        LoaderUtility::Instance().SetResources(nullptr);
        Services::Get() = Services{};
        UtcClock::Install(nullptr);
    }

    // Loads the save record (a new player when the store is empty), as start-up does.
    void LoadSave() { GameDataManager::Instance().LoadData(); }

    Engine engine;
    Resources resources;
    SilentAudio audio;
    MemoryKeyValueStore store;
    ManualUtcClock clock;
};

}  // namespace pantrova::test
