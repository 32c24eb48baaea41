#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "GameServices.h"
#include "RegisterScenes.h"
#include "Tour.h"
#include "data/GameDefine.h"
#include "flow/GameManager.h"
#include "flow/StateHash.h"
#include "kitchen/bot/LevelRunner.h"
#include "platform/DesktopDevice.h"
#include "platform/Engine.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Services.h"
#include "platform/SilentAudio.h"
#include "platform/replay/InputRecording.h"
#include "platform/store/MemoryKeyValueStore.h"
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

// A folder of a replay's own for the files the services write, removed when it ends.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::error_code ec;
        path = std::filesystem::temp_directory_path(ec) / ("pantrova-replay-" + std::to_string(getpid()));
        std::filesystem::create_directories(path, ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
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

    // A replay brings the seed, clock, device and save it was recorded with.
    std::optional<InputRecording> replay;
    if (!options->replay.empty()) {
        replay = InputRecording::ReadFile(options->replay, error);
        if (!replay) {
            std::fprintf(stderr, "pantrova: %s; nothing was played\n", error.c_str());
            return 2;
        }
        options->seed = replay->seed;
    }

    Resources resources(Resources::DefaultRoot());
    LoaderUtility::Instance().SetResources(&resources);
    Engine engine(options->seed);
    RegisterScenes(engine);
    std::string scene = options->scene.empty() ? DefaultScene(engine) : options->scene;
    if (!engine.HasScene(scene)) {
        std::fprintf(stderr, "pantrova: unknown scene '%s'\n", scene.c_str());
        return 2;
    }

    // A set clock advances with the rules steps, so days and refills play the same on every
    // machine; a recording always runs on one, starting now unless --clock says otherwise.
    std::optional<int64_t> clockStart = replay ? std::optional<int64_t>(replay->clockUnix) : options->clock;
    if (!clockStart && !options->record.empty()) clockStart = UtcClock::Current().NowUnixSeconds();
    std::unique_ptr<SteppedUtcClock> clock;
    if (clockStart) {
        clock = std::make_unique<SteppedUtcClock>(*clockStart, [&engine] { return engine.Time().unscaledTime; });
        UtcClock::Install(clock.get());
    }

    SdlBackend::Options windowOptions;
    windowOptions.offscreen = !HasDisplay() || !options->tour.empty();
    windowOptions.liveInput = !replay;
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
    if (windowOptions.offscreen && frames == 0 && !replay) frames = 60;

    DesktopDevice device;
    device.SetLaunchBrowser(true);
    device.SetNeverSleep(true);
    if (!options->language.empty()) device.SetPreferredLanguage(options->language);
    device.SetTargetFrameRate(60);
    if (replay && !replay->deviceId.empty()) device.SetUniqueId(replay->deviceId);
    if (replay && !replay->language.empty()) device.SetPreferredLanguage(replay->language);
    SilentAudio silent;
    Services& services = Services::Get();
    services.resources = &resources;
    services.device = &device;
    services.audio =
        window.Audio() && window.Audio()->IsOpen() ? static_cast<Audio*>(window.Audio()) : &silent;

    // A replay plays on a store and folder of its own: the player's save is never touched.
    MemoryKeyValueStore replayStore;
    std::unique_ptr<ScratchFolder> scratch;
    GameServices::Setup setup;
    if (replay) {
        if (replay->save) replayStore.SetText(GameDefine::USER_DATA, *replay->save);
        replayStore.Flush();
        scratch = std::make_unique<ScratchFolder>();
        setup.store = &replayStore;
        setup.folder = scratch->path.string();
    }

    GameServices game;
    game.Start(engine, resources, setup);
    if (!options->tour.empty()) {
        int status = RunTour(engine, window, options->tour, options->seed, options->language);
        UtcClock::Install(nullptr);
        engine.Clear();
        services = Services{};
        LoaderUtility::Instance().Clear();
        return status;
    }
    GameManager::SetQuitHandler([&window] { window.RequestQuit(); });

    InputRecorder recorder;
    if (!options->record.empty()) {
        InputRecording header;
        header.seed = options->seed;
        header.clockUnix = *clockStart;
        header.deviceId = device.UniqueId();
        header.language = device.PreferredLanguage();
        if (KeyValueStore* store = services.store; store && store->HasKey(GameDefine::USER_DATA))
            header.save = store->GetText(GameDefine::USER_DATA);
        if (!recorder.Open(options->record, header, error)) {
            std::fprintf(stderr, "pantrova: %s\n", error.c_str());
            return 2;
        }
        recorder.Attach(engine);
    }
    std::unique_ptr<InputReplayer> replayer;
    if (replay) {
        replayer = std::make_unique<InputReplayer>(*replay);
        replayer->Attach(engine);
    }

    window.Attach(engine);
    engine.LoadSceneAsync(scene);
    if (replay)
        window.RunSteps(engine, frames > 0 ? static_cast<uint64_t>(frames) : replay->LastStep());
    else
        window.Run(engine, frames);
    if (!options->record.empty()) recorder.Finish();
    if (replayer) replayer->Detach();
    GameManager::SetQuitHandler(nullptr);
    game.Flush();
    if (options->stateHash) std::printf("state-hash %s\n", StateHash::Hex(StateHash::Compute(engine)).c_str());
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
    UtcClock::Install(nullptr);
    Log::RemoveSink(sink);
    if ((frames > 0 || replay) && errorsLogged > 0) {
        std::fprintf(stderr, "pantrova: %d error(s) logged during the run\n", errorsLogged);
        return status ? status : 1;
    }
    return status;
}
