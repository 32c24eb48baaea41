#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/SqliteKeyValueStore.h"

using namespace pantrova;

// SetText and Flush of a 50 KB save, with the durable commit (arg 1) and without (arg 0): the
// difference is the cost of the fsync behind every wallet or level-progress change.
static void BM_StoreSetAndFlush50K(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pantrova-bench-XXXXXX").string();
    std::filesystem::path folder = ::mkdtemp(pattern.data());
    {
        SqliteKeyValueStore::Options options;
        options.durable = state.range(0) != 0;
        SqliteKeyValueStore store((folder / "save.db").string(), options);
        if (!store.IsOpen()) {
            state.SkipWithError(store.LastError().c_str());
            return;
        }
        std::string value(50 * 1024, 'x');
        uint64_t n = 0;
        for (auto _ : state) {
            value[n % value.size()] = static_cast<char>('a' + n % 26);
            ++n;
            store.SetText("USER_DATA", value);
            if (!store.Flush()) {
                state.SkipWithError(store.LastError().c_str());
                break;
            }
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                                static_cast<int64_t>(value.size()));
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_StoreSetAndFlush50K)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
