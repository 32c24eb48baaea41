// A cold start of the game on the shipped content, headless, frames at 60 fps: how many
// frames until the home screen takes taps and until nothing covers it any more (the fade
// included), how many durable flushes a first start makes, and the CPU those frames cost.
#include <benchmark/benchmark.h>

#include <ctime>

#include "flow/LoadingManager.h"
#include "flow/SceneName.h"
#include "game/HeadlessWorld.h"
#include "platform/Log.h"

using namespace pantrova;

namespace {

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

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
