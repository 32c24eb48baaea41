/*
 * Runs coroutine scripts, real frame times and input events through an Engine and compares the
 * outcome with exact step numbers. A component logs each stage of its script with the frame count
 * of that moment, so one list comparison checks order and timing together. The engine tests count
 * fixed steps, drawings and observed events instead. Time is advanced by explicit StepFrames and
 * Step calls, the first in whole steps, the second in real seconds that the engine turns into
 * steps.
 */
#include <gtest/gtest.h>

#include "platform/Behaviour.h"
#include "platform/Engine.h"

using namespace pantrova;

namespace {

// The coroutine bodies use this object after StartRoutine has returned, so the component must live
// as long as its routines run.
struct Recorder : Behaviour {
    std::vector<std::pair<std::string, uint64_t>> steps;
    bool flag = false;

    uint64_t Frame() const { return Engine::Get().Time().frameCount; }

    Routine Child() {
        steps.emplace_back("child-start", Frame());
        co_await NextFrame();
        steps.emplace_back("child-end", Frame());
    }

    // One wait of each kind in a row: the gap between two neighbouring entries is the cost of the
    // single wait between them.
    Routine Script() {
        steps.emplace_back("start", Frame());
        for (int i = 0; i < 3; ++i) co_await NextFrame();
        steps.emplace_back("after-3-frames", Frame());
        co_await WaitSeconds(0.5f);
        steps.emplace_back("after-half-second", Frame());
        co_await WaitUntil([this] { return flag; });
        steps.emplace_back("after-flag", Frame());
        // Entering and leaving a child costs no frame: it starts in 41 like the entry before it,
        // and its end and the parent's next entry share 42.
        co_await Child();
        steps.emplace_back("after-child", Frame());
        co_await EndOfFrame();
        steps.emplace_back("end-of-frame", Frame());
    }
};

}  // namespace

TEST(Routine, StepsHappenOnTheExpectedFrames) {
    Engine engine(1);
    auto* rec = engine.SceneRoot().CreateChild("r")->AddComponent<Recorder>();
    // The first entry is expected at frame 0, so the script has to run up to its first wait before
    // step 1 is counted.
    rec->StartRoutine(rec->Script());
    // Steps of 1/60 s: the half-second wait that starts in step 3 ends in step 33.
    engine.StepFrames(40);
    rec->flag = true;  // seen in step 41
    engine.StepFrames(3);

    using Steps = std::vector<std::pair<std::string, uint64_t>>;
    EXPECT_EQ(rec->steps, (Steps{{"start", 0},
                                 {"after-3-frames", 3},
                                 {"after-half-second", 33},
                                 {"after-flag", 41},
                                 {"child-start", 41},
                                 {"child-end", 42},
                                 {"after-child", 42},
                                 {"end-of-frame", 42}}));
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST(Routine, StopsWhenItsNodeIsDeactivatedOrDestroyed) {
    Engine engine(1);
    Node* node = engine.SceneRoot().CreateChild("r");
    auto* rec = node->AddComponent<Recorder>();
    rec->StartRoutine(rec->Script());
    engine.StepFrames(1);
    node->SetActive(false);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    // Ten steps would carry a live script past its three-frame wait, so a log still at one entry
    // shows it no longer runs.
    engine.StepFrames(10);
    EXPECT_EQ(rec->steps.size(), 1u);

    node->SetActive(true);
    rec->StartRoutine(rec->Script());
    // A count of 1 also shows that reactivating the node did not bring the old routine back.
    EXPECT_EQ(engine.RunningRoutineCount(), 1u);
    node->Destroy();
    engine.StepFrames(1, 0.1f);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    EXPECT_EQ(engine.SceneRoot().ChildCount(), 0u);
}

TEST(Engine, RealTimeBuysFixedStepsClampedAndNoneForTheFirstFrameBack) {
    struct Case {
        // Real seconds per frame, fed in order. Four frames of 0.01 s make 0.04 s, or 2.4 steps:
        // two run and the rest waits.
        std::vector<float> frames;
        uint64_t steps;
    };
    // Any display rate runs the same 1/60 s steps; left-over time carries to the next frame.
    for (const Case& c : {Case{{3.f}, 15},                           // clamped to a quarter second
                          Case{{1.f / 60.f}, 1},                     // 60 Hz
                          Case{{1.f / 120.f, 1.f / 120.f}, 1},       // 120 Hz: every other frame
                          Case{{0.05f, 0.05f, 0.05f}, 9},            // the bot's frames
                          Case{{0.01f, 0.01f, 0.01f, 0.01f}, 2}}) {  // 40 ms in all
        // A new engine for each case keeps left-over time from leaking into the next.
        Engine engine(1);
        uint64_t drawn = 0;
        engine.SetRenderer([&drawn](Engine&) { ++drawn; });
        for (float f : c.frames) engine.Step(f);
        EXPECT_EQ(engine.Time().frameCount, c.steps);
        EXPECT_EQ(drawn, c.frames.size());  // one drawing per real frame, stepped or not
        EXPECT_FLOAT_EQ(engine.Time().deltaTime, c.steps ? Engine::kStepSeconds : 0.f);
    }
    Engine engine(1);
    engine.Step(0.1f);
    engine.SetBackground(true);
    engine.SetBackground(false);
    // The first frame after the background buys nothing, so the count stays at the 6 steps of the
    // earlier 0.1 s; the next 0.1 s brings it to 12.
    engine.Step(40.f);
    EXPECT_EQ(engine.Time().frameCount, 6u);
    engine.Step(0.1f);
    EXPECT_EQ(engine.Time().frameCount, 12u);
}

TEST(Engine, QueuedInputReachesTheRulesAtTheNextStepAndIsObserved) {
    Engine engine(1);
    std::vector<std::pair<int, uint64_t>> seen;
    engine.SetInputObserver(
        [&seen](const InputEvent& e, uint64_t step) { seen.emplace_back(int(e.kind), step); });
    bool backTaken = false;
    engine.SetBackHandler([&backTaken] { return backTaken = true; });
    engine.StepFrames(2);
    InputEvent back;
    back.kind = InputEvent::Kind::Back;
    engine.QueueInput(back);
    EXPECT_FALSE(backTaken);  // not before the rules step
    engine.SetFocus(false);   // takes effect at once, told as of the next step
    EXPECT_TRUE(engine.InBackground());
    engine.StepFrames(1);
    EXPECT_TRUE(backTaken);
    using Seen = std::vector<std::pair<int, uint64_t>>;
    // Back was queued before the focus change, yet focus is expected first. Both carry step 3, the
    // one after the two already run.
    EXPECT_EQ(seen, (Seen{{int(InputEvent::Kind::Focus), 3}, {int(InputEvent::Kind::Back), 3}}));

    // A phone's back key nobody takes asks the application to close.
    engine.SetBackHandler([] { return false; });
    back.flag = true;
    engine.QueueInput(back);
    engine.StepFrames(1);
    EXPECT_TRUE(engine.QuitRequested());
}
