// A cold start of the game on the shipped content, headless, frames at 60 fps: how many
// frames until the home screen takes taps and until nothing covers it any more (the fade
// included), how many durable flushes a first start makes, and the CPU those frames cost; and
// the real process, from its start to its first frame on screen, beside a bare SDL window.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "CpuTime.h"
#include "flow/LoadingManager.h"
#include "flow/SceneName.h"
#include "game/HeadlessWorld.h"
#include "platform/Log.h"

using namespace pantrova;

namespace {

struct StartUp {
    int tappable = -1, visible = -1, flushes = 0;
    double cpu = 0;
};

StartUp ColdStart() {
    StartUp s;
    HeadlessWorld world(Resources::DefaultRoot(), 1);
    double c0 = ThreadCpuSeconds();
    world.Start();
    for (int frame = 1; frame <= 600 && s.visible < 0; ++frame) {
        world.engine.Step(1.f / 60.f);
        bool home = world.InScene(SceneName::HOME);
        if (home && s.tappable < 0) s.tappable = frame;
        auto* loading = LoadingManager::Instance();
        bool covered = loading && loading->imgLoadingScene && loading->imgLoadingScene->ActiveInHierarchy();
        if (home && !covered) s.visible = frame;
    }
    s.cpu = ThreadCpuSeconds() - c0;
    s.flushes = world.store.FlushCount();
    world.engine.Clear();
    return s;
}

void BM_ColdStartToHome(benchmark::State& state) {
    Log::SetEcho(false);
    StartUp last;
    for (auto _ : state) last = ColdStart();
    if (last.visible < 0) return state.SkipWithError("the home screen was not reached");
    state.counters["tappable_frames"] = last.tappable;
    state.counters["visible_frames"] = last.visible;
    state.counters["visible_s_at_60fps"] = last.visible / 60.0;
    state.counters["first_start_flushes"] = last.flushes;
    state.counters["cpu_ms"] = last.cpu * 1e3;
}
BENCHMARK(BM_ColdStartToHome)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

#ifdef PANTROVA_BENCH_SDL
namespace {

std::filesystem::path BinFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("bin") : exe.parent_path();
}

// Seconds from spawning `argv` until it reports its first frame on screen; -1 when it did not.
double SecondsToFirstFrame(std::vector<std::string> argv, const std::string& dataDir) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    std::vector<std::string> env = {"PANTROVA_FIRST_FRAME_FD=" + std::to_string(pipeFds[1]),
                                    "PANTROVA_DATA_DIR=" + dataDir};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "PANTROVA_", 9) != 0) env.emplace_back(*e);
    std::vector<char*> args, envp;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = -1;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    double seconds = -1;
    char byte = 0;
    if (rc == 0 && read(pipeFds[0], &byte, 1) == 1)
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    close(pipeFds[0]);
    if (rc == 0) waitpid(pid, nullptr, 0);
    return seconds;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Process start to the first frame on screen, beside a bare SDL window that also opens the sound
// device, in alternating rounds so a busy machine weighs on both alike. A returning player (the
// save and the pictures its last start kept exist); the first round of each is not counted. The
// medians: a start is a few milliseconds, and one the shared machine stalls for tens of them
// would otherwise decide the figure.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const auto bin = BinFolder();
    const std::string game = (bin / "pantrova").string(), bare = (bin / "pantrova-bare-window").string();
    auto dir = std::filesystem::temp_directory_path() / ("pantrova-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::vector<double> games, bares;
    bool warm = false;
    for (auto _ : state) {
        double g = SecondsToFirstFrame({game, "--frames", "1"}, dir.string());
        double b = SecondsToFirstFrame({bare}, dir.string());
        if (g < 0 || b < 0) {
            state.SkipWithError("a program did not show its first frame");
            break;
        }
        if (!warm) {
            warm = true;
            continue;
        }
        games.push_back(g);
        bares.push_back(b);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (games.empty()) return;
    double g = Median(games), b = Median(bares);
    state.counters["game_ms"] = g * 1e3;
    state.counters["bare_window_ms"] = b * 1e3;
    state.counters["ratio_to_bare"] = g / b;
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(31);

}  // namespace
#endif
