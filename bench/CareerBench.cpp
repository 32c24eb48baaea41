// A whole year of a player's career on one core: every level of the game played by the bot
// through the game's own buttons, then the daily reward, the wheel and the sessions of the
// days after. The target is under a minute for 365 days.
#include <benchmark/benchmark.h>

#include "game/CareerRunner.h"
#include "platform/Log.h"

using namespace pantrova;

namespace {

void BM_CareerYear(benchmark::State& state) {
    Log::SetEcho(false);
    CareerOptions options;
    options.seed = 2027;
    options.days = static_cast<int>(state.range(0));
    int finishedDay = 0;
    size_t faults = 0;
    for (auto _ : state) {
        CareerResult result = CareerRunner(PANTROVA_SOURCE_CONTENT_DIR).Run(options);
        if (!result.started) {
            state.SkipWithError(result.error.c_str());
            return;
        }
        finishedDay = result.finishedDay;
        faults = result.faults.size();
        benchmark::DoNotOptimize(result.days.data());
    }
    state.counters["finishedDay"] = finishedDay;
    state.counters["faults"] = static_cast<double>(faults);
    Log::SetEcho(true);
}
BENCHMARK(BM_CareerYear)->Arg(365)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
