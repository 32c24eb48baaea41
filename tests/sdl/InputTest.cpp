/*
 * Drives the engine with synthetic SDL events and checks what reaches the widgets. Events are
 * queued with SDL_PushEvent and take effect at the next engine.Step, so expectations follow a
 * step. The test is one sequence: focus, click counts and field text carry over from block to
 * block.
 */
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextInput.h"

using namespace pantrova;
using namespace pantrova::test;

namespace {
// which names the source device; SDL_TOUCH_MOUSEID there marks a mouse event made from a touch.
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
    // Anchored at the top left, so localPosition matches the event coordinates below.
    b->anchor = {0.f, 0.f};
    b->localPosition = {100, 100};
    b->size = {100, 100};
    int clicks = 0, doubles = 0;
    // Counts double taps apart from onClick, which still fires for both taps. count must be set
    // before the first double tap, as it is dereferenced unchecked.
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

    // SDL copies the event into its queue, so the address of a local is enough.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    push(MouseDown(100, 100));
    push(MouseDown(100, 100));                     // a double tap within the engine's window
    push(MouseDown(500, 500));                     // nothing there
    push(MouseDown(100, 100, SDL_TOUCH_MOUSEID));  // a touch's copy as mouse: the finger counts
    engine.Step(1.f / 60.f);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubles, 1);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // Finger positions are fractions of the window, hence the division by 720 and 1280; this lands
    // on (100, 120), inside the button.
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
    // The last letter takes several bytes in UTF-8, so backspace must remove a whole character,
    // not one byte, to leave "Ph".
    SDL_strlcpy(text.text.text, "Phở", sizeof(text.text.text));
    push(text);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    push(back);
    engine.Step(1.f / 60.f);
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

    // Queued without a step after it, so that Run itself takes it from the queue.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    o.window.Run(engine, 0);  // returns at once: the quit arrives in the first frame
    EXPECT_TRUE(o.window.QuitRequested());
}
