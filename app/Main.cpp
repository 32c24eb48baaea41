#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "GameServices.h"
#include "RegisterScenes.h"
#include "Tour.h"
#include "flow/GameManager.h"
#include "kitchen/bot/LevelRunner.h"
#include "platform/DesktopDevice.h"
#include "platform/Engine.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/SilentAudio.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"

using namespace pantrova;

namespace {
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return false;
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}
}  // namespace

// The headless demo: the first level played by the autoplay bot from a cold start; prints the
// result line and succeeds when the level was won.
int RunAutoplay(const AppOptions& options) {
    LevelRunner runner(Resources::DefaultRoot());
    RunOptions run;
    run.seed = options.seed;
    LevelResult result = runner.Play(5011, run);
    std::printf("%s\n", result.ToJson().c_str());
    return result.won ? 0 : 1;
}

int main(int argc, char** argv) {
    std::string error;
    auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "pantrova: %s\n%s", error.c_str(), AppOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", AppOptions::Usage());
        return 0;
    }

    // A batch run (--frames) that logged errors must not look like a success to a script.
    int errorsLogged = 0;
    int sink = Log::AddSink([&errorsLogged](LogLevel level, const std::string&) {
        if (level == LogLevel::Error) ++errorsLogged;
    });

    if (options->autoplay) return RunAutoplay(*options);

    Resources resources(Resources::DefaultRoot());
    LoaderUtility::Instance().SetResources(&resources);
    Engine engine(options->seed);
    RegisterScenes(engine);
    std::string scene = options->scene.empty() ? DefaultScene(engine) : options->scene;
    if (!engine.HasScene(scene)) {
        std::fprintf(stderr, "pantrova: unknown scene '%s'\n", scene.c_str());
        return 2;
    }

    SdlBackend::Options windowOptions;
    windowOptions.offscreen = !HasDisplay() || !options->tour.empty();
    // The software renderer gives the same pixels on every machine.
    windowOptions.software =
        windowOptions.offscreen || !options->screenshot.empty() || !options->tour.empty();
    if (!options->screenshot.empty()) {
        // Pictures at the design size, whatever screen the window opens on.
        windowOptions.windowWidth = static_cast<int>(Engine::kDesignSize.x);
        windowOptions.windowHeight = static_cast<int>(Engine::kDesignSize.y);
    }
    SdlBackend window;
    if (!window.Init(windowOptions, resources)) return 1;
    int frames = options->frames;
    if (windowOptions.offscreen && frames == 0) frames = 60;

    DesktopDevice device;
    device.SetLaunchBrowser(true);
    device.SetNeverSleep(true);
    if (!options->language.empty()) device.SetPreferredLanguage(options->language);
    device.SetTargetFrameRate(60);
    SilentAudio silent;
    Services& services = Services::Get();
    services.resources = &resources;
    services.device = &device;
    services.audio =
        window.Audio() && window.Audio()->IsOpen() ? static_cast<Audio*>(window.Audio()) : &silent;

    GameServices game;
    game.Start(engine, resources);
    if (!options->tour.empty()) {
        int status = RunTour(engine, window, options->tour, options->seed, options->language);
        engine.Clear();
        services = Services{};
        LoaderUtility::Instance().Clear();
        return status;
    }
    GameManager::SetQuitHandler([&window] { window.RequestQuit(); });

    window.Attach(engine);
    engine.LoadSceneAsync(scene);
    window.Run(engine, frames);
    GameManager::SetQuitHandler(nullptr);
    game.Flush();
    int status = 0;
    if (!options->screenshot.empty()) {
        if (window.SaveScreenshot(engine, options->screenshot))
            std::printf("pantrova: wrote %s\n", options->screenshot.c_str());
        else
            status = 1;
    }
    window.Detach(engine);
    engine.Clear();
    services = Services{};
    LoaderUtility::Instance().Clear();
    Log::RemoveSink(sink);
    if (frames > 0 && errorsLogged > 0) {
        std::fprintf(stderr, "pantrova: %d error(s) logged during the run\n", errorsLogged);
        return status ? status : 1;
    }
    return status;
}
