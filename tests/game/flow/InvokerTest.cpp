/*
 * Tests delayed calls that are scheduled by owner and key and run as the engine steps. Requests
 * are queued, from any thread, and take effect in the order made when the Invoker next gets a
 * frame; a call counts down from there and runs once on the thread that steps the engine. Each
 * test schedules, cancels or destroys an owner at a chosen moment, steps a counted number of
 * frames and checks what ran.
 */
#include "flow/Invoker.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/Engine.h"
#include "platform/Log.h"

using namespace pantrova;

namespace {

// Frames of 1/8 s add up exactly, so timers end on the frame the arithmetic says.
constexpr float kFrame = 0.125f;

class InvokerTest : public ::testing::Test {
protected:
    void SetUp() override { owner = engine.SceneRoot().CreateChild("Decoration"); }

    // The counter is captured by reference and must outlive every frame that could still run the
    // action. Owner and key alone identify the call, so two actions with different counters can
    // still replace each other.
    InvokerAction Counting(Object* who, const std::string& key, int& counter) {
        return InvokerAction(who, key, [&counter] { ++counter; });
    }

    Engine engine{7};
    Node* owner = nullptr;
};

TEST_F(InvokerTest, RunsOnceWhenItsTimeIsUp) {
    int runs = 0;
    Invoker::Invoke(Counting(owner, "move", runs), 0.5f);
    // The Invoker's node exists right after the first call, with no frame stepped in between.
    EXPECT_TRUE(engine.PersistentRoot().Find("Temp Instance of Invoker"));
    // Three frames are 0.375 s of the 0.5 s; the fourth completes it exactly.
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(runs, 0);
    engine.Step(kFrame);
    EXPECT_EQ(runs, 1);
    engine.StepFrames(20, kFrame);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Invoker::Instance()->CallCount(), 0u);
}

TEST_F(InvokerTest, ScheduledTwiceBeforeAFrameIsMergedAndTheSecondTimerWins) {
    int first = 0, second = 0;
    Invoker::Invoke(Counting(owner, "move", first), 1.f);
    Invoker::Invoke(Counting(owner, "move", second), 0.25f);
    engine.Step(kFrame);
    EXPECT_EQ(Invoker::Instance()->CallCount(), 1u);
    engine.Step(kFrame);
    EXPECT_EQ(second, 1);
    // Another 2.5 s go well past the first request's 1 s, which shows that it was replaced and not
    // just overtaken.
    engine.StepFrames(20, kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(InvokerTest, SchedulingAgainRestartsTheCountdown) {
    int runs = 0;
    Invoker::Invoke(Counting(owner, "move", runs), 0.5f);
    engine.StepFrames(2, kFrame);
    Invoker::Invoke(Counting(owner, "move", runs), 0.5f);
    // Five frames have passed, and the original countdown would have ended on the fourth. The new
    // one started after the second and ends on the sixth.
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(runs, 0);
    engine.Step(kFrame);
    EXPECT_EQ(runs, 1);
}

TEST_F(InvokerTest, OwnerAndKeyMakeTheIdentity) {
    Node* other = engine.SceneRoot().CreateChild("Rabbit");
    int a = 0, b = 0, c = 0;
    Invoker::Invoke(Counting(owner, "move", a), 0.25f);
    Invoker::Invoke(Counting(other, "move", b), 0.25f);
    Invoker::Invoke(Counting(owner, "hop", c), 0.25f);
    engine.StepFrames(2, kFrame);
    // Each pair differs in owner or key, so nothing is merged and all three calls run.
    EXPECT_EQ(a + b + c, 3);
}

TEST_F(InvokerTest, DueTogetherRunInTheOrderScheduled) {
    std::vector<std::string> order;
    // Each key is captured by value because the loop variable changes, and the distinct keys keep
    // the three calls from merging.
    for (const char* key : {"first", "second", "third"})
        Invoker::Invoke(InvokerAction(owner, key, [&order, key] { order.push_back(key); }), 0.25f);
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(InvokerTest, CancelAccordingToRequestOrder) {
    struct Case {
        const char* name;
        bool cancelFirst;  // cancel, then invoke, in the same frame
        int framesBeforeCancel;
        int expectedRuns;
    };
    const Case cases[] = {
        {"invoke then cancel before any frame", false, 0, 0},
        {"cancel while counting down", false, 1, 0},
        {"cancel then invoke again keeps the new call", true, 1, 1},
    };
    for (const auto& c : cases) {
        int runs = 0;
        InvokerAction action = Counting(owner, c.name, runs);
        Invoker::Invoke(action, 0.5f);
        engine.StepFrames(c.framesBeforeCancel, kFrame);
        Invoker::CancelInvoke(action);
        // The cancel removes only what was requested before it. A cancel that was applied after
        // this request, in the same frame, would delete the new call as well.
        if (c.cancelFirst) Invoker::Invoke(action, 0.5f);
        engine.StepFrames(12, kFrame);
        EXPECT_EQ(runs, c.expectedRuns) << c.name;
    }
}

TEST_F(InvokerTest, DestroyedOwnerIsDroppedWithoutRunning) {
    struct Case {
        const char* name;
        bool finishDestroy;  // let the frame's fixed point free the node first
    };
    for (const Case& c : {Case{"destroy pending", false}, Case{"destroyed and freed", true}}) {
        Node* doomed = engine.SceneRoot().CreateChild("Doomed");
        int runs = 0;
        Invoker::Invoke(Counting(doomed, "move", runs), 0.25f);
        // One frame moves the request out of the queue, so the owner disappears while the call is
        // already counting down.
        engine.Step(kFrame);
        doomed->Destroy();
        // Frees the node before the Invoker's next frame, which must then recognise a dead owner
        // without touching it. In the other case the node still exists but is marked for
        // destruction.
        if (c.finishDestroy) engine.ApplyDeferred();
        engine.StepFrames(4, kFrame);
        EXPECT_EQ(runs, 0) << c.name;
        EXPECT_EQ(Invoker::Instance()->CallCount(), 0u) << c.name;
    }
}

TEST_F(InvokerTest, ComponentOwnerFollowsItsNode) {
    Node* holder = engine.SceneRoot().CreateChild("Holder");
    auto* part = holder->AddComponent<Behaviour>();
    int runs = 0;
    Invoker::Invoke(Counting(part, "move", runs), 0.25f);
    // Only the node is destroyed, never the component directly, and the request is still queued
    // because no frame has run.
    holder->Destroy();
    engine.StepFrames(4, kFrame);
    EXPECT_EQ(runs, 0);
}

TEST_F(InvokerTest, ACallMayScheduleItselfAgain) {
    int runs = 0;
    // Declared apart from its assignment because the lambda refers to itself by reference; it must
    // outlive the frames stepped below.
    std::function<void()> again;
    again = [&] {
        ++runs;
        Invoker::Invoke(InvokerAction(owner, "loop", again), 0.25f);
    };
    Invoker::Invoke(InvokerAction(owner, "loop", again), 0.25f);
    // Each round takes two frames, so the runs fall on frames 2, 4 and 6. The request made during
    // a call must survive the removal of the finished one, although both have the same identity.
    engine.StepFrames(6, kFrame);
    EXPECT_EQ(runs, 3);
}

TEST_F(InvokerTest, WithoutOwnerItIsRefusedWithAWarning) {
    Log::ClearRecent();
    int runs = 0;
    // With a delay of 0 the call would run within the three frames if it were accepted.
    Invoker::Invoke(Counting(nullptr, "orphan", runs), 0.f);
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(Log::Contains("\"orphan\" has no owner"));
}

TEST_F(InvokerTest, CallsFromOtherThreadsRunOnTheMainThread) {
    // Creates the instance on this thread, so that the workers find it ready and none of them has
    // to build its node.
    Invoker::Instance();
    constexpr int kThreads = 4, kPerThread = 200;
    std::vector<int> runs(kThreads * kPerThread, 0);
    // Filled without a lock, which works only because the callbacks run on the stepping thread;
    // the ids compared at the end check just that.
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Gives every call its own key, so none merge: thread 2 with i = 7 gets 2 * 200 +
                // 7 = 407.
                int slot = t * kPerThread + i;
                InvokerAction action(owner, "call" + std::to_string(slot), [&, slot] {
                    ++runs[slot];
                    ranOn.push_back(std::this_thread::get_id());
                });
                // Every tenth is scheduled far ahead and cancelled again.
                bool cancelled = i % 10 == 0;
                // 100 s cannot run out in this test, whose 52 frames add up to 6.5 s, so a
                // cancelled call never runs before its cancel arrives.
                Invoker::Invoke(action, cancelled ? 100.f : 0.f);
                if (cancelled) Invoker::CancelInvoke(action);
            }
        });
    // Frames run while the threads queue.
    for (int f = 0; f < 50; ++f) engine.Step(kFrame);
    for (auto& th : threads) th.join();
    // Picks up the requests that were queued after the last of the 50 frames; it must come after
    // the joins.
    engine.StepFrames(2, kFrame);
    // 200 is a multiple of 10, so slot % 10 equals i % 10 and picks out the cancelled calls.
    for (int slot = 0; slot < kThreads * kPerThread; ++slot)
        EXPECT_EQ(runs[slot], slot % 10 == 0 ? 0 : 1) << slot;
    for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
