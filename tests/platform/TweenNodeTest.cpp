/*
 * Runs tweens on nodes inside a real engine, frame by frame, and checks where the nodes end up and
 * what becomes of the tweens when a node, a scene or the engine goes away. The builders take no
 * manager and rely on the engine that is alive, so a working tween needs an engine first. Tests
 * then step frames until a handle goes inactive, or for a fixed count. The curve behind the path
 * tweens is also tested on its own, with a helper that measures distance along its samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"

using namespace pantrova;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Distance along the sampled polyline to a point lying on it, or -1 when it is off the line.
float ArcPosition(const CatmullRomPath& path, Vec2 p) {
    // A point lies on a piece when its distances to the two ends add up to the length of that
    // piece; off the line the sum is larger. The 1e-3 absorbs rounding. The result is the length
    // of the earlier pieces plus the distance into this one.
    const auto& s = path.Samples();
    float along = 0.f;
    for (size_t i = 1; i < s.size(); ++i) {
        float piece = Vec2::Distance(s[i - 1], s[i]);
        float a = Vec2::Distance(s[i - 1], p), b = Vec2::Distance(p, s[i]);
        if (a + b <= piece + 1e-3f) return along + a;
        along += piece;
    }
    return -1.f;
}

// Runs until the handle ends; false when it does not end within the cap.
bool RunOut(Engine& engine, const TweenHandle& h, int cap = 600) {
    // The default cap of 600 frames is ten seconds, so a tween that does not end fails the test
    // instead of hanging it.
    return engine.StepUntil([&] { return !h.IsActive(); }, cap, kFrame);
}

}  // namespace

TEST(NodeTweens, EachBuilderEndsOnItsValue) {
    struct Case {
        const char* name;
        std::function<TweenHandle(Node*)> make;
        std::function<bool(const Node&)> reached;
    };
    // Captured by reference in the last two cases. The loop sets it back to 1 each time, because
    // DoFade leaves it at 0.
    float alpha = 1.f;
    const Case cases[] = {
        {"DoMove",
         [](Node* n) {
             return DoMove(n, {30.f, -40.f}, 0.5f);
         },
         [](const Node& n) {
             return n.localPosition == Vec2{30.f, -40.f};
         }},
        {"DoMoveX", [](Node* n) { return DoMoveX(n, 30.f, 0.5f); },
         [](const Node& n) {
             return n.localPosition == Vec2{30.f, 7.f};
         }},
        {"DoMoveY", [](Node* n) { return DoMoveY(n, -40.f, 0.5f); },
         [](const Node& n) {
             return n.localPosition == Vec2{5.f, -40.f};
         }},
        {"DoWorldMove",
         [](Node* n) {
             return DoWorldMove(n, {100.f, 200.f}, 0.5f);
         },
         [](const Node& n) {
             return Vec2::Distance(n.WorldPosition(), {100.f, 200.f}) < 1e-3f;
         }},
        {"DoScale uniform", [](Node* n) { return DoScale(n, 0.f, 0.2f).SetEase(EaseType::OutBack); },
         [](const Node& n) {
             return n.localScale == Vec2{0.f, 0.f};
         }},
        {"DoScale axes",
         [](Node* n) {
             return DoScale(n, Vec2{2.f, 0.5f}, 0.2f);
         },
         [](const Node& n) {
             return n.localScale == Vec2{2.f, 0.5f};
         }},
        {"DoRotate", [](Node* n) { return DoRotate(n, 270.f, 0.3f).SetEase(EaseType::InOutSine); },
         [](const Node& n) { return n.rotation == 270.f; }},
        {"DoPath",
         [](Node* n) {
             return DoPath(n, {{50.f, 50.f}, {100.f, 0.f}}, 0.5f);
         },
         [](const Node& n) {
             return n.localPosition == Vec2{100.f, 0.f};
         }},
        {"DoPunchScale",
         [](Node* n) {
             return DoPunchScale(n, {0.2f, 0.2f}, 0.2f);
         },
         [](const Node& n) {
             return n.localScale == Vec2{1.f, 1.f};
         }},
        {"DoFade",
         [&](Node* n) { return DoFade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.5f, n); },
         [&](const Node&) { return alpha == 0.f; }},
        {"To", [&](Node*) { return To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.25f, 0.1f); },
         [&](const Node&) { return alpha == 0.25f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(1);
        Node* node = engine.SceneRoot().CreateChild("n");
        // A start away from zero shows that single-axis moves leave the other axis alone: DoMoveX
        // must end on (30, 7) and DoMoveY on (5, -40).
        node->localPosition = {5.f, 7.f};
        alpha = 1.f;
        TweenHandle h = c.make(node);
        ASSERT_TRUE(h.IsActive());
        EXPECT_TRUE(RunOut(engine, h));
        EXPECT_TRUE(c.reached(*node));
    }
}

TEST(NodeTweens, InFrameAndOutOfFrameTweensBothLastTheirDuration) {
    // Made by a behaviour during frame F: it counts from frame F + 1 on.
    struct Starter : Behaviour {
        uint64_t madeIn = 0, doneIn = 0;
        void Update(float) override {
            // The recorded frame number doubles as the flag that lets only one tween be made.
            if (madeIn) return;
            madeIn = Engine::Get().Time().frameCount;
            DoMoveX(NodePtr(), 10.f, 0.5f).OnComplete([this] { doneIn = Engine::Get().Time().frameCount; });
        }
        Node* NodePtr() { return node; }
        Node* node = nullptr;
    };
    Engine engine(1);
    Node* node = engine.SceneRoot().CreateChild("n");
    auto* starter = node->AddComponent<Starter>();
    starter->node = node;
    engine.StepFrames(60);
    EXPECT_EQ(starter->doneIn - starter->madeIn, 30u);

    // Made between frames (a test, a tap injected from outside): the next frame counts.
    uint64_t before = engine.Time().frameCount, doneIn = 0;
    // The frame held in before is already over, so the difference is again 30: 0.5 s at 60 frames
    // a second.
    DoMoveY(node, 10.f, 0.5f).OnComplete([&] { doneIn = engine.Time().frameCount; });
    engine.StepFrames(40);
    EXPECT_EQ(doneIn - before, 30u);
}

TEST(NodeTweens, PunchSwingsAndReturnsExactlyToItsStart) {
    struct Case {
        const char* name;
        EaseType ease;
        float overshoot;
        float elasticity;
    };
    const Case cases[] = {
        {"default ease", EaseType::OutQuad, kDefaultOvershoot, 1.f},
        {"linear, no swing back", EaseType::Linear, kDefaultOvershoot, 0.f},
        // A fifth of a flash stops the progress at 36%: the punch still lands on its start.
        {"out flash 0.2", EaseType::OutFlash, 0.2f, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(1);
        Node* node = engine.SceneRoot().CreateChild("panel");
        // A start other than 1, and different on each axis, shows that the punch returns to what
        // the node had and not to a default scale.
        node->localScale = {0.8f, 1.3f};
        TweenHandle h =
            DoPunchScale(node, {0.1f, 0.1f}, 0.3f, 10, c.elasticity).SetEase(c.ease, c.overshoot, 0.f);
        float above = 0.f, below = 0.f;
        // Records the farthest swing of x to either side of its start. With elasticity 0 it may
        // only go above; with 1 it must also dip below.
        h.OnUpdate([&] {
            above = std::max(above, node->localScale.x - 0.8f);
            below = std::min(below, node->localScale.x - 0.8f);
        });
        EXPECT_TRUE(RunOut(engine, h));
        EXPECT_EQ(node->localScale, (Vec2{0.8f, 1.3f}));
        EXPECT_GT(above, 0.02f);
        if (c.elasticity == 0.f)
            EXPECT_GE(below, 0.f);
        else
            EXPECT_LT(below, -0.01f);
    }
}

TEST(NodeTweens, PunchCutShortByACompletingKillLandsOnItsStart) {
    Engine engine(1);
    Node* food = engine.SceneRoot().CreateChild("food");
    food->localScale = {1.5f, 1.5f};
    // The punch lasts 12 frames, so these counts cut it at different points. Each round starts
    // from the scale the last one left, so an inexact return would carry over.
    for (int frames : {1, 3, 7}) {
        SCOPED_TRACE(frames);
        DoPunchScale(food, {0.2f, 0.2f}, 0.2f).SetEase(EaseType::OutFlash, 0.2f, 0.f);
        engine.StepFrames(frames);
        EXPECT_NE(food->localScale, (Vec2{1.5f, 1.5f}));
        DoKill(food, true);
        EXPECT_EQ(food->localScale, (Vec2{1.5f, 1.5f}));
        EXPECT_FALSE(engine.Tweens().IsTweening(food));
    }
}

TEST(CatmullRomPath, PassesThroughEveryControlPointAndEndsAtTheLast) {
    const std::vector<Vec2> controls = {
        {0.f, 0.f}, {20.f, 0.f}, {200.f, 50.f}, {220.f, 300.f}, {-40.f, 10.f}};
    CatmullRomPath path(controls);
    const auto& samples = path.Samples();
    // Neighbouring segments share a control point, so five controls give four segments of samples
    // plus one closing point, and control i sits at i times the samples per segment.
    ASSERT_EQ(samples.size(), (controls.size() - 1) * CatmullRomPath::kSamplesPerSegment + 1);
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(samples[i * CatmullRomPath::kSamplesPerSegment], controls[i]) << "control point " << i;
    EXPECT_EQ(path.PointAt(0.f), controls.front());
    EXPECT_EQ(path.PointAt(1.f), controls.back());
    // Off the straight chords: it really curves.
    EXPECT_GT(std::fabs(samples[15].y - 25.f), 1.f);
}

TEST(CatmullRomPath, MovesAtConstantSpeedAcrossUnevenSegments) {
    // A short segment then a long one: a per-segment parameter would crawl, then race.
    CatmullRomPath path({{0.f, 0.f}, {20.f, 0.f}, {200.f, 50.f}, {220.f, 50.f}});
    // Equal fractions must be equal distances along the curve: 0.5 has to lie at half the total
    // length, although the control points are 20, about 187 and 20 apart.
    for (int i = 0; i <= 50; ++i) {
        float fraction = i / 50.f;
        EXPECT_NEAR(ArcPosition(path, path.PointAt(fraction)), fraction * path.Length(), 0.01f) << fraction;
    }
    // With too few points for a curve, a lone point is returned as it is and an empty path gives a
    // default vector.
    EXPECT_EQ(CatmullRomPath({{3.f, 4.f}}).PointAt(0.5f), (Vec2{3.f, 4.f}));
    EXPECT_EQ(CatmullRomPath().PointAt(0.5f), (Vec2{}));
}

TEST(NodeTweens, PathStartsFromTheNodeAndReachesEachPoint) {
    Engine engine(1);
    Node* heart = engine.SceneRoot().CreateChild("heart");
    heart->localPosition = {-100.f, 0.f};
    std::vector<Vec2> points = {{0.f, 100.f}, {100.f, 0.f}};
    std::vector<Vec2> trail;
    // The points do not include the start; the path begins at the node's own position. Two chords
    // of about 141 over 120 frames make steps of roughly 2.4, so a tolerance of 3 is enough.
    TweenHandle h = DoPath(heart, points, 2.f).SetEase(EaseType::Linear).OnUpdate([&] {
        trail.push_back(heart->localPosition);
    });
    // With 120 steps the trail comes within one step of every point it must pass.
    ASSERT_TRUE(engine.StepUntil([&] { return !h.IsActive(); }, 400));
    ASSERT_FALSE(trail.empty());
    EXPECT_LT(Vec2::Distance(trail.front(), {-100.f, 0.f}), 3.f);
    EXPECT_EQ(trail.back(), (Vec2{100.f, 0.f}));
    for (Vec2 p : points) {
        float nearest = 1e9f;
        for (Vec2 q : trail) nearest = std::min(nearest, Vec2::Distance(p, q));
        EXPECT_LT(nearest, 3.f);
    }
}

TEST(NodeTweens, WorldPathFliesFromUnderAMovedScaledParentThroughWorldPoints) {
    Engine engine(1);
    Node* seat = engine.SceneRoot().CreateChild("seat");
    seat->localPosition = {200.f, 300.f};
    // Half scale makes local and world distances differ: the coin's local offset of 40 is 20 in
    // the world. A path that mixed the two spaces would miss its points.
    seat->localScale = {0.5f, 0.5f};
    Node* coin = seat->CreateChild("coin");
    coin->localPosition = {40.f, 0.f};
    Vec2 start = coin->WorldPosition();
    std::vector<Vec2> points = {start + Vec2{180.f, -200.f}, start + Vec2{380.f, -250.f}};
    std::vector<Vec2> trail;
    TweenHandle h = DoWorldPath(coin, points, 1.f).SetEase(EaseType::Linear).OnUpdate([&] {
        trail.push_back(coin->WorldPosition());
    });
    ASSERT_TRUE(RunOut(engine, h));
    ASSERT_FALSE(trail.empty());
    EXPECT_LT(Vec2::Distance(trail.front(), start), 10.f);  // one step along
    EXPECT_LT(Vec2::Distance(trail.back(), points.back()), 1e-3f);
    // About 475 units in 60 frames is 8 a frame, so some frame comes within about 4 of each point,
    // inside the limit of 6.
    for (Vec2 p : points) {
        float nearest = 1e9f;
        for (Vec2 q : trail) nearest = std::min(nearest, Vec2::Distance(p, q));
        EXPECT_LT(nearest, 6.f);
    }
}

TEST(NodeTweens, ASequenceOwnedByANodeDiesWithItCallbacksAndAll) {
    Engine engine(1);
    Node* item = engine.SceneRoot().CreateChild("item");
    Node* tick = item->CreateChild("tick");
    int calls = 0;
    // The sequence is tied to item, while the scale tween works on its child. Ten frames are a
    // third of the 0.5 s, and the 60 after the destruction would let both callbacks run if the
    // sequence lived on.
    TweenHandle sequence = DoSequence(item);
    sequence.Append(DoScale(tick, 2.f, 0.5f)).AppendCallback([&] { ++calls; }).OnComplete([&] { ++calls; });
    engine.StepFrames(10);
    item->Destroy();
    engine.StepFrames(60);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(DoSequence(nullptr).IsActive());
}

TEST(NodeTweens, DestroyingTheNodeKillsItsTweens) {
    Engine engine(1);
    Node* food = engine.SceneRoot().CreateChild("food");
    Node* tray = engine.SceneRoot().CreateChild("tray");
    int completions = 0;
    TweenHandle move = DoMove(food, {100.f, 0.f}, 1.f).OnComplete([&] { ++completions; });
    TweenHandle child = DoScale(food, 2.f, 0.5f);
    // This sequence has no owner node, so it outlives the node of its first child and goes on to
    // move the tray.
    TweenHandle seq = CurrentTweens()->Sequence();
    seq.Append(child).Append(DoMove(tray, {0.f, 50.f}, 0.5f)).OnComplete([&] { ++completions; });
    engine.StepFrames(10);
    food->Destroy();
    engine.StepFrames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(seq.IsActive());
    EXPECT_TRUE(engine.StepUntil([&] { return !seq.IsActive(); }, 120));
    EXPECT_EQ(tray->localPosition, (Vec2{0.f, 50.f}));
    EXPECT_EQ(completions, 1);  // the sequence, not the move

    // A node outside the world goes at once; its tween must not write after it.
    Node loose("loose");
    Node* inner = loose.CreateChild("inner");
    TweenHandle orphan = DoMoveX(inner, 5.f, 1.f);
    inner->Destroy();
    EXPECT_FALSE(orphan.IsActive());
    engine.StepFrames(70);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST(NodeTweens, ChildrenOfADestroyedNodeLoseTheirTweensAndSceneChangesClearThem) {
    Engine engine(1);
    engine.RegisterScene("Other", [](Node&) {});
    Node* panel = engine.SceneRoot().CreateChild("panel");
    Node* icon = panel->CreateChild("icon");
    // The fade touches no node and is tied to icon only by its last argument. Destroying the
    // parent must still end it.
    TweenHandle h = DoFade([] { return 1.f; }, [](float) {}, 0.f, 1.f, icon);
    TweenHandle s = DoScale(icon, 0.f, 1.f);
    panel->Destroy();
    engine.StepFrames(2);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(s.IsActive());

    Node* other = engine.SceneRoot().CreateChild("other");
    // Five seconds is far longer than the two frames that follow, so the tween cannot have ended
    // by itself.
    TweenHandle moving = DoMove(other, {1.f, 1.f}, 5.f);
    engine.LoadSceneAsync("Other");
    engine.StepFrames(2);
    EXPECT_FALSE(moving.IsActive());
}

TEST(NodeTweens, BuildersWithoutANodeOrEngineGiveEmptyHandles) {
    // Three ways to get an empty handle are covered: no engine, an engine but no node, and a node
    // after the engine is gone.
    EXPECT_FALSE(DoMove(nullptr, {1.f, 1.f}, 1.f).IsActive());
    {
        Engine engine(1);
        EXPECT_FALSE(DoPunchScale(nullptr, {1.f, 1.f}, 1.f).IsActive());
        DoKill(nullptr);
    }
    Node loose("loose");
    EXPECT_FALSE(DoScale(&loose, 2.f, 1.f).IsActive());
    EXPECT_EQ(loose.localScale, (Vec2{1.f, 1.f}));
}
