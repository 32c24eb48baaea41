#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DesktopDevice.h"
#include "platform/Engine.h"
#include "platform/PointerInput.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/SilentAudio.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace pantrova {

// The game loop without a window or sound, for tests and the simulator: fixed frames, taps
// at node paths, and a record of what the game did (sounds played, links opened). It
// installs its own services and content root and puts back the previous ones when it goes.
class HeadlessBackend {
public:
    struct Options {
        uint32_t seed = 1;
        std::filesystem::path contentRoot = Resources::DefaultRoot();
        // Where the device keeps its id; a fresh temporary folder when empty.
        std::string dataFolder;
        // Without a device nothing of the machine (its id, language, network) reaches the
        // game, so a run is the same everywhere.
        bool device = true;
    };

    HeadlessBackend();
    explicit HeadlessBackend(Options options);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    Engine& GetEngine() { return *engine_; }
    SilentAudio& GetAudio() { return audio_; }
    DesktopDevice* GetDevice() { return device_.get(); }
    MemoryKeyValueStore& GetStore() { return store_; }
    Resources& GetResources() { return resources_; }

    // Loads a registered scene and steps until it is in place; false when it failed or the
    // frame cap ran out.
    bool LoadScene(const std::string& name, int maxFrames = 10);
    void RunFrames(int frames, float seconds = 1.f / 60.f) { engine_->StepFrames(frames, seconds); }
    bool RunUntil(const std::function<bool()>& condition, int maxFrames) {
        return engine_->StepUntil(condition, maxFrames);
    }
    // A tap on the node at `path` from the world root ("Scene/Demo/Items/Item1"), then one
    // frame so deferred changes land.
    bool Tap(std::string_view path);
    // A finger pressed at `from` (screen design pixels), moved to `to` in even steps over
    // `frames` frames and lifted, one frame after each step: a drag, or a tap when it did not
    // move. The press lands on what is there, as a real one would.
    void Drag(Vec2 from, Vec2 to, int frames);
    PointerInput& Pointer() { return *pointer_; }

    std::vector<std::string> SoundsPlayed() const { return audio_.PlayedPaths(); }
    std::vector<std::string> LinksOpened() const {
        return device_ ? device_->OpenedUrls() : std::vector<std::string>{};
    }

private:
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PointerInput> pointer_;
    Resources resources_;
    SilentAudio audio_;
    std::unique_ptr<DesktopDevice> device_;
    MemoryKeyValueStore store_;
    std::filesystem::path tempFolder_;
    Services previousServices_;
    Resources* previousResources_ = nullptr;
};

}  // namespace pantrova
