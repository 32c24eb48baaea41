/*
 * Steps an Engine by hand to check on which frame each part of a coroutine runs and that the
 * coroutine ends with its node. Recorder's Script passes through each kind of wait in turn and
 * logs a label with the frame number whenever it resumes, so a test can compare the whole list at
 * once. The last test covers how the engine limits the time of a frame.
 */
#include <gtest/gtest.h>

#include "platform/Behaviour.h"
#include "platform/Engine.h"

using namespace pantrova;

namespace {

struct Recorder : Behaviour {
    std::vector<std::pair<std::string, uint64_t>> steps;
    bool flag = false;

    uint64_t Frame() const { return Engine::Get().Time().frameCount; }

    Routine Child() {
        steps.emplace_back("child-start", Frame());
        co_await NextFrame();
        steps.emplace_back("child-end", Frame());
    }

    // Runs up to its first wait inside StartRoutine, which is why "start" carries frame 0, before
    // any step.
    Routine Script() {
        steps.emplace_back("start", Frame());
        for (int i = 0; i < 3; ++i) co_await NextFrame();
        steps.emplace_back("after-3-frames", Frame());
        co_await WaitSeconds(0.5f);
        steps.emplace_back("after-half-second", Frame());
        co_await WaitUntil([this] { return flag; });
        steps.emplace_back("after-flag", Frame());
        // The child begins at once, in frame 13, and when it ends in frame 14 the parent goes on
        // in that same frame.
        co_await Child();
        steps.emplace_back("after-child", Frame());
        // Resumes later in the current frame, not in the next one, so the last label is still 14.
        co_await EndOfFrame();
        steps.emplace_back("end-of-frame", Frame());
    }
};

}  // namespace

TEST(Routine, StepsHappenOnTheExpectedFrames) {
    Engine engine(1);
    auto* rec = engine.SceneRoot().CreateChild("r")->AddComponent<Recorder>();
    rec->StartRoutine(rec->Script());
    // 0.1 s frames: the half-second wait that starts in frame 3 ends in frame 8.
    engine.StepFrames(12, 0.1f);
    rec->flag = true;  // seen in frame 13
    engine.StepFrames(3, 0.1f);

    using Steps = std::vector<std::pair<std::string, uint64_t>>;
    EXPECT_EQ(rec->steps, (Steps{{"start", 0},
                                 {"after-3-frames", 3},
                                 {"after-half-second", 8},
                                 {"after-flag", 13},
                                 {"child-start", 13},
                                 {"child-end", 14},
                                 {"after-child", 14},
                                 {"end-of-frame", 14}}));
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST(Routine, StopsWhenItsNodeIsDeactivatedOrDestroyed) {
    Engine engine(1);
    Node* node = engine.SceneRoot().CreateChild("r");
    auto* rec = node->AddComponent<Recorder>();
    rec->StartRoutine(rec->Script());
    engine.StepFrames(1, 0.1f);
    // Deactivation drops the routine at once, without waiting for a frame. Only "start" was
    // logged, so the count stays at 1 through ten more frames.
    node->SetActive(false);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    engine.StepFrames(10, 0.1f);
    EXPECT_EQ(rec->steps.size(), 1u);

    node->SetActive(true);
    // A count of 1 after this also shows that reactivating the node did not revive the old
    // routine.
    rec->StartRoutine(rec->Script());
    EXPECT_EQ(engine.RunningRoutineCount(), 1u);
    node->Destroy();
    engine.StepFrames(1, 0.1f);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    EXPECT_EQ(engine.SceneRoot().ChildCount(), 0u);
}

TEST(Engine, FrameTimeIsClampedAndTheFirstFrameBackFromBackgroundIsFree) {
    Engine engine(1);
    engine.Step(3.f);
    EXPECT_FLOAT_EQ(engine.Time().deltaTime, Engine::kMaxFrameSeconds);
    engine.SetBackground(true);
    engine.SetBackground(false);
    // The long gap counts as 0 here, not as the cap, and the normal step after it shows that the
    // exemption lasts for one frame.
    engine.Step(40.f);
    EXPECT_FLOAT_EQ(engine.Time().deltaTime, 0.f);
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(engine.Time().deltaTime, 0.1f);
}
