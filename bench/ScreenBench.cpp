// The game's own screens drawn by the software renderer offscreen, each against its floor
// measured in the same run: a bare SDL program that clears once and blits the same pictures
// at the same sizes (textures made beforehand at exactly the drawn size), then presents.
// The figure that matters is the ratio: what the game spends beyond the blits themselves.
#ifdef PANTROVA_BENCH_SDL
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "CpuTime.h"
#include "config/MapConfigs.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "game/HeadlessWorld.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/bot/KitchenBot.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"

using namespace pantrova;

namespace {

// The game from a cold start on the shipped content, drawn offscreen.
struct GameStage {
    // Declared before the window, so plain member destruction would take the window down first;
    // the destructor resets the world by hand to turn that order round.
    std::unique_ptr<HeadlessWorld> world;
    SdlBackend window;
    bool ok = false;

    // ok ends up true only when the offscreen window opened and the home scene came up within its
    // limit of 3000; callers must test it before drawing. A failed Init skips the wait for the
    // home scene.
    GameStage() {
        Log::SetEcho(false);
        world = std::make_unique<HeadlessWorld>(Resources::DefaultRoot(), 2);
        world->Boot();
        SdlBackend::Options o;
        o.offscreen = true;
        o.audio = false;
        ok = window.Init(o, world->resources);
        world->engine.LoadSceneAsync(SceneName::LOADING);
        ok = ok && world->ReachScene(SceneName::HOME, 3000);
        Settle();
    }
    ~GameStage() {
        world->engine.Clear();
        world.reset();
    }
    // Lets fades and dialog animations end.
    void Settle() { world->engine.StepFrames(90); }

    // Goes from the current scene into a running level and lets the bot play it. Gives false as
    // soon as a step fails: no map or join helper, the game scene not reached, or play not begun
    // within 600 steps.
    bool PlayFirstLevel(float seconds) {
        auto map = MapConfigs::GetMapConfig(1, 5);
        auto* join = JoinGameHelper::Instance();
        if (!map || !join) return false;
        join->JoinGame(map, ScheduleLevel(1, 5, 1, 1, 1), 1, {});
        if (!world->ReachScene(SceneName::GAME, 3000)) return false;
        Engine& e = world->engine;
        if (!e.StepUntil(
                [] {
                    // Current() is tested first because it can be null while the scene is still
                    // coming up.
                    return KitchenManager::Current() &&
                           KitchenManager::Current()->State() == GameState::PLAYING;
                },
                600))
            return false;
        KitchenBot bot(e, 2);
        // Game time, not wall time: 9 seconds are 540 steps of 1/60 s, with the bot acting before
        // each one.
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            bot.Update();
            e.Step(1.f / 60.f);
        }
        // With no kitchen left after the play, the caller reports an error instead of measuring
        // some other screen.
        return KitchenManager::Current() != nullptr;
    }

    void Frame() { window.Render(world->engine); }
};

// The calls one frame of the game made, replayed by plain SDL with textures of their own at
// the drawn sizes.
class BareBlits {
public:
    // Gives each Copy call a texture already scaled to its drawn size, so that Frame() pays for no
    // scaling. Fill, Clip and Geometry calls stay as recorded; Geometry still points at the game's
    // own textures, so the stage must outlive this object.
    BareBlits(SDL_Renderer* renderer, std::vector<SdlDrawCall> calls)
        : renderer_(renderer), calls_(std::move(calls)) {
        for (SdlDrawCall& c : calls_) {
            if (c.kind != SdlDrawCall::Kind::Copy) continue;
            // Rounded to whole pixels and at least 1, since SDL refuses a texture with a zero
            // side: 33.6 becomes 34, 0.3 becomes 1.
            int w = std::max(1, static_cast<int>(std::lround(c.dst.w)));
            int h = std::max(1, static_cast<int>(std::lround(c.dst.h)));
            Uint32 format = SDL_PIXELFORMAT_ARGB8888;
            SDL_QueryTexture(c.texture, &format, nullptr, nullptr, nullptr);
            SDL_Texture* own = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
            // Without a texture of its own the call keeps the game's texture and rectangles, and
            // is still drawn.
            if (!own) continue;
            SDL_SetRenderTarget(renderer_, own);
            // NONE copies colour and alpha unchanged instead of blending them with whatever the
            // new target holds. The tint is neutral here because Frame() applies the recorded one;
            // baking it in would apply it twice.
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
            SDL_RenderCopy(renderer_, c.texture, &c.src, nullptr);
            // The game goes on drawing with this texture, and NONE left on it would make it ignore
            // alpha.
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
            c.texture = own;
            c.src = {0, 0, w, h};
            // Source and destination now have the same whole size at a whole position, so the copy
            // is pixel for pixel: x 10.4 and width 33.6 become 10 and 34.
            c.dst = {std::round(c.dst.x), std::round(c.dst.y), static_cast<float>(w), static_cast<float>(h)};
            own_.push_back(own);
        }
    }
    // Frees only the textures made here, and must run while the renderer still exists.
    ~BareBlits() {
        for (SDL_Texture* t : own_) SDL_DestroyTexture(t);
    }
    // A copy would destroy the same textures a second time.
    BareBlits(const BareBlits&) = delete;
    BareBlits& operator=(const BareBlits&) = delete;

    void Frame() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const SdlDrawCall& c : calls_) {
            switch (c.kind) {
                case SdlDrawCall::Kind::Fill:
                    SDL_SetRenderDrawBlendMode(renderer_, c.blend);
                    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                    SDL_RenderFillRectF(renderer_, &c.dst);
                    break;
                case SdlDrawCall::Kind::Copy:
                    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                    SDL_SetTextureAlphaMod(c.texture, c.color.a);
                    SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
                    break;
                case SdlDrawCall::Kind::Clip:
                    // A clip without width stands for no clipping, which SDL expects as a null
                    // rectangle.
                    SDL_RenderSetClipRect(renderer_, c.src.w > 0 ? &c.src : nullptr);
                    break;
                case SdlDrawCall::Kind::Geometry:
                    SDL_RenderGeometry(renderer_, c.texture, c.vertices.data(),
                                       static_cast<int>(c.vertices.size()), c.indices.data(),
                                       static_cast<int>(c.indices.size()));
                    break;
            }
        }
        // The renderer is shared with the game, so the blend mode of the last Fill must not stay
        // on it.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderPresent(renderer_);
    }
    size_t Calls() const { return calls_.size(); }

private:
    SDL_Renderer* renderer_;
    std::vector<SdlDrawCall> calls_;
    std::vector<SDL_Texture*> own_;
};

// Mean CPU seconds of each, measured in alternating rounds so that a busy machine weighs on
// both alike.
std::pair<double, double> Alternate(const std::function<void()>& a, const std::function<void()>& b,
                                    int rounds = 40, int frames = 5) {
    // By default each side runs 40 rounds of 5 frames, so each sum is divided by 200. One reading,
    // t1, both ends a's share and starts b's.
    double ta = 0, tb = 0;
    for (int r = 0; r < rounds; ++r) {
        double t0 = ThreadCpuSeconds();
        for (int i = 0; i < frames; ++i) a();
        double t1 = ThreadCpuSeconds();
        for (int i = 0; i < frames; ++i) b();
        double t2 = ThreadCpuSeconds();
        ta += t1 - t0;
        tb += t2 - t1;
    }
    return {ta / (rounds * frames), tb / (rounds * frames)};
}

// The cost of a frame that draws nothing, to show how much of the other figures is only clearing
// and presenting.
void EmptyFrame(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
}

// Records the calls of one warmed-up frame, then times the game against their replay. The engine
// is not stepped in here, so the scene does not move on between frames.
void MeasureScreen(benchmark::State& state, GameStage& stage) {
    stage.Frame();  // pictures and texts made once, as a running game has them
    stage.Frame();
    std::vector<SdlDrawCall> calls;
    SdlRenderer* drawer = stage.window.Drawer();
    drawer->Record(&calls);
    stage.Frame();
    // Recording must stop before the list is moved away, as the drawer holds a pointer to it and
    // later frames would go on being recorded.
    drawer->Record(nullptr);
    BareBlits bare(stage.window.Renderer(), std::move(calls));
    // Read after the warm-up, so that the counter below shows only pictures rasterised during the
    // measurement.
    uint64_t rasters = drawer->RasterCount();
    // This loop gives the benchmark's own time; the counters come from the separate rounds below.
    for (auto _ : state) stage.Frame();
    auto [game, floor] = Alternate([&] { stage.Frame(); }, [&] { bare.Frame(); });
    // Only the first figure is wanted, so its partner does nothing; 20 rounds of 5 make 100
    // frames.
    auto [empty, unused] = Alternate([&] { EmptyFrame(stage.window.Renderer()); }, [] {}, 20, 5);
    state.counters["frame_ms"] = game * 1e3;
    state.counters["bare_blit_ms"] = floor * 1e3;
    state.counters["empty_ms"] = empty * 1e3;
    // A game frame of 3 ms over a floor of 2 ms gives 1.5; a floor that measured as zero gives 0
    // instead of a division by zero.
    state.counters["ratio_to_bare"] = floor > 0 ? game / floor : 0.0;
    state.counters["calls"] = static_cast<double>(bare.Calls());
    state.counters["rasters_while_measured"] = static_cast<double>(drawer->RasterCount() - rasters);
}

void BM_HomeScreenFrame(benchmark::State& state) {
    GameStage stage;
    if (!stage.ok) return state.SkipWithError("the home screen was not reached");
    MeasureScreen(state, stage);
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMillisecond);

// Level 5011 nine seconds into play: customers waiting, food on the grill.
void BM_KitchenScreenFrame(benchmark::State& state) {
    GameStage stage;
    // The level is tried only once the home screen was reached.
    if (!stage.ok || !stage.PlayFirstLevel(9.f)) return state.SkipWithError("the kitchen was not reached");
    MeasureScreen(state, stage);
}
BENCHMARK(BM_KitchenScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
