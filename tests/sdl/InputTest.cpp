/*
 * Feeds made-up SDL mouse, finger, key, text and window events through SDL's real queue and checks
 * what buttons, a text field, a scroll view and the engine make of them. An event only has an
 * effect once Engine::Step or SdlWindow's Run has handled the queue, so each check follows a step.
 * Widgets are placed in the 720 x 1280 design space, whose points the mouse events use directly.
 */
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextInput.h"

using namespace pantrova;
using namespace pantrova::test;

namespace {
// Fields not set here stay zero. Press and release share the button part of SDL_Event, so a caller
// makes the matching release by changing only the type.
SDL_Event MouseDown(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
}  // namespace

TEST(SdlInput, MouseTouchTypingAndFocusReachTheGame) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    Engine& engine = o.engine();
    Node* b = engine.SceneRoot().CreateChild("Button");
    b->anchor = {0.f, 0.f};
    b->localPosition = {100, 100};
    b->size = {100, 100};
    int clicks = 0, doubles = 0;
    // Counts double taps apart from onClick. The count pointer starts null and must be set before
    // the first step that handles a press.
    struct Double : Button {
        int* count = nullptr;
        void OnDoubleTap() override { ++*count; }
    };
    auto* button = b->AddComponent<Double>();
    button->count = &doubles;
    button->onClick.Add([&] { ++clicks; });
    Node* f = engine.SceneRoot().CreateChild("Field");
    f->anchor = {0.f, 0.f};
    f->localPosition = {360, 600};
    f->size = {300, 80};
    auto* field = f->AddComponent<TextInput>();
    std::string ended;
    field->onEndEdit.Add([&](const std::string& t) { ended = t; });

    // SDL_PushEvent copies the event into the queue, so a caller may change its own event and push
    // it again, as the focus checks do.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    push(MouseDown(100, 100));
    push(MouseDown(100, 100));                     // a double tap within the engine's window
    push(MouseDown(500, 500));                     // nothing there
    push(MouseDown(100, 100, SDL_TOUCH_MOUSEID));  // a touch's copy as mouse: the finger counts
    engine.Step(1.f / 60.f);
    // Four presses give two clicks: the third misses and the fourth is marked as coming from
    // touch. The double tap is reported besides the second click, not instead of it.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubles, 1);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window, so this is the point (100, 120),
    // inside the button's 50 to 150 square.
    finger.tfinger.x = 100.f / 720.f;
    finger.tfinger.y = 120.f / 1280.f;
    push(finger);
    engine.Step(1.f / 60.f);
    EXPECT_EQ(clicks, 3);

    push(MouseDown(360, 600));
    engine.Step(1.f / 60.f);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Phở", sizeof(text.text.text));
    push(text);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    push(back);
    engine.Step(1.f / 60.f);
    // The last letter takes several bytes in UTF-8; one backspace must remove all of them, not
    // just one byte.
    EXPECT_EQ(field->GetText(), "Ph");
    push(MouseDown(700, 1200));  // a tap elsewhere ends the edit
    engine.Step(1.f / 60.f);
    EXPECT_EQ(ended, "Ph");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    engine.Step(1.f / 60.f);
    EXPECT_TRUE(engine.InBackground());
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(focus);
    engine.Step(1.f / 60.f);
    EXPECT_FALSE(engine.InBackground());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    o.window.Run(engine, 0);  // returns at once: the quit arrives in the first frame
    EXPECT_TRUE(o.window.QuitRequested());
}

TEST(SdlInput, AMouseDragScrollsAndClipsAndDoesNotClick) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    Engine& engine = o.engine();
    Node* v = engine.SceneRoot().CreateChild("View");
    v->anchor = {0.f, 0.f};
    v->localPosition = {360.f, 640.f};
    v->size = {400.f, 400.f};
    auto* view = v->AddComponent<ScrollView>();
    view->vertical = false;
    Node* content = v->CreateChild("Content");
    content->anchor = {0.f, 0.5f};
    content->pivot = {0.f, 0.5f};
    content->size = {1200.f, 400.f};
    auto* fill = content->AddComponent<Image>();
    fill->color = {1, 0, 0, 1};
    int clicks = 0;
    Node* b = content->CreateChild("Button");
    b->size = {100.f, 100.f};
    b->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    engine.Step(1.f / 60.f);

    // The red strip is 1200 px wide but draws only inside the 400 px viewport.
    {
        // The viewport spans x 160 to 560. The point at 600 is on the strip but outside the
        // viewport, so only clipping can keep it from being red.
        Frame f(o);
        EXPECT_TRUE(Near(f.At(200, 640), {255, 0, 0}));
        EXPECT_TRUE(Near(f.At(540, 640), {255, 0, 0}));
        EXPECT_FALSE(Near(f.At(600, 640), {255, 0, 0})) << "clipped at the viewport's right edge";
        EXPECT_FALSE(Near(f.At(360, 300), {255, 0, 0}));
    }

    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    auto motion = [](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        // The mask says the left button is held during the motion, which makes it a drag.
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    };
    SDL_Event up = MouseDown(300, 640);
    up.type = SDL_MOUSEBUTTONUP;
    // Pressed on the button and dragged 200 px left: the content follows, the button is not clicked.
    push(MouseDown(560, 640));
    engine.Step(1.f / 60.f);
    for (int x = 520; x >= 360; x -= 40) {
        push(motion(x, 640));
        engine.Step(1.f / 60.f);
    }
    push(up);
    engine.Step(1.f / 60.f);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(content->localPosition.x, -150.f);

    // A click without moving clicks on release.
    engine.StepFrames(120);
    // Moving the content moves the button too, so the click point is read only after this.
    view->SetContentPosition({-400.f, 0.f});
    Vec2 at = b->WorldPosition();
    SDL_Event down = MouseDown(static_cast<int>(at.x), static_cast<int>(at.y));
    push(down);
    engine.Step(1.f / 60.f);
    // Inside a scroll view a press may still become a drag, so the click waits for the release;
    // the button in the test above clicks on the press.
    EXPECT_EQ(clicks, 0);
    down.type = SDL_MOUSEBUTTONUP;
    push(down);
    engine.Step(1.f / 60.f);
    EXPECT_EQ(clicks, 1);
}
