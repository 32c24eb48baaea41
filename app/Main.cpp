#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "AppOptions.h"
#include "BrowserPage.h"
#include "GameServices.h"
#include "RegisterScenes.h"
#include "Tour.h"
#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "flow/BaseScene.h"
#include "flow/GameManager.h"
#include "flow/SessionLog.h"
#include "flow/StateHash.h"
#include "game/GameStartup.h"
#include "game/LevelRunner.h"
#include "platform/Clock.h"
#include "platform/DesktopDevice.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/PictureDownloader.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/SilentAudio.h"
#include "platform/replay/InputRecording.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

using namespace pantrova;

namespace {
bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#endif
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
    }
    // Scripted input for a normal session (tests drive the real game with it).
    std::optional<InputRecording> script;
    if (!options->input.empty()) {
        script = InputRecording::ReadFile(options->input, error);
        if (!script) {
            std::fprintf(stderr, "pantrova: %s; nothing was played\n", error.c_str());
            return 2;
        }
    }

    // Declared before the services, which flush into them as they go.
    MemoryKeyValueStore sourceStore;
    std::unique_ptr<ScratchFolder> scratch;
    GameServices game;
    // A plain session keeps its input in the save database; when the last one was cut short in
    // a level, this one begins by rebuilding that level from it.
    bool plain = !replay && options->tour.empty() && options->record.empty() && !options->clock &&
                 options->scene.empty();
    Resources resources(Resources::DefaultRoot());
    LoaderUtility::Instance().SetResources(&resources);

    SdlBackend::Options windowOptions;
    windowOptions.offscreen = !HasDisplay() || !options->tour.empty();
    windowOptions.liveInput = !replay && !script;
    // A returning player's loading screen comes from the pictures the last start kept; a
    // replay, a tour or a chosen scene draws without them.
    if (plain)
        windowOptions.startCache =
            (std::filesystem::path(SqliteKeyValueStore::DataFolder()) / "start.cache").string();
    // The software renderer gives the same pixels on every machine.
    windowOptions.software =
        windowOptions.offscreen || !options->screenshot.empty() || !options->tour.empty();
    if (!options->screenshot.empty()) {
        // Pictures at the design size, whatever screen the window opens on.
        windowOptions.windowWidth = static_cast<int>(Engine::kDesignSize.x);
        windowOptions.windowHeight = static_cast<int>(Engine::kDesignSize.y);
    }
    if (options->windowWidth > 0) {
        windowOptions.windowWidth = options->windowWidth;
        windowOptions.windowHeight = options->windowHeight;
    }
#ifdef __EMSCRIPTEN__
    // The canvas has the design size; the page scales it to the browser window.
    windowOptions.windowWidth = static_cast<int>(Engine::kDesignSize.x);
    windowOptions.windowHeight = static_cast<int>(Engine::kDesignSize.y);
    windowOptions.audioOnFirstTap = true;
#endif
    SdlBackend window;
    if (!window.Init(windowOptions, resources)) return 1;
    // A player sees the loading screen at once, while the save, the services and the managers
    // open behind it; the loading flow's first frame then shows the same picture.
    if (plain) {
        if (auto look = GameStartup::LoadingLook(resources)) window.ShowOnce(*look);
    }

    KeyValueStore* save = plain ? game.OpenSave() : nullptr;
    std::optional<SessionLog::Unfinished> unfinished;
    if (save) unfinished = SessionLog::FindUnfinished(*save);
    const InputRecording* source = replay ? &*replay : unfinished ? &unfinished->recording : nullptr;
    if (source) options->seed = source->seed;

    Engine engine(options->seed);
    RegisterScenes(engine);
    std::string scene = options->scene.empty() ? DefaultScene(engine) : options->scene;
    if (!engine.HasScene(scene)) {
        std::fprintf(stderr, "pantrova: unknown scene '%s'\n", scene.c_str());
        return 2;
    }

    // The game's clock advances with the rules steps, so days and refills play the same on
    // every machine. A set clock (--clock, a replay) stays with the steps; otherwise it follows
    // the real time through recorded clock moves, so a replay sees the same moves.
    const UtcClock& system = UtcClock::Current();
    int64_t realNow = system.NowUnixSeconds();
    int64_t clockStart = source ? source->clockUnix : options->clock ? *options->clock : realNow;
    int32_t localOffset = source           ? source->localOffset
                          : options->clock ? 0
                                           : system.LocalOffsetSeconds(realNow);
    bool followRealTime = !replay && !options->clock;
    auto clock = std::make_unique<SteppedUtcClock>(
        clockStart, [&engine] { return engine.Time().unscaledTime; }, localOffset);
    UtcClock::Install(clock.get());
    int64_t pendingShift = 0;
    engine.SetClockHandler([&](int64_t seconds) {
        clock->Shift(seconds);
        pendingShift -= seconds;
    });

    int frames = options->frames;
    if (windowOptions.offscreen && frames == 0 && !replay) frames = 60;

    DesktopDevice device;
    device.SetLaunchBrowser(true);
    device.SetNeverSleep(true);
    if (!options->language.empty()) device.SetPreferredLanguage(options->language);
    device.SetTargetFrameRate(60);
    if (source && !source->deviceId.empty()) device.SetUniqueId(source->deviceId);
    // The tour's player is the same in every run, so its pictures change only when the game does.
    if (!options->tour.empty()) {
        char id[37];
        std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012x", options->seed);
        device.SetUniqueId(id);
    }
    if (source && !source->language.empty()) device.SetPreferredLanguage(source->language);
    SilentAudio silent;
    Services& services = Services::Get();
    services.resources = &resources;
    services.device = &device;
    LocalPictureDownloader pictures(resources);
    services.pictures = &pictures;
    // The sound device opens after the first frame (a page: on the first tap); until then the
    // game's sounds are silent, and music asked for meanwhile starts when it opens.
    services.audio = window.Audio() ? static_cast<Audio*>(window.Audio()) : &silent;

    // A replay, and the rebuilding of a cut level, play on a store of their own: the player's
    // save is never touched by them. A replay also keeps its service files apart.
    GameServices::Setup setup;
    if (source) {
        if (source->save) sourceStore.SetText(GameDefine::USER_DATA, *source->save);
        sourceStore.Flush();
        setup.store = &sourceStore;
    }
    if (replay) {
        scratch = std::make_unique<ScratchFolder>();
        setup.folder = scratch->path.string();
    }

    game.Start(engine, resources, setup);
    if (!options->tour.empty()) {
        int status = RunTour(engine, window, options->tour, options->seed, options->language);
        UtcClock::Install(nullptr);
        engine.Clear();
        services = Services{};
        LoaderUtility::Instance().Clear();
        return status;
    }

    InputRecording header;
    header.seed = options->seed;
    header.clockUnix = clockStart;
    header.localOffset = localOffset;
    header.deviceId = device.UniqueId();
    header.language = device.PreferredLanguage();
    if (KeyValueStore* store = services.store; store && store->HasKey(GameDefine::USER_DATA))
        header.save = store->GetText(GameDefine::USER_DATA);
    InputRecorder recorder;
    bool recording = !options->record.empty();
    if (recording && !recorder.Open(options->record, header, error)) {
        std::fprintf(stderr, "pantrova: %s\n", error.c_str());
        return 2;
    }
    SessionLog sessionLog;
    engine.SetInputObserver([&](const InputEvent& event, uint64_t step) {
        if (recording) recorder.Record(event, step);
        sessionLog.Record(event, step);
    });
    engine.SetStepObserver([&sessionLog](Engine& e) { sessionLog.AfterStep(e); });
    std::unique_ptr<InputReplayer> replayer;
    if (source) {
        replayer = std::make_unique<InputReplayer>(*source);
        replayer->Attach(engine);
    }

    window.HoldShape(unfinished.has_value());
    window.Attach(engine);
    engine.LoadSceneAsync(scene);
    if (unfinished) {
        // The cut level, rebuilt step by step as fast as it goes, then checked against the hash
        // kept with it; only a faithful copy is shown, paused.
        while (engine.Time().frameCount < unfinished->mark.step) engine.FixedStep();
        replayer->Detach();
        replayer.reset();
        pendingShift = 0;
        std::string hash = StateHash::Hex(StateHash::Compute(engine));
        if (hash != unfinished->mark.hash) {
            Log::Error("The level cut short last time could not be rebuilt (state " + hash + ", kept " +
                       unfinished->mark.hash + "); it is dropped and the game starts afresh");
            SessionLog::Drop(*save);
            engine.SetInputObserver(nullptr);
            engine.SetStepObserver(nullptr);
            window.Detach(engine);
            engine.Clear();
            services = Services{};
            LoaderUtility::Instance().Clear();
            UtcClock::Install(nullptr);
#ifdef __EMSCRIPTEN__
            // A page starts afresh by loading itself again.
            EM_ASM({ location.reload(); });
            return 1;
#else
            execv("/proc/self/exe", argv);
            return 1;
#endif
        }
        game.AdoptSave();
        GameDataManager::Instance().SaveData(true);
        sessionLog.Continue(*save, unfinished->recording);
        // The level goes on in this window's shape, whatever shape the cut session had.
        window.TakeWindowShape(engine);
        // Shown paused as when the game loses focus, through the focus input, so the session
        // log keeps it and the level, cut short again, is rebuilt to this state once more.
        engine.SetFocus(false);
        engine.FixedStep();
        engine.SetFocus(true);
        Log::Info("The level cut short last time was rebuilt at step " +
                  std::to_string(unfinished->mark.step));
        std::printf("pantrova: resumed the level at step %llu (state-hash %s)\n",
                    static_cast<unsigned long long>(unfinished->mark.step), hash.c_str());
    } else if (save) {
        sessionLog.Begin(*save, header);
    }
    if (script) {
        replayer = std::make_unique<InputReplayer>(*script);
        replayer->Attach(engine);
    }
    if (followRealTime) {
        // Checked once a frame: a game away or slowed down meets the real time again.
        engine.SetInputPoller([&](Engine& e) {
            window.Poll(e);
            int64_t behind = system.NowUnixSeconds() - (clock->NowUnixSeconds() + pendingShift);
            if (behind >= 2 || behind <= -2) {
                InputEvent move;
                move.kind = InputEvent::Kind::Clock;
                move.value = behind;
                pendingShift += behind;
                e.QueueInput(move);
            }
        });
    }

#ifdef __EMSCRIPTEN__
    // A page is left by closing its tab: the game offers no way out of its own.
    BrowserPage::Install(engine, [&game] { game.Flush(); });
    window.RunInBrowser(engine, BrowserPage::EveryFrame);
#endif
    GameManager::SetQuitHandler([&window] { window.RequestQuit(); });
    if (replay)
        window.RunSteps(engine, frames > 0 ? static_cast<uint64_t>(frames) : replay->LastStep());
    else
        window.Run(engine, frames);
    sessionLog.Keep(engine);
    if (recording) recorder.Finish(engine.Time().frameCount);
    if (replayer) replayer->Detach();
    engine.SetInputObserver(nullptr);
    engine.SetStepObserver(nullptr);
    GameManager::SetQuitHandler(nullptr);
    game.Flush();
    if (options->stateHash)
        std::printf("state-hash %s\n", StateHash::Hex(StateHash::Compute(engine)).c_str());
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
