/*
 * Lets a test draw a headless world without a visible window and inspect the result pixel by
 * pixel. Offscreen ties an engine to an SDL backend, Frame copies what that backend renders into a
 * surface of its own, and Near compares the colours read from it. Check ok before building a
 * Frame.
 */
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "game/HeadlessWorld.h"
#include "platform/sdl/SdlBackend.h"

namespace pantrova::test {

// The headless world drawn by the SDL backend offscreen (dummy video, software renderer),
// with the built content folder (art, font, sounds).
struct Offscreen {
    // Declared before window, so it is destroyed after it and the engine outlives the backend
    // attached to it.
    HeadlessWorld world;
    SdlBackend window;
    bool ok = false;

    Offscreen() {
        SdlBackend::Options o;
        o.offscreen = true;
        o.audio = false;
        ok = window.Init(o, world.resources);
        if (ok) window.Attach(world.engine);
    }
    ~Offscreen() { window.Detach(world.engine); }
    Engine& engine() { return world.engine; }
};

struct Rgb {
    int r, g, b;
};

// The frame as drawn now, read back before it is presented.
class Frame {
public:
    explicit Frame(Offscreen& o) {
        o.window.Render(o.engine(), false);
        SDL_GetRendererOutputSize(o.window.Renderer(), &w_, &h_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
        // Must precede the present, since SDL leaves the back buffer's contents undefined
        // afterwards.
        SDL_RenderReadPixels(o.window.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface_->pixels,
                             surface_->pitch);
        SDL_RenderPresent(o.window.Renderer());
    }
    // Converts into a new surface; the caller still owns and frees loaded.
    explicit Frame(SDL_Surface* loaded) {
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        w_ = surface_->w;
        h_ = surface_->h;
    }
    ~Frame() { SDL_FreeSurface(surface_); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    int Width() const { return w_; }
    int Height() const { return h_; }
    // Coordinates are not range-checked. Alpha is dropped: 0xff7a3e12 gives {122, 62, 18}.
    Rgb At(int x, int y) const {
        auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                static_cast<int>(p & 0xff)};
    }

private:
    SDL_Surface* surface_ = nullptr;
    int w_ = 0, h_ = 0;
};

// The limit is inclusive and per channel: by default 100 matches 112 but not 113.
inline bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace pantrova::test
