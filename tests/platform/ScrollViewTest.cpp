#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"

using namespace pantrova;

namespace {
// A 400x400 viewport centred on the screen over a 1200x400 strip with a button every 200 px.
struct Strip {
    HeadlessBackend backend;
    ScrollView* view = nullptr;
    Node* content = nullptr;
    std::vector<int> taps = std::vector<int>(6, 0);

    explicit Strip(bool horizontalOnly = true) {
        Engine& e = backend.GetEngine();
        Node* v = e.SceneRoot().CreateChild("View");
        v->anchor = {0.f, 0.f};
        v->localPosition = {360.f, 640.f};
        v->size = {400.f, 400.f};
        view = v->AddComponent<ScrollView>();
        view->vertical = !horizontalOnly;
        content = v->CreateChild("Content");
        content->anchor = {0.f, 0.5f};
        content->pivot = {0.f, 0.5f};
        content->size = {1200.f, 400.f};
        for (int i = 0; i < 6; ++i) {
            Node* b = content->CreateChild("Button" + std::to_string(i));
            b->anchor = {0.f, 0.5f};
            b->localPosition = {100.f + 200.f * i, 0.f};
            b->size = {150.f, 150.f};
            b->AddComponent<Button>()->onClick.Add([this, i] { ++taps[i]; });
        }
        backend.RunFrames(1);
    }
    float X() const { return content->localPosition.x; }
    // The screen x of button i's centre.
    float ScreenX(int i) const { return content->Child(i)->WorldPosition().x; }
};
}  // namespace

TEST(ScrollView, ADragMovesTheContentAndTapsNothing) {
    Strip s;
    EXPECT_FLOAT_EQ(s.ScreenX(0), 260.f);
    s.backend.Drag({300.f, 640.f}, {100.f, 650.f}, 10);  // leftwards, a little down
    EXPECT_EQ(s.taps, std::vector<int>(6, 0)) << "a drag that starts on a button must not press it";
    EXPECT_LT(s.X(), -150.f);
    EXPECT_FLOAT_EQ(s.content->localPosition.y, 0.f) << "a horizontal view keeps its content's y";

    // A press that stays within the threshold is a tap, fired on release.
    float before = s.X();
    s.backend.GetEngine().StepFrames(120);  // let the flick come to rest
    before = s.X();
    Vec2 at{s.ScreenX(3), 640.f};
    s.backend.Pointer().Down(at);
    s.backend.RunFrames(1);
    EXPECT_EQ(s.taps[3], 0) << "held, not yet released";
    s.backend.Pointer().Move(at + Vec2{PointerInput::kDragThreshold - 2.f, 0.f});
    s.backend.Pointer().Up(at);
    s.backend.RunFrames(1);
    EXPECT_EQ(s.taps[3], 1);
    EXPECT_FLOAT_EQ(s.X(), before) << "a tap does not move the content";
}

TEST(ScrollView, AFlickCoastsAndSlowsAndEdgesResistAndSpringBack) {
    Strip s;
    // A quick flick keeps going after the finger lifts, and slows to a stop inside the edges.
    s.backend.Drag({500.f, 640.f}, {350.f, 640.f}, 3);
    float atRelease = s.X();
    s.backend.RunFrames(1);
    float afterOne = s.X();
    s.backend.RunFrames(1);
    float afterTwo = s.X();
    EXPECT_LT(afterOne, atRelease) << "coasting on";
    EXPECT_LT(afterTwo - afterOne, 0.f);
    EXPECT_GT(afterTwo - afterOne, afterOne - atRelease) << "slowing down";
    s.backend.RunFrames(600);
    EXPECT_FLOAT_EQ(s.view->Velocity().x, 0.f);
    EXPECT_GE(s.X(), -800.f) << "the right edge holds";

    // Dragged 300 px past the left edge the content follows by less, then springs back.
    Strip t;
    t.backend.Pointer().Down({300.f, 640.f});
    for (int i = 1; i <= 10; ++i) {
        t.backend.Pointer().Move({300.f + 30.f * i, 640.f});
        t.backend.RunFrames(1);
    }
    float stretched = t.X();
    EXPECT_GT(stretched, 0.f);
    EXPECT_LT(stretched, 300.f * 0.6f) << "resistance past the edge";
    EXPECT_NEAR(stretched, ScrollView::RubberDelta(300.f, 400.f), 0.01f);
    t.backend.Pointer().Up({600.f, 640.f});
    t.backend.RunFrames(60);
    EXPECT_NEAR(t.X(), 0.f, 0.001f) << "back at the edge";
    EXPECT_EQ(t.taps, std::vector<int>(6, 0));
}

TEST(ScrollView, ClippedContentCannotBeHitOrTappedByPath) {
    Strip s;
    Engine& e = s.backend.GetEngine();
    // Button 2 sits at screen x 660: outside the viewport (160..560), though on the screen.
    EXPECT_FLOAT_EQ(s.ScreenX(2), 660.f);
    EXPECT_EQ(e.HitTest({660.f, 640.f}), nullptr);
    EXPECT_EQ(e.HitTest({260.f, 640.f}), s.content->Child(0));
    EXPECT_EQ(e.HitTest({360.f, 800.f}), &s.view->node()) << "the viewport itself takes a drag";
    EXPECT_FALSE(e.InjectTap("Scene/View/Content/Button2"));
    EXPECT_TRUE(e.InjectTap("Scene/View/Content/Button0"));
    EXPECT_EQ(s.taps[0], 1);
    EXPECT_EQ(s.taps[2], 0);

    // Scrolled into view, it can.
    s.view->SetContentPosition({-400.f, 0.f});
    EXPECT_FLOAT_EQ(s.ScreenX(2), 260.f);
    EXPECT_TRUE(e.InjectTap("Scene/View/Content/Button2"));
    EXPECT_EQ(s.taps[2], 1);
    // Asked past the end, it stops at the last screenful.
    s.view->SetContentPosition({-5000.f, 0.f});
    EXPECT_FLOAT_EQ(s.X(), -800.f);
    EXPECT_FLOAT_EQ(s.view->ClampPosition({300.f, 50.f}).x, 0.f);
}

TEST(ScrollView, TapsOutsideAnyScrollViewStillFireOnThePress) {
    HeadlessBackend backend;
    Node* b = backend.GetEngine().SceneRoot().CreateChild("Plain");
    b->anchor = {0.f, 0.f};
    b->localPosition = {100.f, 100.f};
    b->size = {100.f, 100.f};
    int taps = 0;
    b->AddComponent<Button>()->onClick.Add([&] { ++taps; });
    backend.Pointer().Down({100.f, 100.f});
    EXPECT_EQ(taps, 1);
    backend.Pointer().Move({300.f, 100.f});
    backend.Pointer().Up({300.f, 100.f});
    EXPECT_EQ(taps, 1);
}
