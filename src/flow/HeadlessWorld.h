#pragma once
#include <cstdint>
#include <filesystem>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/PictureDownloader.h"
#include "platform/Resources.h"
#include "platform/SilentAudio.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace pantrova {

// The pieces a headless game needs for one run: an engine with a fixed seed, content from a
// folder, silent audio, an in-memory store, a manual UTC clock and a fresh save manager. They
// are installed when it is made and taken down with it (the simulator and tests use it).
struct HeadlessWorld {
    Engine engine;
    Resources resources;
    SilentAudio audio;
    MemoryKeyValueStore store;
    ManualUtcClock clock;
    LocalPictureDownloader pictures{resources};

    HeadlessWorld(const std::filesystem::path& contentRoot, uint32_t seed);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // Steps fixed frames until `scene` is active and no scene change is under way.
    bool ReachScene(const char* scene, int maxFrames, float frame = 1.f / 60.f);
};

}  // namespace pantrova
