#include <gtest/gtest.h>

#include "platform/Accessibility.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

using namespace pantrova;

namespace {
// The node's rect on screen: left, top, right, bottom.
struct Box {
    float left, top, right, bottom;
};
Box ScreenBox(const Node& n) {
    Rect r = n.LocalRect();
    Affine m = n.WorldTransform();
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    return {a.x, a.y, b.x, b.y};
}
}  // namespace

// A thumb target swaps to the mirror place inside its parent, wherever it is anchored and
// pivoted; what is inside it and what is not marked stay put, and taps follow it there.
TEST(LeftHanded, MirroredNodesSwapSidesOfTheirParentAndTapsFollow) {
    struct Case {
        const char* name;
        Vec2 anchor, pivot, position;
    };
    const Case cases[] = {
        {"top-right button", {1.f, 0.f}, {0.5f, 0.5f}, {-60.f, 60.f}},
        {"bar from the left edge", {0.f, 0.f}, {0.f, 0.f}, {20.f, 158.f}},
        {"off-centre, pivot at its right", {0.5f, 1.f}, {1.f, 1.f}, {100.f, -96.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(1);
        Node* bar = engine.SceneRoot().CreateChild("Bar");
        bar->anchor = bar->pivot = {0.f, 0.f};
        bar->localPosition = {40.f, 0.f};
        bar->size = {600.f, 400.f};  // not centred on the screen: the parent's own middle counts
        Node* thumb = bar->CreateChild("Thumb");
        thumb->anchor = c.anchor;
        thumb->pivot = c.pivot;
        thumb->localPosition = c.position;
        thumb->size = {80.f, 60.f};
        thumb->mirrored = true;
        thumb->AddComponent<Button>();
        Node* icon = thumb->CreateChild("Icon");
        icon->anchor = {0.f, 0.5f};
        icon->localPosition = {10.f, 0.f};
        Node* plain = bar->CreateChild("Plain");
        plain->localPosition = c.position;

        Box right = ScreenBox(*thumb);
        Vec2 iconRight = icon->WorldPosition(), plainRight = plain->WorldPosition();
        engine.Access().leftHanded = true;
        Box left = ScreenBox(*thumb);
        float middle = 40.f + 300.f;
        EXPECT_NEAR(left.left, 2.f * middle - right.right, 1e-3f);
        EXPECT_NEAR(left.right, 2.f * middle - right.left, 1e-3f);
        EXPECT_NEAR(left.top, right.top, 1e-3f);
        // The icon keeps its place inside the button; an unmarked sibling does not move.
        EXPECT_NEAR(icon->WorldPosition().x - left.left, iconRight.x - right.left, 1e-3f);
        EXPECT_EQ(plain->WorldPosition(), plainRight);
        Vec2 centre{(left.left + left.right) / 2.f, (left.top + left.bottom) / 2.f};
        EXPECT_EQ(engine.HitTest(centre), thumb);
        // Placing it by a world point lands it there in the mirrored layout too.
        thumb->SetWorldPosition({300.f, 200.f});
        EXPECT_NEAR(thumb->WorldPosition().x, 300.f, 1e-3f);
        EXPECT_NEAR(thumb->WorldPosition().y, 200.f, 1e-3f);
        engine.Access().leftHanded = false;
        EXPECT_NEAR(thumb->WorldPosition().x, 2.f * middle - 300.f, 1e-3f);
    }
}

TEST(LargerText, EveryStepOfTheTypeScaleMovesUpOneAndNothingShrinksBelowItsOwnFloor) {
    struct Case {
        float size, larger;
    };
    const Case steps[] = {{22.f, 28.f},
                          {28.f, 34.f},
                          {34.f, 44.f},
                          {44.f, 56.f},
                          {56.f, 56.f * 56.f / 44.f},
                          // Between steps in proportion; below and above the scale as its ends do.
                          {24.f, 24.f * 28.f / 22.f},
                          {32.f, 32.f * 34.f / 28.f},
                          {11.f, 14.f},
                          {112.f, 112.f * 56.f / 44.f}};
    for (const Case& c : steps) EXPECT_NEAR(Accessibility::LargerSize(c.size), c.larger, 1e-3f) << c.size;

    // A shrinking text may go as small as it could at its own size; a fixed one back to its size.
    Text::Shown shrinking = Text::ShownSize(28.f, true, 0.5f, true);
    EXPECT_EQ(shrinking.fontSize, 34.f);
    EXPECT_TRUE(shrinking.shrink);
    EXPECT_NEAR(shrinking.fontSize * shrinking.minScale, 14.f, 1e-3f);
    Text::Shown fixed = Text::ShownSize(44.f, false, 0.5f, true);
    EXPECT_TRUE(fixed.shrink);
    EXPECT_NEAR(fixed.fontSize * fixed.minScale, 44.f, 1e-3f);
    Text::Shown plain = Text::ShownSize(44.f, false, 0.5f, false);
    EXPECT_EQ(plain.fontSize, 44.f);
    EXPECT_FALSE(plain.shrink);
    EXPECT_EQ(plain.minScale, 1.f);
}

TEST(ReducedMotion, ShakesStayStillAndFadesAreShorter) {
    Engine engine(1);
    engine.Access().reducedMotion = true;
    Node* station = engine.SceneRoot().CreateChild("Station");
    station->localPosition = {100.f, 50.f};
    bool shaken = false;
    DoPunchPosition(station, {8.f, 0.f}, 0.3f, 6, 0.5f).OnComplete([&] { shaken = true; });
    for (int i = 0; i < 20 && !shaken; ++i) {
        engine.StepFrames(1);
        EXPECT_EQ(station->localPosition, (Vec2{100.f, 50.f}));
    }
    EXPECT_TRUE(shaken);  // what waits for the shake still hears its end

    float alpha = 0.f;
    uint64_t start = engine.Time().frameCount;
    bool faded = false;
    DoFade([&] { return alpha; }, [&](float a) { alpha = a; }, 1.f, 0.5f, &alpha).OnComplete([&] {
        faded = true;
    });
    ASSERT_TRUE(engine.StepUntil([&] { return faded; }, 60));
    EXPECT_EQ(alpha, 1.f);
    EXPECT_EQ(engine.Time().frameCount - start,
              static_cast<uint64_t>(std::lround(0.5f * Accessibility::kReducedFadeShare * 60.f)));
}
