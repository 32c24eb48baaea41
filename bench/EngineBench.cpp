/*
 * Measures the engine's own cost per step with 2,000 plain sized nodes, created before timing
 * starts so that only stepping is counted.
 */
#include <benchmark/benchmark.h>

#include "platform/Engine.h"

using namespace pantrova;

// One frame of a world of 2,000 nodes.
static void BM_FrameWithNodes(benchmark::State& state) {
    Engine engine(1);
    for (int i = 0; i < 2000; ++i) {
        Node* n = engine.SceneRoot().CreateChild("n" + std::to_string(i));
        n->size = {10.f, 10.f};
    }
    for (auto _ : state) engine.Step(1.f / 60.f);
}
BENCHMARK(BM_FrameWithNodes);
