#pragma once
#include <SDL.h>
#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/SdlRenderer.h"

namespace pantrova {

class Engine;
class Resources;
class SdlAudio;

// The window: the screen's frame (720x1280 design pixels, taller or wider to take the window's
// shape, see Viewport) scaled and letterboxed into it, mouse and touch as
// taps and drags, typing into the focused text field, pause while the window has no focus, and
// screenshots. `offscreen` uses SDL's dummy video driver and the software renderer, so it
// needs no display and gives the same pixels everywhere.
class SdlBackend {
public:
    struct Options {
        bool offscreen = false;
        bool software = false;  // forced on when offscreen
        bool vsync = true;
        bool audio = true;
        // A page may make sound only after the player touched it: the sound device opens on
        // the first tap.
        bool audioOnFirstTap = false;
        int windowWidth = 0;  // 0: fit the display (the design size when offscreen)
        int windowHeight = 0;
        std::string title = "Pantrova";
        bool liveInput = true;  // false: a replay feeds the input; the window only shows it
        // The file that keeps the first frame's pictures for the next start (SdlStartCache);
        // empty: none.
        std::string startCache;
    };

    SdlBackend();
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False (logged) when no window could be made.
    bool Init(const Options& options, Resources& resources);
    // Installs the input poller and renderer into the engine's frame.

    void Attach(Engine& engine);
    void Detach(Engine& engine);

    // Runs frames until quit or until `frames` fixed frames of 1/60 s ran (0: no limit, real
    // frame times).
    void Run(Engine& engine, int frames = 0);
    // Runs until the rules have made `steps` steps in all (a replay's length), at the speed of
    // real play when the window is shown, as fast as it goes offscreen.
    void RunSteps(Engine& engine, uint64_t steps);
#ifdef __EMSCRIPTEN__
    // The page's frame loop: one frame each time the browser is about to paint, `everyFrame`
    // after it. Never returns; what the caller holds on its stack stays alive.
    [[noreturn]] void RunInBrowser(Engine& engine, std::function<void()> everyFrame);
#endif
    bool QuitRequested() const {
        return quit_;
    }
    void RequestQuit() {
        quit_ = true;
    }

    // Draws the current tree and writes it as PNG, read back before the frame is presented.
    bool SaveScreenshot(Engine& engine, const std::string& file);
    // Draws the current tree and reads it back as ARGB8888 pixels; null (logged) on failure.
    // The caller frees the surface.
    SDL_Surface* Capture(Engine& engine);

    SdlAudio* Audio() {
        return audio_.get();
    }
    SDL_Renderer* Renderer() {
        return renderer_;
    }
    SdlRenderer* Drawer() {
        return drawer_.get();
    }
    const Viewport& View() const {
        return viewport_;
    }
    // Gives the window a new size in pixels; the screen takes its shape at the next step.
    void Resize(Engine& engine, int width, int height);
    // With live input, asks the rules (as input, so recordings keep it) to give the screen the
    // window's shape when it has another.
    void FollowWindow(Engine& engine);
    // While held, the window asks no shape: a level rebuilt from its session log replays the
    // shapes that session had, so it comes out as it was kept (its hash covers the layout).
    void HoldShape(bool hold) {
        holdShape_ = hold;
    }
    // Asks for the window's shape whatever shape the screen has now (one replayed input left).
    void TakeWindowShape(Engine& engine);
    // Poll input without stepping (also used while paused).
    void Poll(Engine& engine);
    void Render(Engine& engine, bool present = true);
    // Draws `engine`'s tree at the shape the window gives the screen, without asking its rules
    // anything, and shows it: a look put on the screen before the game's engine is made.
    void ShowOnce(Engine& engine);

private:
    enum class PointerPhase { Down, Move, Up };
    // Presses, drags and releases of the mouse (pointer 0) or a finger, at window points.
    void Pointer(Engine& engine, PointerPhase phase, Vec2 windowPoint, int pointerId = 0);
    int FingerPointer(SDL_FingerID finger);
    void SyncTextInput();
    // Draws the engine's frame into the window and, when `present`, shows it.
    void Draw(Engine& engine, bool present);
    void Shutdown();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<SdlAudio> audio_;
    Viewport viewport_;  // the engine's frame in the window, as last drawn
    Vec2 askedFrame_;    // the frame last asked of the rules
    Options options_;
    bool quit_ = false;
    bool textInputOn_ = false;
    bool sdlInit_ = false;
    bool audioAfterFirstFrame_ = false;
    bool firstFrameShown_ = false;
    bool holdShape_ = false;
    std::vector<SDL_FingerID> fingers_;
};

}  // namespace pantrova
