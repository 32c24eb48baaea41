#pragma once
#include <cstdint>
#include <filesystem>

#include "platform/Clock.h"
#include "platform/PictureDownloader.h"
#include "platform/headless/HeadlessBackend.h"

namespace pantrova {

// The whole game without a window, for the simulator and every test that runs the game: the
// headless backend (fixed frames, silent audio, an in-memory store, content from a folder)
// with a manual UTC clock, local pictures and a fresh save manager. It has no device, so
// nothing of the machine reaches a run. The SDL tests draw the same world through a window.
// Everything it installs is taken down with it.
struct HeadlessWorld : HeadlessBackend {
    Engine& engine;
    Resources& resources;
    SilentAudio& audio;
    MemoryKeyValueStore& store;
    ManualUtcClock clock;
    LocalPictureDownloader pictures{resources};

    explicit HeadlessWorld(const std::filesystem::path& contentRoot = Resources::DefaultRoot(),
                           uint32_t seed = 1);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // Registers every type and scene and builds the run-long managers, as the game starts.
    void Boot();
    // Boots and opens the loading scene; the game reaches home over the next frames.
    void Start();
    // Reads the save record (a new player when the store is empty), as start-up does.
    void LoadSave();
    // `scene` is active and no scene change is under way.
    bool InScene(const char* scene);
    // Steps fixed frames until the world is in `scene`.
    bool ReachScene(const char* scene, int maxFrames = 1200, float frame = Engine::kStepSeconds);
};

}  // namespace pantrova
