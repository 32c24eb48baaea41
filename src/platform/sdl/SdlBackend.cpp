#include "platform/sdl/SdlBackend.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/widgets/TextInput.h"

namespace pantrova {

SdlBackend::SdlBackend() = default;
SdlBackend::~SdlBackend() {
    Shutdown();
}

void SdlBackend::Shutdown() {
    audio_.reset();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (sdlInit_) {
        StopSdlLibraries();
        SDL_Quit();
        sdlInit_ = false;
    }
}

namespace {
// The name of the CPU rasteriser behind an OpenGL renderer, or "" for a real GPU or another API.
std::string SoftwareGlName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!text) return {};
    std::string name(reinterpret_cast<const char*>(text));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
        if (name.find(cpu) != std::string::npos) return name;
    return {};
}
}  // namespace

bool SdlBackend::Init(const Options& options, Resources& resources) {
    options_ = options;
    if (options_.offscreen) {
        options_.software = true;
        // Over the environment too: offscreen must never reach for a display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (options_.software) {
        // Otherwise SDL may stand up a threaded software OpenGL behind the window surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: SDL could not start: ") + SDL_GetError());
        return false;
    }
    sdlInit_ = true;

    int w = options_.windowWidth, h = options_.windowHeight;
    if (w <= 0 || h <= 0) {
        w = static_cast<int>(Engine::kDesignSize.x);
        h = static_cast<int>(Engine::kDesignSize.y);
        SDL_Rect usable;
        if (!options_.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
            usable.h < h + 80) {
            // Keep the portrait shape on a screen lower than the design.
            h = std::max(320, usable.h - 80);
            w = h * 9 / 16;
        }
    }
    Uint32 flags = options_.offscreen ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    Uint32 rflags = options_.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options_.vsync && !options_.software) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    std::string gpuError;
    if (!renderer_ && !options_.software) {
        gpuError = SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    if (!options_.software) {
        std::string rasteriser = SoftwareGlName(renderer_);
        if (!rasteriser.empty()) {
            // GL on a CPU rasteriser (no GPU, a virtual display) is slower than SDL's own
            // software renderer, and that one draws the same pixels as the screenshots.
            SDL_DestroyRenderer(renderer_);
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            gpuError = "GL runs on " + rasteriser;
            if (!renderer_) {
                Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
                Shutdown();
                return false;
            }
        }
        // Which one a player's machine gave is worth one line when a frame seems slow.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        std::string name = info.name ? info.name : "unknown";
        if (info.flags & SDL_RENDERER_ACCELERATED)
            Log::Info("Window: drawing on the GPU (" + name + ")");
        else
            Log::Info("Window: no GPU here" + (gpuError.empty() ? "" : " (" + gpuError + ")") +
                      ", drawing in software");
    }
    int ow = w, oh = h;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // The engine starts on the design frame; the window's shape follows through the rules.
    viewport_ = Viewport::Fit(ow, oh, Engine::kDesignSize);
    askedFrame_ = Engine::kDesignSize;
    drawer_ = std::make_unique<SdlRenderer>(renderer_, resources);
    if (!options_.startCache.empty()) drawer_->UseStartCache(options_.startCache);
    resources.SetReadAhead(true);  // the renderer and the sound take what a level reads ahead
    SDL_DisableScreenSaver();
    SDL_StopTextInput();
    if (options_.audio) {
        audio_ = std::make_unique<SdlAudio>(resources);
        // Opening the device can take a tenth of a second: the first frame is shown before.
        audioAfterFirstFrame_ = !options_.audioOnFirstTap;
    }
    return true;
}

void SdlBackend::Attach(Engine& engine) {
    FollowWindow(engine);
    engine.SetInputPoller([this](Engine& e) { Poll(e); });
    engine.SetRenderer([this](Engine& e) { Render(e); });
}

void SdlBackend::Detach(Engine& engine) {
    engine.SetInputPoller(nullptr);
    engine.SetRenderer(nullptr);
}

namespace {
void Queue(Engine& engine, InputEvent::Kind kind, std::string text = {}, bool flag = false) {
    InputEvent event;
    event.kind = kind;
    event.text = std::move(text);
    event.flag = flag;
    engine.QueueInput(std::move(event));
}
void Queue(Engine& engine, InputEvent::Kind kind, Vec2 point, int pointerId) {
    InputEvent event;
    event.kind = kind;
    event.point = point;
    event.pointer = pointerId;
    engine.QueueInput(std::move(event));
}
}  // namespace

void SdlBackend::Pointer(Engine& engine, PointerPhase phase, Vec2 windowPoint, int pointerId) {
    if (audio_ && options_.audioOnFirstTap && phase == PointerPhase::Down) {
        options_.audioOnFirstTap = false;
        audio_->Open();
    }
    // Window points are in window coordinates; the renderer may have more pixels (HiDPI).
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Vec2 pixel{windowPoint.x * ow / std::max(1, ww), windowPoint.y * oh / std::max(1, wh)};
    Vec2 p = viewport_.ToDesign(pixel);
    // The rules take the press, drag and release at the next step, as any input.
    if (phase == PointerPhase::Move) {
        Queue(engine, InputEvent::Kind::Move, p, pointerId);
        return;
    }
    if (phase == PointerPhase::Up) {
        Queue(engine, InputEvent::Kind::Up, p, pointerId);
        return;
    }
    if (p.x < 0.f || p.y < 0.f || p.x > viewport_.frame.x || p.y > viewport_.frame.y) return;
    Queue(engine, InputEvent::Kind::Down, p, pointerId);
}

void SdlBackend::Resize(Engine& engine, int width, int height) {
    if (!window_ || !renderer_) return;
    SDL_SetWindowSize(window_, width, height);
    FollowWindow(engine);
}

void SdlBackend::TakeWindowShape(Engine& engine) {
    holdShape_ = false;
    askedFrame_ = engine.FrameSize();
    FollowWindow(engine);
}

void SdlBackend::FollowWindow(Engine& engine) {
    if (!renderer_ || !options_.liveInput || holdShape_) return;
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Vec2 frame = Viewport::Fit(ow, oh).frame;
    // A 9:16 window asks nothing: its sessions record as they always did.
    if (frame.x == askedFrame_.x && frame.y == askedFrame_.y) return;
    askedFrame_ = frame;
    InputEvent event;
    event.kind = InputEvent::Kind::Frame;
    event.point = frame;
    engine.QueueInput(std::move(event));
}

void SdlBackend::Poll(Engine& engine) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (!options_.liveInput && ev.type != SDL_QUIT &&
            !(ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            continue;
        switch (ev.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            // Focus takes effect at once, so the loop stops stepping; the rules hear of it at
            // the next step, as of any input.
            case SDL_APP_WILLENTERBACKGROUND:
                engine.SetFocus(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.SetFocus(true);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    ev.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    engine.SetFocus(false);
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                         ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    engine.SetFocus(true);
                else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    FollowWindow(engine);
                    int ow = 1, oh = 1;
                    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
                    viewport_ = Viewport::Fit(ow, oh, engine.FrameSize());
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as synthetic mouse events; the finger events handle them.
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                    Pointer(engine, ev.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                            {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID && (ev.motion.state & SDL_BUTTON_LMASK))
                    Pointer(engine, PointerPhase::Move,
                            {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Each finger is its own pointer; the rules let one drag at a time.
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                PointerPhase phase = ev.type == SDL_FINGERDOWN ? PointerPhase::Down
                                     : ev.type == SDL_FINGERUP ? PointerPhase::Up
                                                               : PointerPhase::Move;
                Pointer(engine, phase, {ev.tfinger.x * ww, ev.tfinger.y * wh},
                        FingerPointer(ev.tfinger.fingerId));
                break;
            }
            case SDL_TEXTINPUT:
                if (TextInput::Focused()) Queue(engine, InputEvent::Kind::Text, ev.text.text);
                break;
            case SDL_KEYDOWN: {
                SDL_Keycode key = ev.key.keysym.sym;
                if (TextInput::Focused()) {
                    if (key == SDLK_BACKSPACE) Queue(engine, InputEvent::Kind::Key, "backspace");
                    if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
                        Queue(engine, InputEvent::Kind::Key, "enter");
                    if (key == SDLK_ESCAPE) Queue(engine, InputEvent::Kind::Key, "escape");
                } else if (key == SDLK_AC_BACK || key == SDLK_ESCAPE) {
                    // The back action closes the top dialog; with none open, a phone's back
                    // key leaves the game.
                    Queue(engine, InputEvent::Kind::Back, {}, key == SDLK_AC_BACK);
                }
                break;
            }
            default:
                break;
        }
    }
    SyncTextInput();
    if (audio_) audio_->Update();
}

int SdlBackend::FingerPointer(SDL_FingerID finger) {
    // Small numbers in order of first touch, so recordings read well; the mouse is 0.
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == finger) return static_cast<int>(i) + 1;
    if (fingers_.size() >= 16) fingers_.erase(fingers_.begin());
    fingers_.push_back(finger);
    return static_cast<int>(fingers_.size());
}

void SdlBackend::SyncTextInput() {
    bool wantText = TextInput::Focused() != nullptr;
    if (wantText != textInputOn_) {
        wantText ? SDL_StartTextInput() : SDL_StopTextInput();
        textInputOn_ = wantText;
    }
}

void SdlBackend::Render(Engine& engine, bool present) {
    // The rules steps of this frame may have focused or left a text field.
    SyncTextInput();
    if (!drawer_) return;
    // The engine's frame, in the window that shows it (letterboxed until the rules take the
    // window's shape, or for good in a replay of another shape).
    FollowWindow(engine);
    Draw(engine, present);
}

void SdlBackend::ShowOnce(Engine& engine) {
    if (!drawer_) return;
    // The shape the game's rules take at their first step (see FollowWindow).
    if (options_.liveInput) {
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        engine.SetFrameSize(Viewport::Fit(ow, oh).frame);
    }
    Draw(engine, true);
}

void SdlBackend::Draw(Engine& engine, bool present) {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    viewport_ = Viewport::Fit(ow, oh, engine.FrameSize());
    drawer_->Draw(engine, viewport_);
    if (present) SDL_RenderPresent(renderer_);
    if (present && !firstFrameShown_) {
        firstFrameShown_ = true;
        // The start-up benchmark times process start to this point.
        if (const char* fd = std::getenv("PANTROVA_FIRST_FRAME_FD"); fd && *fd) {
            char byte = 'f';
            if (write(std::atoi(fd), &byte, 1) != 1)
                Log::Warning("Window: PANTROVA_FIRST_FRAME_FD is not writable");
        }
        drawer_->EndStartCache();
    }
    if (present && audioAfterFirstFrame_) {
        audioAfterFirstFrame_ = false;
        audio_->Open();  // silent when it fails; the game goes on (music asked for meanwhile starts now)
    }
}

SDL_Surface* SdlBackend::Capture(Engine& engine) {
    if (!renderer_) return nullptr;
    Render(engine, false);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                        surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    if (!surface) Log::Error(std::string("Screenshot: cannot read the frame back: ") + SDL_GetError());
    SDL_RenderPresent(renderer_);
    return surface;
}

bool SdlBackend::SaveScreenshot(Engine& engine, const std::string& file) {
    SDL_Surface* surface = Capture(engine);
    if (!surface) return false;
    const SdlImageLibrary* images = SdlImageLibrary::Get();
    bool ok = images && images->SavePNG(surface, file.c_str()) == 0;
    if (!ok) Log::Error("Screenshot: cannot write '" + file + "': " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

void SdlBackend::Run(Engine& engine, int frames) {
    const float step = 1.f / 60.f;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    // Real frames are held to about 60 a second, also on displays that refresh faster.
    bool paced = frames == 0;
    bool heardOfBackground = false;
    for (int i = 0; !quit_ && !engine.QuitRequested() && (frames == 0 || i < frames); ++i) {
        if (engine.InBackground() && frames == 0) {
            // One rules step in the background lets the game pause and save, as a phone's
            // app does before it is suspended; a replay takes the focus event on that step too.
            if (!heardOfBackground) engine.FixedStep();
            heardOfBackground = true;
            Poll(engine);  // paused: wait for the focus to come back
            SDL_Delay(50);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        heardOfBackground = false;
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = frames ? step : static_cast<float>(now - last) / freq;
        last = now;
        engine.Step(dt);
        if (paced) {
            // Vsync may not be there (or may be faster than 60): wait out the rest of the frame.
            float spent = static_cast<float>(SDL_GetPerformanceCounter() - now) / freq;
            if (spent < step) SDL_Delay(static_cast<Uint32>((step - spent) * 1000.f));
        }
    }
}

void SdlBackend::RunSteps(Engine& engine, uint64_t steps) {
    const float step = Engine::kStepSeconds;
    Uint64 freq = SDL_GetPerformanceFrequency();
    while (!quit_ && !engine.QuitRequested() && engine.Time().frameCount < steps) {
        Uint64 start = SDL_GetPerformanceCounter();
        engine.Step(step);
        if (!options_.offscreen) {
            float spent = static_cast<float>(SDL_GetPerformanceCounter() - start) / freq;
            if (spent < step) SDL_Delay(static_cast<Uint32>((step - spent) * 1000.f));
        }
    }
}

#ifdef __EMSCRIPTEN__
void SdlBackend::RunInBrowser(Engine& engine, std::function<void()> everyFrame) {
    struct Loop {
        SdlBackend* window;
        Engine* engine;
        std::function<void()> everyFrame;
        Uint64 last;
    };
    static Loop loop;
    loop = {this, &engine, std::move(everyFrame), SDL_GetPerformanceCounter()};
    auto frame = [](void* arg) {
        auto& l = *static_cast<Loop*>(arg);
        Uint64 now = SDL_GetPerformanceCounter();
        if (l.engine->InBackground()) {
            l.window->Poll(*l.engine);  // paused: wait for the page to be shown again
        } else {
            l.engine->Step(static_cast<float>(now - l.last) / SDL_GetPerformanceFrequency());
        }
        l.last = now;
        if (l.everyFrame) l.everyFrame();
    };
    // Frame rate 0: the browser's animation callback paces the frames.
    emscripten_set_main_loop_arg(frame, &loop, 0, 1);
    std::abort();  // not reached: the browser runs the loop from here on
}
#endif

}  // namespace pantrova
