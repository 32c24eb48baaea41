// The window backend's cost of one frame at the 720x1280 design size: 60 textured sprites
// and 20 texts drawn by the software renderer offscreen, against an empty frame (clear and
// present) measured in the same run.
#ifdef PANTROVA_BENCH_SDL
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

using namespace pantrova;

namespace {

// Processor time of the whole process, not time on the clock: waiting is not counted, while work
// on other threads is. 2 s and 500,000,000 ns give 2.5.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// The member order matters: resources come first because the window is initialised with them, and
// the window, being last, is destroyed first.
struct Stage {
    Resources resources{Resources::DefaultRoot()};
    Engine engine{1};
    SdlBackend window;
    bool ok = false;

    Stage() {
        SdlBackend::Options o;
        o.offscreen = true;
        o.audio = false;
        ok = window.Init(o, resources);
    }

    // Lays the sprites out in 6 columns and 10 rows and the texts in 2 columns and 10 rows, all
    // inside the design size. With `turned`, the rotation runs through 0, 7, 14, 21 and 28.
    void Fill(bool turned) {
        static const char* kEmoji[] = {"1f354", "1f355", "1f363", "1f370", "2615",
                                       "1f35c", "1f35f", "1f366", "1f600", "1f620"};
        for (int i = 0; i < 60; ++i) {
            Node* n = engine.SceneRoot().CreateChild("Sprite" + std::to_string(i));
            n->anchor = {0.f, 0.f};
            n->size = {96.f, 96.f};
            // Sprite 59 is in column 5 and row 9, at 660, 1088.
            n->localPosition = {60.f + (i % 6) * 120.f, 80.f + (i / 6) * 112.f};
            n->rotation = turned ? (i % 5) * 7.f : 0.f;
            auto* image = n->AddComponent<Image>();
            // Ten pictures, each used by six sprites.
            image->picture = std::string("Art/Emoji/") + kEmoji[i % 10];
        }
        for (int i = 0; i < 20; ++i) {
            Node* n = engine.SceneRoot().CreateChild("Text" + std::to_string(i));
            n->anchor = {0.f, 0.f};
            n->size = {340.f, 40.f};
            n->localPosition = {180.f + (i % 2) * 360.f, 40.f + (i / 2) * 124.f};
            auto* text = n->AddComponent<Text>();
            // The number makes each text different, so no two can share one drawn string.
            text->text = "Order " + std::to_string(i) + ": Bếp đã mở cửa";
            text->fontSize = 26.f;
        }
    }

    void EmptyFrame() {
        SDL_SetRenderDrawColor(window.Renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window.Renderer());
        SDL_RenderPresent(window.Renderer());
    }
};

// Measures the frames as one block and divides, which evens out the clock's granularity; `frames`
// must be above zero.
double MeanCpu(int frames, const std::function<void()>& frame) {
    double start = CpuSeconds();
    for (int i = 0; i < frames; ++i) frame();
    return (CpuSeconds() - start) / frames;
}

void BM_EmptyFrame(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) return state.SkipWithError("no offscreen window");
    for (auto _ : state) stage.EmptyFrame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_Frame60Sprites20Texts(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) return state.SkipWithError("no offscreen window");
    stage.Fill(state.range(0) != 0);
    stage.window.Render(stage.engine);  // rasterise pictures and texts once, as a running game has
    // The empty and full frames are measured with the same processor clock, outside the
    // benchmark's own timing, so that their ratio compares like with like.
    double empty = MeanCpu(200, [&] { stage.EmptyFrame(); });
    for (auto _ : state) stage.window.Render(stage.engine);
    double full = MeanCpu(100, [&] { stage.window.Render(stage.engine); });
    state.counters["empty_cpu_ms"] = empty * 1e3;
    state.counters["frame_cpu_ms"] = full * 1e3;
    // A reading of zero for the empty frame gives a ratio of 0 instead of a division by zero.
    state.counters["ratio_to_empty"] = empty > 0 ? full / empty : 0.0;
}
// Argument 1 turns four sprites in five: the software renderer rotates them pixel by pixel.
BENCHMARK(BM_Frame60Sprites20Texts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
