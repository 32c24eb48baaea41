/*
 * Steps a tween manager by hand, without an engine, and pins down when tweens start, write their
 * value, call back and end. The rig counts an update before running it, so a logged event carries
 * the number of the update that caused it, or 0 before the first. The tests go from timing and
 * callbacks through kills, handles and loops to sequences and paused groups. Several step well
 * past the end to catch a callback that fires again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/tween/TweenManager.h"

using namespace pantrova;

namespace {

// A manager on its own, stepped by hand, with one float to tween and a log of callbacks.
struct Rig {
    TweenManager tweens;
    float value = 0.f;
    std::vector<std::string> events;
    int updates = 0;

    // The getter and setter capture the rig's address, so a rig must stay where it was built while
    // its tweens live. Linear ease keeps expected values plain fractions: half way from 0 to 10 is
    // 5.
    TweenHandle To(float end, float duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(EaseType::Linear);
    }
    // Callbacks that log "<name>:<event>@<update>".
    TweenHandle Logged(TweenHandle h, const std::string& name) {
        return h.OnStart([this, name] { Log(name + ":start"); }).OnComplete([this, name] {
            Log(name + ":complete");
        });
    }
    void Log(const std::string& what) { events.push_back(what + "@" + std::to_string(updates)); }
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ++updates;
            tweens.Update(dt);
        }
    }
    // Steps until `done` or the cap; returns the number of updates taken.
    int StepUntil(const std::function<bool()>& done, float dt, int cap = 1000) {
        int n = 0;
        while (!done() && n < cap) {
            Step(dt);
            ++n;
        }
        return n;
    }
};

}  // namespace

TEST(TweenTiming, CompletesInTheFirstUpdateThatCoversDelayAndDuration) {
    struct Case {
        const char* name;
        float delay;
        float duration;
        float dt;
        int updates;  // the update in which OnComplete fires
    };
    // A tween completes once the summed steps reach delay plus duration: 0.25 s in steps of 0.1
    // needs the third update, and a delay of 0.25 with a duration of 0.5 needs three steps of
    // 0.25. A zero duration still waits for an update.
    const Case cases[] = {
        {"sixty frames make a second", 0.f, 1.f, 1.f / 60.f, 60},
        {"tenths add up despite rounding", 0.f, 0.5f, 0.1f, 5},
        {"a frame past the end", 0.f, 0.25f, 0.1f, 3},
        {"zero duration at the next update", 0.f, 0.f, 1.f / 60.f, 1},
        {"delay then duration", 0.25f, 0.5f, 0.25f, 3},
        {"delay only", 0.3f, 0.f, 0.1f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        int completions = 0;
        int at = -1;
        rig.To(10.f, c.duration).SetDelay(c.delay).OnComplete([&] {
            ++completions;
            at = rig.updates;
        });
        rig.Step(c.dt, c.updates + 10);
        EXPECT_EQ(at, c.updates);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(rig.value, 10.f);  // exactly, not a rounding error away
    }
}

TEST(TweenTiming, ValueFollowsTheEaseAndStartValueIsReadWhenTheTweenStarts) {
    Rig rig;
    // This 2 never becomes the start, because the getter is read only when the delay is over. From
    // 4 to 12 the third update is a quarter of the way, 4 + 0.25 * 8 = 6, and the fourth is at
    // three quarters, 10.
    rig.value = 2.f;
    rig.To(12.f, 1.f).SetDelay(0.5f);
    rig.value = 4.f;  // changed before the tween starts: this is the start value
    rig.Step(0.25f, 2);
    EXPECT_EQ(rig.value, 4.f);
    rig.Step(0.25f);
    EXPECT_FLOAT_EQ(rig.value, 6.f);
    rig.Step(0.5f);
    EXPECT_FLOAT_EQ(rig.value, 10.f);
}

TEST(TweenCallbacks, StartThenUpdateThenCompleteEachOnce) {
    Rig rig;
    std::vector<std::string> order;
    rig.To(1.f, 0.3f)
        .SetDelay(0.1f)
        .OnStart([&] { order.push_back("start"); })
        .OnUpdate([&] { order.push_back("update"); })
        .OnComplete([&] { order.push_back("complete"); });
    // The first update uses up the delay and starts the tween at progress 0, which already counts
    // as an update. Elapsed times of 0, 0.1, 0.2 and 0.3 make the four update calls; the remaining
    // steps must add nothing.
    rig.Step(0.1f, 8);
    // Nothing during the delay; the start update, two in between, the last one.
    EXPECT_EQ(order, (std::vector<std::string>{"start", "update", "update", "update", "update", "complete"}));
}

TEST(TweenCallbacks, TweenMadeInACallbackStartsAtTheNextUpdate) {
    Rig rig;
    int secondStartedAt = -1, secondDoneAt = -1;
    // The first tween ends in update 1. What its callback creates does not run in that same pass,
    // so even a call with no delay waits for update 2.
    rig.To(1.f, 0.1f).OnComplete([&] {
        rig.tweens.DelayedCall(0.f, [&] { secondDoneAt = rig.updates; });
        rig.To(2.f, 0.2f).OnStart([&] { secondStartedAt = rig.updates; });
    });
    rig.Step(0.1f, 5);
    EXPECT_EQ(secondDoneAt, 2);
    EXPECT_EQ(secondStartedAt, 2);
    // It counts the time of the update it starts in, so 0.2 s ends two updates after the first.
    EXPECT_EQ(rig.value, 2.f);
}

TEST(TweenKill, FromItsOwnCallbacksNeverCrashesOrFiresTwice) {
    struct Case {
        const char* name;
        const char* where;  // "start", "update", "complete"
        bool complete;
        float expected;  // value afterwards
        int completions;
    };
    // A step of 0.5 takes the one-second tween to 5. A plain kill leaves the value where it
    // stands, which is still 0 in the start callback because nothing has been written yet. A
    // completing kill goes to 10 and fires the completion once. Killing a tween that is already
    // completing changes nothing.
    const Case cases[] = {
        {"kill in start", "start", false, 0.f, 0},        {"kill in update", "update", false, 5.f, 0},
        {"complete in start", "start", true, 10.f, 1},    {"complete in update", "update", true, 10.f, 1},
        {"kill in complete", "complete", false, 10.f, 1}, {"complete in complete", "complete", true, 10.f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        int completions = 0, updates = 0;
        TweenHandle h = rig.To(10.f, 1.f);
        auto killer = [&h, &c](const char* where) {
            if (std::string(where) == c.where) h.Kill(c.complete);
        };
        h.OnStart([&] { killer("start"); })
            .OnUpdate([&] {
                // The first update already takes the tween half way.
                if (++updates == 1) killer("update");
            })
            .OnComplete([&] {
                ++completions;
                killer("complete");
            });
        rig.Step(0.5f, 4);
        EXPECT_FLOAT_EQ(rig.value, c.expected);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(rig.tweens.ActiveCount(), 0u);
    }
}

TEST(TweenKill, CompletingAnUnstartedTweenRunsItsWholeLife) {
    Rig rig;
    TweenHandle h = rig.Logged(rig.To(10.f, 1.f).SetDelay(5.f), "a");
    // The five seconds of delay are skipped, but the start callback still comes before the
    // completion. No update has run, so both events carry 0.
    h.Kill(true);
    EXPECT_EQ(rig.value, 10.f);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"a:start@0", "a:complete@0"}));
    rig.Step(1.f, 3);
    EXPECT_EQ(rig.events.size(), 2u);
}

TEST(TweenKill, ClearFromACallbackIsSafe) {
    Rig rig;
    int later = 0;
    rig.To(1.f, 0.1f).OnComplete([&] { rig.tweens.Clear(); });
    rig.To(2.f, 1.f).OnUpdate([&] { ++later; });
    rig.Step(0.1f, 3);
    EXPECT_EQ(rig.tweens.ActiveCount(), 0u);
    EXPECT_EQ(later, 0);  // killed before its turn in the same update
}

TEST(TweenHandle, IsSafeAfterTheTweenAndTheManagerAreGone) {
    TweenHandle h;
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);  // an empty handle does nothing
    {
        auto manager = std::make_unique<TweenManager>();
        float v = 0.f;
        h = manager->To([&] { return v; }, [&](float x) { v = x; }, 1.f, 0.1f);
        EXPECT_TRUE(h.IsActive());
        EXPECT_TRUE(h.IsPlaying());
        h.Pause();
        EXPECT_TRUE(h.IsActive());
        EXPECT_FALSE(h.IsPlaying());
        // A full second is ten times the duration, so an unchanged 0 shows that the pause holds.
        manager->Update(1.f);
        EXPECT_EQ(v, 0.f);  // paused
        h.Play();
        manager->Update(1.f);
        EXPECT_EQ(v, 1.f);
        EXPECT_FALSE(h.IsActive());
        manager->Update(1.f);  // the record is gone now; the handle must not reach it
        // Setters on a dead handle do nothing but still return a handle, so chains keep working.
        // The completion given here must not run.
        h.SetEase(EaseType::OutBack).OnComplete([] { FAIL(); }).Kill(true);
        // This tween is still running when the manager goes. The completing kill after the scope
        // must not reach its getter or setter, because the float they capture is gone too.
        h = manager->To([&] { return v; }, [&](float x) { v = x; }, 2.f, 1.f);
    }
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);
    h.SetDelay(1.f);
}

TEST(TweenLoops, RestartAndYoyo) {
    struct Case {
        LoopType type;
        int loops;
        float at;        // time to sample
        float expected;  // value then
    };
    // One pass lasts 0.5 s, and the loop count is the total number of passes. Yoyo with two passes
    // is half way back at 0.75 s, giving 5, and ends at 0; with three it ends on 10.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25f, 5.f}, {LoopType::Restart, 3, 1.5f, 10.f},
        {LoopType::Yoyo, 2, 0.75f, 5.f},    {LoopType::Yoyo, 2, 1.f, 0.f},
        {LoopType::Yoyo, 3, 1.5f, 10.f},    {LoopType::Yoyo, 3, 1.25f, 5.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart") + " at " +
                     std::to_string(c.at));
        Rig rig;
        int completions = 0;
        rig.To(10.f, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        // Adding 0.5 before the cast rounds to the nearest whole step, so 1.25 / 0.25 gives 5 even
        // if the division comes out slightly low.
        rig.Step(0.25f, static_cast<int>(c.at / 0.25f + 0.5f));
        EXPECT_FLOAT_EQ(rig.value, c.expected);
        rig.Step(0.25f, 10);
        EXPECT_EQ(completions, 1);
    }
}

TEST(TweenLoops, EndlessLoopCompletedByKillStopsOnTheEndValue) {
    Rig rig;
    int completions = 0;
    TweenHandle h = rig.To(10.f, 0.5f).SetLoops(-1).OnComplete([&] { ++completions; });
    // After 1.2 s the tween is in its third pass and still active. The completing kill must land
    // on 10, not on the value it has in mid pass.
    rig.Step(0.1f, 12);
    EXPECT_TRUE(h.IsActive());
    h.Kill(true);
    EXPECT_EQ(rig.value, 10.f);
    EXPECT_EQ(completions, 1);
}

TEST(TweenSequence, PlaysChildrenInOrderWithJoinInParallel) {
    Rig rig;
    float other = 0.f;
    TweenHandle seq = rig.tweens.Sequence();
    // Join places c beside b, so both start at 0.5, in the same update in which a ends. The
    // interval begins when b ends at 1.0, which puts the callback at 1.25, the fifth step of 0.25.
    seq.Append(rig.Logged(rig.To(10.f, 0.5f), "a"))
        .Append(rig.Logged(rig.To(20.f, 0.5f), "b"))
        .Join(rig.Logged(rig.tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.f, 0.25f), "c"))
        .AppendInterval(0.25f)
        .AppendCallback([&] { rig.Log("callback"); });
    rig.Logged(seq, "seq");
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    rig.Step(0.25f, 8);
    EXPECT_EQ(rig.events,
              (std::vector<std::string>{"seq:start@1", "a:start@1", "a:complete@2", "b:start@2", "c:start@2",
                                        "c:complete@3", "b:complete@4", "callback@5", "seq:complete@5"}));
    EXPECT_EQ(rig.value, 20.f);
    EXPECT_EQ(other, 1.f);
}

TEST(TweenSequence, OneLongFrameStillPlaysChildrenInOrder) {
    Rig rig;
    TweenHandle seq = rig.tweens.Sequence();
    std::vector<float> startValues;
    // The single step of 0.75 covers the first child and half of the second, so the second reads
    // 10 as its start and reaches 10 + 0.5 * 10 = 15.
    seq.Append(rig.To(10.f, 0.5f)).Append(rig.To(20.f, 0.5f).OnStart([&] {
        startValues.push_back(rig.value);
    }));
    rig.Step(0.75f);
    // The second child starts where the first one ended, in the same update.
    ASSERT_EQ(startValues.size(), 1u);
    EXPECT_EQ(startValues[0], 10.f);
    EXPECT_FLOAT_EQ(rig.value, 15.f);
}

TEST(TweenSequence, InsertPlacesAtAnAbsoluteTime) {
    Rig rig;
    TweenHandle seq = rig.tweens.Sequence();
    // Inserting at 2.0 leaves a gap after the first child and stretches the sequence to 2.5. The
    // callback is added last but fires before the late tween, because time decides and not the
    // order of the calls.
    seq.Append(rig.To(10.f, 1.f)).Insert(2.f, rig.Logged(rig.To(0.f, 0.5f), "late"));
    seq.InsertCallback(0.5f, [&] { rig.Log("half"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    rig.Step(0.5f, 6);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"half@1", "late:start@4", "late:complete@5"}));
}

TEST(TweenSequence, RestartLoopsReplayChildrenAndCompleteOnce) {
    Rig rig;
    int loops = 0, done = 0;
    TweenHandle seq = rig.tweens.Sequence();
    seq.Append(rig.To(10.f, 0.5f)).AppendCallback([&] { ++loops; }).SetLoops(3).OnComplete([&] { ++done; });
    // After 0.75 s the second pass is half done. The child runs from 0 to 10 again; had it read 10
    // as a new start value, it would not be at 5 here.
    rig.Step(0.25f, 3);
    EXPECT_FLOAT_EQ(rig.value, 5.f);  // back at the start of the second loop, half way
    rig.Step(0.25f, 10);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rig.value, 10.f);
}

TEST(TweenSequence, KillingATargetStopsItsChildAndTheRestGoesOn) {
    // Only the addresses of a and b matter: they are the keys by which tweens are killed or looked
    // up.
    int a = 0, b = 0;
    Rig rig;
    float other = 0.f;
    TweenHandle seq = rig.tweens.Sequence();
    TweenHandle first = rig.To(10.f, 1.f).SetTarget(&a);
    seq.Join(first).Join(
        rig.tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f).SetTarget(&b));
    bool seqDone = false;
    seq.OnComplete([&] { seqDone = true; });
    rig.Step(0.5f);
    rig.tweens.KillTarget(&a);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(rig.tweens.IsTweening(&b));
    EXPECT_FALSE(rig.tweens.IsTweening(&a));
    rig.Step(0.5f, 2);
    EXPECT_FLOAT_EQ(rig.value, 5.f);  // stopped where it was
    EXPECT_EQ(other, 1.f);
    EXPECT_TRUE(seqDone);

    // The sequence's own target takes the whole sequence down, with no completion.
    seqDone = false;
    // The child has no target of its own here, so it can only be stopped through its sequence.
    TweenHandle whole = rig.tweens.Sequence().Append(rig.To(0.f, 1.f)).SetTarget(&b);
    whole.OnComplete([&] { seqDone = true; });
    rig.Step(0.5f);
    rig.tweens.KillTarget(&b);
    rig.Step(0.5f, 3);
    EXPECT_FALSE(whole.IsActive());
    EXPECT_FALSE(seqDone);
    EXPECT_EQ(rig.tweens.ActiveCount(), 0u);
}

TEST(TweenSequence, KillingTheSequenceFromAChildCallback) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "kill");
        Rig rig;
        TweenHandle seq = rig.tweens.Sequence();
        // The callback sits at 0.5 and runs in update 2. A completing kill plays b from start to
        // end inside that same update and then completes the sequence; a plain kill leaves b
        // unstarted and the value at 10.
        seq.Append(rig.Logged(rig.To(10.f, 0.5f), "a"))
            .AppendCallback([&] { seq.Kill(complete); })
            .Append(rig.Logged(rig.To(20.f, 0.5f), "b"));
        rig.Logged(seq, "seq");
        rig.Step(0.25f, 6);
        if (complete) {
            EXPECT_EQ(rig.events, (std::vector<std::string>{"seq:start@1", "a:start@1", "a:complete@2",
                                                            "b:start@2", "b:complete@2", "seq:complete@2"}));
            EXPECT_EQ(rig.value, 20.f);
        } else {
            EXPECT_EQ(rig.events, (std::vector<std::string>{"seq:start@1", "a:start@1", "a:complete@2"}));
            EXPECT_EQ(rig.value, 10.f);
        }
        EXPECT_EQ(rig.tweens.ActiveCount(), 0u);
    }
}

TEST(TweenSequence, RefusesTweensThatHaveStartedOrBelongElsewhere) {
    Rig rig;
    TweenHandle running = rig.To(10.f, 1.f);
    rig.Step(0.25f);
    Log::ClearRecent();
    TweenHandle seq = rig.tweens.Sequence();
    seq.Append(running);
    EXPECT_TRUE(Log::Contains("cannot join a sequence"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.f);
    TweenHandle child = rig.To(0.f, 1.f);
    seq.Append(child);
    Log::ClearRecent();
    rig.tweens.Sequence().Append(child);
    EXPECT_TRUE(Log::Contains("cannot join a sequence"));
    // The duration stays at the 1.0 that child gave it, which shows that the sequence was not
    // added to itself.
    seq.Append(seq);  // itself
    EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
    // The refused tween kept playing on its own.
    rig.Step(0.25f);
    EXPECT_TRUE(running.IsActive());
    EXPECT_TRUE(child.IsActive());
}

TEST(TweenSequence, ParallelGroupLastsAsLongAsItsLongestMember) {
    Rig rig;
    float other = 0.f;
    bool done = false;
    TweenHandle group = rig.tweens.Parallel(
        {rig.To(10.f, 0.5f), rig.tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f)
                                 .SetEase(EaseType::Linear)});
    group.OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(group.Duration(), 1.f);
    rig.Step(0.5f);
    EXPECT_EQ(rig.value, 10.f);
    EXPECT_FLOAT_EQ(other, 0.5f);
    EXPECT_FALSE(done);
    rig.Step(0.5f);
    EXPECT_TRUE(done);
}

TEST(TweenSequence, ARefusedCallbackDoesNotFireOnItsOwn) {
    Rig rig;
    int calls = 0;
    TweenHandle seq = rig.tweens.Sequence().Append(rig.To(1.f, 1.f));
    // One update is enough to start the sequence, which then takes no more callbacks. A refused
    // one must be dropped, not left to play alone; the two seconds below pass the times at which
    // either could fire.
    rig.Step(0.1f);
    seq.AppendCallback([&] { ++calls; }).InsertCallback(0.5f, [&] { ++calls; });
    rig.Step(0.5f, 4);
    EXPECT_EQ(calls, 0);
}

TEST(TweenGroups, APausedGroupHoldsItsTweensWhereTheyAreAndOthersPlayOn) {
    Rig rig;
    const int group = 0;  // any address names a group
    float free = 0.f, inSequence = 0.f;
    int freeDone = -1, heldDone = -1, sequenceDone = -1;
    rig.tweens.To([&] { return free; }, [&](float v) { free = v; }, 10.f, 1.f)
        .SetEase(EaseType::Linear)
        .OnComplete([&] { freeDone = rig.updates; });
    TweenHandle held = rig.To(10.f, 1.f).SetGroup(&group).OnComplete([&] { heldDone = rig.updates; });
    // Only the sequence joins the group. Its child has no group of its own and is held through the
    // sequence.
    TweenHandle sequence = rig.tweens.Sequence().SetGroup(&group);
    sequence
        .Append(rig.tweens.To([&] { return inSequence; }, [&](float v) { inSequence = v; }, 10.f, 0.5f)
                    .SetEase(EaseType::Linear))
        .AppendInterval(0.5f)
        .OnComplete([&] { sequenceDone = rig.updates; });

    // Three updates bring the held tween to 3. The four paused ones move only the free tween, to
    // 7, and the first one after resuming takes the held tween to 4.
    rig.Step(0.1f, 3);
    rig.tweens.PauseGroup(&group, true);
    float value = rig.value, sequenceValue = inSequence;
    rig.Step(0.1f, 4);
    EXPECT_EQ(rig.value, value);
    EXPECT_EQ(inSequence, sequenceValue);
    EXPECT_FLOAT_EQ(free, 7.f) << "a tween outside the group plays on";
    EXPECT_TRUE(held.IsActive());
    EXPECT_FALSE(held.IsPlaying());
    EXPECT_FALSE(sequence.IsPlaying());

    rig.tweens.PauseGroup(&group, false);
    EXPECT_TRUE(held.IsPlaying());
    rig.Step(0.1f);
    EXPECT_FLOAT_EQ(rig.value, 4.f) << "it goes on from where it stopped";
    rig.Step(0.1f, 20);
    EXPECT_EQ(freeDone, 10);
    EXPECT_EQ(heldDone, 14) << "late by the four held updates, no more";
    EXPECT_EQ(sequenceDone, 14);
}

TEST(TweenGroups, ATweenMadeInAPausedGroupHoldsItsDelayToo) {
    Rig rig;
    const int group = 0;
    // The pause applies to the group even before a tween belongs to it. Five held updates use up
    // none of the delay, so update 6 covers the 0.1 s delay and update 8 ends the 0.2 s duration.
    rig.tweens.PauseGroup(&group, true);
    rig.Logged(rig.To(1.f, 0.2f).SetDelay(0.1f).SetGroup(&group), "late");
    rig.Step(0.1f, 5);
    EXPECT_TRUE(rig.events.empty());
    rig.tweens.PauseGroup(&group, false);
    rig.Step(0.1f, 5);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"late:start@6", "late:complete@8"}));
    EXPECT_EQ(rig.value, 1.f);
}
