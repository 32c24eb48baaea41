/*
 * Sets up the scene and its tweens before the timed loop starts, so the reported time is that of
 * Engine::Step and not of creating nodes.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"

using namespace pantrova;

// One frame of a world of 2,000 nodes of which half are tweening: moves, scales and fades
// mixed, looping so the count stays at 1,000 for the whole run.
static void BM_FrameWithTweens(benchmark::State& state) {
    Engine engine(1);
    std::vector<Node*> nodes;
    // The fade lambdas hold a reference to this vector and index it on later frames, so it is
    // sized once and must stay alive while the engine steps.
    std::vector<float> alphas(2000, 1.f);
    for (int i = 0; i < 2000; ++i) {
        Node* n = engine.SceneRoot().CreateChild("n" + std::to_string(i));
        n->size = {10.f, 10.f};
        nodes.push_back(n);
    }
    for (int i = 0; i < 1000; ++i) {
        Node* n = nodes[i * 2];
        // Durations run from 0.5 s (i % 7 == 0) to 1.1 s (i % 7 == 6), so the loops do not all
        // turn round on the same frame.
        float duration = 0.5f + (i % 7) * 0.1f;
        TweenHandle h;
        switch (i % 3) {
            case 0:
                h = DoMove(n, {float(i % 720), float(i % 1280)}, duration).SetEase(EaseType::OutBack);
                break;
            case 1:
                h = DoScale(n, 1.5f, duration).SetEase(EaseType::InOutSine);
                break;
            default:
                h = DoFade([&alphas, i] { return alphas[i]; }, [&alphas, i](float a) { alphas[i] = a; }, 0.f,
                           duration, n);
                break;
        }
        h.SetLoops(-1, LoopType::Yoyo);
    }
    // One untimed step first, which keeps first-frame work out of the measurement.
    engine.Step(1.f / 60.f);
    for (auto _ : state) engine.Step(1.f / 60.f);
    state.counters["tweens"] = static_cast<double>(engine.Tweens().ActiveCount());
}
BENCHMARK(BM_FrameWithTweens);
