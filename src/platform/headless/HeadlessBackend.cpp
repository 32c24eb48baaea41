/*
 * Runs an engine without a window and puts its own audio, device, store and content in the global
 * registries for as long as it lives. The constructor saves what was installed before and the
 * destructor puts it back, so nested instances must go in reverse order. Input helpers act on the
 * engine and then step it.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <random>

#include "platform/LoaderUtility.h"
#include "platform/Log.h"

namespace pantrova {

HeadlessBackend::HeadlessBackend() : HeadlessBackend(Options{}) {}

HeadlessBackend::HeadlessBackend(Options options)
    : engine_(std::make_unique<Engine>(options.seed)),
      pointer_(std::make_unique<PointerInput>(*engine_)),
      resources_(options.contentRoot) {
    if (options.device) {
        std::string folder = options.dataFolder;
        if (folder.empty()) {
            std::error_code ec;
            // The random suffix keeps runs side by side out of each other's folder.
            std::random_device rd;
            tempFolder_ =
                std::filesystem::temp_directory_path(ec) / ("pantrova-headless-" + std::to_string(rd()));
            std::filesystem::create_directories(tempFolder_, ec);
            folder = tempFolder_.string();
        }
        device_ = std::make_unique<DesktopDevice>(folder);
        device_->SetLaunchBrowser(false);
    }

    // Must be saved before the lines below overwrite the entries.
    previousServices_ = Services::Get();
    Services::Get().audio = &audio_;
    Services::Get().device = device_.get();
    Services::Get().store = &store_;
    Services::Get().resources = &resources_;
    previousResources_ = LoaderUtility::Instance().GetResources();
    LoaderUtility::Instance().SetResources(&resources_);
}

HeadlessBackend::~HeadlessBackend() {
    engine_.reset();  // behaviours may still reach the services while they are destroyed
    // Cached assets came from this content root.
    LoaderUtility::Instance().Clear();
    LoaderUtility::Instance().SetResources(previousResources_);
    Services::Get() = previousServices_;
    // Goes after the registry has let go of it and before its folder is removed.
    device_.reset();
    // Set only for a folder made here; a caller's dataFolder is left alone.
    if (!tempFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempFolder_, ec);
    }
}

bool HeadlessBackend::LoadScene(const std::string& name, int maxFrames) {
    auto load = engine_->LoadSceneAsync(name);
    bool done = engine_->StepUntil([&] { return load->isDone; }, maxFrames);
    if (!done)
        Log::Warning("HeadlessBackend: scene '" + name + "' did not load within " +
                     std::to_string(maxFrames) + " frames");
    // A load can finish by failing, so being done is not enough.
    return done && !load->failed;
}

// The frame is stepped even when the tap fails.
bool HeadlessBackend::Tap(std::string_view path) {
    bool ok = engine_->InjectTap(path);
    engine_->Step(1.f / 60.f);
    return ok;
}

// With frames = 2, a drag from x 0 to 10 moves to 5, then 10, and steps four frames in all.
void HeadlessBackend::Drag(Vec2 from, Vec2 to, int frames) {
    frames = std::max(1, frames);
    pointer_->Down(from);
    engine_->Step(1.f / 60.f);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / frames;
        pointer_->Move(from + (to - from) * t);
        engine_->Step(1.f / 60.f);
    }
    pointer_->Up(to);
    engine_->Step(1.f / 60.f);
}

}  // namespace pantrova
