/*
 * Steps tweens through time: Update moves each top-level tween's clock, and Advance, Step and
 * StepSequence turn that clock into eased writes and callbacks, down through nested children. The
 * builders fill a record and pass it to Add, which takes ownership and hands out an id. Callbacks
 * may make, kill or complete tweens in mid-step, so while busy_ is above zero new records wait in
 * pending_ and dead ones are only flagged. Compact frees them once the outermost call is done, and
 * index_ and targets_ have to follow each record until then.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace pantrova {
namespace {

// Slack so that 60 frames of 1/60 s finish a one-second tween despite rounding.
constexpr double kEpsilon = 1e-5;

// Shared by every manager, so two tweens do not get the same id; 0 is left to the empty handle.
uint64_t gNextTweenId = 1;

// The callback may replace itself (or its tween's other callbacks) while it runs, so it runs
// from a local; a replacement set meanwhile wins over the original.
void Fire(std::function<void()>& slot) {
    if (!slot) return;
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    fn();
    // Put back because it may have to fire again: onUpdate on the next step, the others when a
    // looping sequence rewinds.
    if (!slot) slot = std::move(fn);
}

float SafeDuration(float seconds) {
    // NaN fails the comparison too and becomes 0.
    return seconds > 0.f ? seconds : 0.f;
}

// A kill or a request to complete anywhere up the chain stops this tween's own work.
bool Halted(const Tween& t) {
    for (const Tween* p = &t; p; p = p->parent)
        if (p->killed || p->completeOnReturn) return true;
    return false;
}

}  // namespace

TweenManager::TweenManager() : alive_(std::make_shared<char>(0)) {}

TweenManager::~TweenManager() {
    // Handles stop resolving before anything is destroyed, so one captured by a callback cannot
    // reach this manager while its lists are going away.
    alive_.reset();
    index_.clear();
    targets_.clear();
    // Never lowered again: a tween added by a destructor below goes to pending_, not into the
    // vector being cleared.
    ++busy_;
    tweens_.clear();
    pending_.clear();
}

uint64_t TweenManager::CurrentFrame() const {
    // The engine's frame number tells a tween made before this frame's update from one made
    // after the last frame ended; a manager on its own counts its updates instead.
    if (Engine* engine = Engine::TryGet(); engine && &engine->Tweens() == this)
        return engine->Time().frameCount;
    return ownFrame_;
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween, float duration) {
    tween->id = gNextTweenId++;
    tween->duration = SafeDuration(duration);
    tween->createdFrame = CurrentFrame();
    uint64_t id = tween->id;
    // Only the unique_ptr moves between lists and sequences, so this pointer stays good until the
    // record is freed.
    index_[id] = tween.get();
    if (busy_)
        pending_.push_back(std::move(tween));
    else
        tweens_.push_back(std::move(tween));
    return TweenHandle(this, alive_, id);
}

Tween* TweenManager::Find(uint64_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

// A child whose sequence was killed or has completed counts as stopped, even if its own flags are
// clear.
bool TweenManager::Stopped(const Tween& t) const {
    for (const Tween* p = &t; p; p = p->parent)
        if (p->killed || p->completed) return true;
    return false;
}

void TweenManager::Update(float dt) {
    // Written as a negation so that NaN becomes 0 too; added to a clock, it would stay there.
    if (!(dt > 0.f)) dt = 0.f;
    // Raised before CurrentFrame is read, so a manager on its own sees tweens made since the last
    // update as a frame old and gives them this dt.
    ++ownFrame_;
    uint64_t frame = CurrentFrame();
    // A depth, not a flag, since Advance nests for children and for completions asked from
    // callbacks.
    ++busy_;
    // Tweens made during this loop go to pending_, so the list does not move under us.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        // A slot is empty when a callback has just moved its tween into a sequence.
        if (!t || t->killed || t->completed || t->paused || GroupPaused(t->group)) continue;
        // A tween made earlier in this same frame is stepped at clock 0, which without a delay
        // fires onStart and writes its first value.
        if (t->createdFrame < frame) t->clock += dt;
        Advance(*t, t->clock);
    }
    --busy_;
    if (!busy_) Compact();
}

void TweenManager::Advance(Tween& t, double time) {
    if (t.advancing || t.killed || t.completed) return;
    t.advancing = true;
    ++busy_;
    Step(t, time);
    // Cleared before the block below, since Finish goes through Advance again and would be turned
    // away.
    t.advancing = false;
    if (t.completeOnReturn) {
        // Asked to complete from one of its own callbacks: finish now that they returned.
        t.completeOnReturn = false;
        if (!t.killed && !t.completed && !Halted(t)) Finish(t);
        t.killed = true;
    }
    --busy_;
}

void TweenManager::Step(Tween& t, double time) {
    // Comes before Capture and every callback, so nothing reaches into an object that is gone. The
    // tween dies without OnComplete.
    if (t.guarded && t.guard.expired()) {
        t.killed = true;
        return;
    }
    // With a delay of 0.5 s, a time of 0.499995 already starts the tween; the clamp on `local`
    // then turns the tiny negative rest into 0.
    if (time + kEpsilon < t.delay) return;
    if (!t.started) {
        t.started = true;
        // Rewind leaves `captured` set, so a later loop of a sequence starts from the same value
        // as the first, not from where that one ended.
        if (!t.captured) {
            t.captured = true;
            t.Capture();
        }
        if (!t.startFired) {
            t.startFired = true;
            Fire(t.onStart);
            if (Halted(t)) return;
        }
    }
    double local = std::max(0.0, time - t.delay);
    bool done = false;
    if (t.IsSequence()) {
        StepSequence(static_cast<TweenSequence&>(t), local, done);
        if (Halted(t)) return;
    } else {
        bool forever = t.loops < 0;
        int loops = std::max(1, t.loops);
        double d = t.duration;
        int loop = 0;
        double fraction = 1.0;
        // Without a length there is nothing to divide by, so even an endless tween ends here after
        // one write.
        if (d <= 0.0) {
            done = true;
            loop = forever ? 0 : loops - 1;
        } else if (!forever && local >= d * loops - kEpsilon) {
            // `fraction` keeps its 1, so the last write is exact: the end value, or the start
            // value for a yoyo with an even number of loops.
            done = true;
            loop = loops - 1;
        } else {
            // With d at 0.5 and local at 0.7, loop is 1 and fraction 0.4; a yoyo runs that loop
            // backwards, so p is 0.6.
            loop = static_cast<int>(std::floor(local / d));
            fraction = std::clamp((local - loop * d) / d, 0.0, 1.0);
        }
        bool backward = t.loopType == LoopType::Yoyo && loop % 2 == 1;
        float p = static_cast<float>(backward ? 1.0 - fraction : fraction);
        t.Apply(Ease(t.ease, p, t.overshoot, t.period), done);
    }
    Fire(t.onUpdate);
    if (Halted(t)) return;
    if (done) {
        // Set before the callback, in which the tween is therefore no longer active and killing it
        // does nothing.
        t.completed = true;
        Fire(t.onComplete);
    }
}

void TweenManager::StepSequence(TweenSequence& s, double local, bool& done) {
    double d = s.length;
    // An empty timeline, or one of callbacks at 0, runs once and ends, whatever its loop count.
    if (d <= 0.0) {
        RunChildren(s, 0.0);
        done = true;
        return;
    }
    bool forever = s.loops < 0;
    int loops = std::max(1, s.loops);
    int target;
    double within;
    if (!forever && local >= d * loops - kEpsilon) {
        // Dividing here would go one loop too far: with d at 1 and two loops, local 2.0 would give
        // loop 2, while the last is 1.
        done = true;
        target = loops - 1;
        within = d;
    } else {
        target = static_cast<int>(std::floor(local / d));
        within = local - target * d;
    }
    // A long frame can pass several loops: with a length of 0.5 and a first step to 1.2, two loops
    // play out in full and the third runs to 0.2.
    while (s.currentLoop < target) {
        // Play out the loop that ended inside this frame before starting over.
        RunChildren(s, d);
        if (Halted(s)) return;
        for (auto& child : s.children) Rewind(*child);
        s.currentLoop++;
    }
    RunChildren(s, within);
}

void TweenManager::RunChildren(TweenSequence& s, double time) {
    for (size_t i = 0; i < s.children.size(); ++i) {
        Tween& child = *s.children[i];
        // Children are sorted by start time, so the first one still ahead ends the pass.
        if (time + kEpsilon < child.startInParent) break;
        if (child.killed || child.completed) continue;
        // The child gets its whole time since its own start, not this frame's share, so one that
        // ended between two frames still gets its last write and OnComplete.
        Advance(child, time - child.startInParent);
        if (Halted(s)) return;
    }
}

// A killed child stays dead in later loops. Nested sequences go back to their first loop together
// with their children.
void TweenManager::Rewind(Tween& t) {
    if (t.killed) return;
    t.started = false;
    t.startFired = false;
    t.completed = false;
    t.currentLoop = 0;
    if (t.IsSequence())
        for (auto& child : static_cast<TweenSequence&>(t).children) Rewind(*child);
}

void TweenManager::Finish(Tween& t) {
    if (t.loops < 0) {
        // Endless: stop at the end of the loop under way.
        int loop = 0;
        if (t.IsSequence()) {
            loop = t.currentLoop;
        } else if (t.duration > 0.f) {
            // At a clock of 1.3 with no delay and a duration of 0.5 this is loop 2, so three loops
            // are kept and the end lies at 1.5. Reading t.clock is enough because Place cuts an
            // endless child to one loop.
            loop = static_cast<int>(std::floor(std::max(0.0, t.clock - t.delay) / t.duration));
        }
        t.loops = loop + 1;
    }
    // One step to the end time also captures the start value and fires onStart if the tween had
    // not begun.
    Advance(t, t.TotalDuration());
}

void TweenManager::KillTween(Tween& t, bool complete) {
    if (Stopped(t)) return;
    if (complete) {
        if (t.advancing) {
            // Advance would refuse to be entered twice, so the request waits for the running step
            // to return; until then Halted cuts short what is left of that step.
            t.completeOnReturn = true;
            return;
        }
        ++busy_;
        Finish(t);
        --busy_;
        // Tweens made by the callbacks join the main list now; left in pending_, they would miss
        // the next Update.
        if (!busy_) {
            for (auto& p : pending_) tweens_.push_back(std::move(p));
            pending_.clear();
        }
    }
    // Children are not marked; Stopped finds this flag by walking up from them.
    t.killed = true;
}

// targets_ holds the number of records per pointer, so a kill or query for an object without
// tweens ends after one lookup. Dead records count until they are released.
void TweenManager::SetTarget(Tween& t, const void* target) {
    if (t.target == target) return;
    if (t.target) {
        auto it = targets_.find(t.target);
        if (it != targets_.end() && --it->second <= 0) targets_.erase(it);
    }
    t.target = target;
    if (target) targets_[target]++;
}

// Update may be walking tweens_ by index, so there the slot is emptied in place; pending_ is not
// walked while callbacks run and can be erased from.
std::unique_ptr<Tween> TweenManager::TakeTopLevel(Tween& t) {
    for (auto& slot : tweens_)
        if (slot.get() == &t) return std::move(slot);  // the empty slot goes at the next compaction
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
        if (it->get() == &t) {
            std::unique_ptr<Tween> out = std::move(*it);
            pending_.erase(it);
            return out;
        }
    return nullptr;
}

bool TweenManager::Place(Tween& sequence, Tween& child, double at, bool join) {
    if (!sequence.IsSequence()) {
        Log::Warning("Tween " + std::to_string(sequence.id) + " is not a sequence; nothing was added to it.");
        return false;
    }
    auto& s = static_cast<TweenSequence&>(sequence);
    // A nested sequence's length is already part of its parent's, and a started one has played
    // some of its timeline.
    if (s.started || s.parent || Stopped(s)) {
        Log::Warning("Sequence " + std::to_string(s.id) +
                     " has started or is inside another sequence; it can no longer change.");
        return false;
    }
    bool ancestor = false;
    // Keeps a sequence from being put into itself, where it would become its own owner.
    for (Tween* p = &s; p; p = p->parent) ancestor |= p == &child;
    if (ancestor || child.started || child.parent || Stopped(child)) {
        Log::Warning("Tween " + std::to_string(child.id) +
                     " cannot join a sequence: it has started, ended, or already belongs to one.");
        return false;
    }
    // An endless tween has a negative total, which cannot extend the sequence's length.
    if (child.loops < 0) {
        Log::Warning("Tween " + std::to_string(child.id) +
                     " loops for ever; inside a sequence it plays once.");
        child.loops = 1;
    }
    // Ownership moves only after the checks above, so a refused tween stays in the list it was in.
    std::unique_ptr<Tween> owned = TakeTopLevel(child);
    if (!owned) return false;
    if (!join) s.lastAppendStart = at;
    owned->parent = &s;
    owned->startInParent = at;
    // An inserted tween may end before others do: with a length of 1.0, a 0.3 s tween placed at
    // 0.2 leaves it at 1.0.
    s.length = std::max(s.length, at + owned->TotalDuration());
    // Equal start times keep the order in which they were added, and the sorting is what lets
    // RunChildren stop early.
    auto pos = std::upper_bound(
        s.children.begin(), s.children.end(), at,
        [](double value, const std::unique_ptr<Tween>& c) { return value < c->startInParent; });
    s.children.insert(pos, std::move(owned));
    return true;
}

// Only sets flags: no end value is written and no callback runs.
void TweenManager::KillTarget(const void* target) {
    if (!target || targets_.find(target) == targets_.end()) return;
    for (auto& t : tweens_)
        if (t) KillTargetIn(*t, target);
    for (auto& t : pending_) KillTargetIn(*t, target);
}

void TweenManager::KillTargetIn(Tween& t, const void* target) {
    if (t.killed || t.completed) return;
    // A match on a sequence takes all its children along, whatever their targets. Without a match
    // only the fitting children die and the sequence plays on.
    if (t.target == target) {
        t.killed = true;
        return;
    }
    if (t.IsSequence())
        for (auto& child : static_cast<TweenSequence&>(t).children) KillTargetIn(*child, target);
}

void TweenManager::Kill(const void* target, bool complete) {
    if (!complete) {
        KillTarget(target);
        return;
    }
    if (!target || targets_.find(target) == targets_.end()) return;
    // Completing runs callbacks, which may make or kill tweens: collect first.
    std::vector<Tween*> found;
    std::function<void(Tween&)> collect = [&](Tween& t) {
        if (t.killed || t.completed) return;
        if (t.target == target) {
            found.push_back(&t);
            return;
        }
        if (t.IsSequence())
            for (auto& child : static_cast<TweenSequence&>(t).children) collect(*child);
    };
    for (auto& t : tweens_)
        if (t) collect(*t);
    for (auto& t : pending_) collect(*t);
    // Held up so that no record is freed while `found` points at it. If one callback kills another
    // tween on the list, KillTween skips that one.
    ++busy_;
    for (Tween* t : found) KillTween(*t, true);
    --busy_;
    if (!busy_) {
        for (auto& p : pending_) tweens_.push_back(std::move(p));
        pending_.clear();
    }
}

// Only the key is stored and no tween is touched, so a tween that joins a paused group later holds
// still as well.
void TweenManager::PauseGroup(const void* group, bool paused) {
    if (!group) return;
    if (paused)
        pausedGroups_.insert(group);
    else
        pausedGroups_.erase(group);
}

bool TweenManager::GroupPaused(const void* group) const {
    return group && !pausedGroups_.empty() && pausedGroups_.count(group) > 0;
}

bool TweenManager::IsTweening(const void* target) const {
    if (!target || targets_.find(target) == targets_.end()) return false;
    // The count alone cannot answer yes, since finished records keep their target until they are
    // released.
    std::function<bool(const Tween&)> has = [&](const Tween& t) {
        if (t.killed || t.completed) return false;
        if (t.target == target) return true;
        if (t.IsSequence())
            for (auto& child : static_cast<const TweenSequence&>(t).children)
                if (has(*child)) return true;
        return false;
    };
    for (auto& t : tweens_)
        if (t && has(*t)) return true;
    for (auto& t : pending_)
        if (has(*t)) return true;
    return false;
}

size_t TweenManager::ActiveCount() const {
    std::function<size_t(const Tween&)> count = [&](const Tween& t) -> size_t {
        if (t.killed || t.completed) return 0;
        // A sequence counts as one with its live children on top: three waiting tweens in a
        // sequence give 4.
        size_t n = 1;
        if (t.IsSequence())
            for (auto& child : static_cast<const TweenSequence&>(t).children) n += count(*child);
        return n;
    };
    size_t n = 0;
    for (auto& t : tweens_)
        if (t) n += count(*t);
    for (auto& t : pending_) n += count(*t);
    return n;
}

void TweenManager::Release(Tween& t) {
    index_.erase(t.id);
    SetTarget(t, nullptr);
    // Children have entries of their own; left behind, their ids would lead to freed records.
    if (t.IsSequence())
        for (auto& child : static_cast<TweenSequence&>(t).children) Release(*child);
}

void TweenManager::Compact() {
    // Dead records are set aside first, because destroying a callback's captures may run code that
    // adds tweens while tweens_ is being walked.
    std::vector<std::unique_ptr<Tween>> dead;
    for (auto& slot : tweens_)
        if (slot && (slot->killed || slot->completed)) {
            Release(*slot);
            dead.push_back(std::move(slot));
        }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t; });
    for (auto& p : pending_) tweens_.push_back(std::move(p));
    pending_.clear();
    // Callbacks can own things whose destruction reaches back here; let them find us busy.
    ++busy_;
    dead.clear();
    --busy_;
}

void TweenManager::Clear() {
    // Callers further up still hold references to these records, so they are only marked and a
    // later Compact frees them.
    if (busy_) {
        for (auto& t : tweens_)
            if (t) t->killed = true;
        for (auto& t : pending_) t->killed = true;
        return;
    }
    std::vector<std::unique_ptr<Tween>> dead = std::move(tweens_);
    for (auto& p : pending_) dead.push_back(std::move(p));
    tweens_.clear();
    pending_.clear();
    // Emptied before the records are destroyed, so a handle used by a destructor finds nothing.
    index_.clear();
    targets_.clear();
    ++busy_;
    dead.clear();
    --busy_;
}

TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                             float duration) {
    auto t = std::make_unique<ValueTween<float>>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->to = end;
    return Add(std::move(t), duration);
}

TweenHandle TweenManager::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                             float duration) {
    auto t = std::make_unique<ValueTween<Vec2>>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->to = end;
    return Add(std::move(t), duration);
}

TweenHandle TweenManager::Punch(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch,
                                float duration, int vibrato, float elasticity) {
    auto t = std::make_unique<PunchTween>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->punch = punch;
    t->vibrato = vibrato;
    t->elasticity = elasticity;
    return Add(std::move(t), duration);
}

TweenHandle TweenManager::Path(std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                               std::vector<Vec2> points, float duration) {
    auto t = std::make_unique<PathTween>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->points = std::move(points);
    return Add(std::move(t), duration);
}

TweenHandle TweenManager::Sequence() {
    auto s = std::make_unique<TweenSequence>();
    s->ease = EaseType::Linear;
    // The duration stays 0; a sequence's time comes from `length`, which grows as children are
    // placed.
    return Add(std::move(s), 0.f);
}

TweenHandle TweenManager::Parallel(const std::vector<TweenHandle>& tweens) {
    TweenHandle group = Sequence();
    // All start at 0, so the group lasts as long as its longest: 0.2 s and 0.5 s give 0.5 s.
    // Tweens that Insert refuses are left out.
    for (const auto& t : tweens) group.Insert(0.f, t);
    return group;
}

TweenHandle TweenManager::DelayedCall(float delay, std::function<void()> callback) {
    // A bare Tween writes nothing: the delay is the wait and OnComplete the call. Even with no
    // delay it fires in a later step, not inside this function.
    TweenHandle h = Add(std::make_unique<Tween>(), 0.f);
    h.SetDelay(delay).OnComplete(std::move(callback));
    return h;
}

void TweenManager::Guard(const TweenHandle& handle, std::weak_ptr<char> token) {
    if (Tween* t = handle.Resolve()) {
        t->guard = std::move(token);
        // An empty weak_ptr also reads as expired, so without this flag Step would kill tweens
        // that were given no guard.
        t->guarded = true;
    }
}

}  // namespace pantrova
