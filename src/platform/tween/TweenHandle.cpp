/*
 * Looks the tween up by id on each call, so a handle never keeps a pointer to a record that the
 * manager may have freed. Plain settings are written straight into the record, while targets,
 * kills and placing a child go through the manager, which has its own books to keep. Callbacks for
 * a sequence are first made as tweens of their own and then moved in.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/tween/TweenManager.h"

namespace pantrova {

// alive_ is tested before manager_ is followed, because it expires as soon as the manager's
// destructor begins. Ids are not reused, so an old one finds nothing.
Tween* TweenHandle::Resolve() const {
    if (!manager_ || alive_.expired()) return nullptr;
    return manager_->Find(id_);
}

bool TweenHandle::IsActive() const {
    Tween* t = Resolve();
    // A stopped tween stays in the index until the manager compacts its list, so finding it is not
    // enough.
    return t && !manager_->Stopped(*t);
}

bool TweenHandle::IsPlaying() const {
    Tween* t = Resolve();
    if (!t || manager_->Stopped(*t)) return false;
    Tween* outer = t;
    // The walk also leaves `outer` on the outermost tween, whose group is the one that Update
    // tests.
    for (Tween* p = t; p; p = p->parent) {
        if (p->paused) return false;
        outer = p;
    }
    return !manager_->GroupPaused(outer->group);
}

float TweenHandle::Duration(bool includeLoops) const {
    Tween* t = Resolve();
    if (!t) return 0.f;
    if (includeLoops) return static_cast<float>(t->TotalDuration());
    return t->IsSequence() ? static_cast<float>(static_cast<TweenSequence*>(t)->length) : t->duration;
}

namespace {
// A child is locked even before it starts, because Place has already added its delay and loops to
// the sequence's length. Rewind clears `started` only on children, which the parent test still
// holds.
bool TimingLocked(const Tween& t, const char* what) {
    if (!t.started && !t.parent) return false;
    Log::Warning(std::string("Tween ") + std::to_string(t.id) + ": " + what +
                 " ignored, the tween has started or belongs to a sequence.");
    return true;
}
}  // namespace

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Resolve(); t && !TimingLocked(*t, "SetDelay")) t->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    Tween* t = Resolve();
    if (!t || TimingLocked(*t, "SetLoops")) return *this;
    if (t->IsSequence() && type == LoopType::Yoyo) {
        Log::Warning("Sequence " + std::to_string(t->id) +
                     ": yoyo loops are not supported, it restarts instead.");
        type = LoopType::Restart;
    }
    // Any negative count becomes endless and 0 plays once: -5 gives -1, 0 gives 1.
    t->loops = loops < 0 ? -1 : std::max(1, loops);
    t->loopType = type;
    return *this;
}

TweenHandle& TweenHandle::SetEase(EaseType ease, float overshoot, float period) {
    if (Tween* t = Resolve()) {
        t->ease = ease;
        t->overshoot = overshoot;
        t->period = period;
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
    // The manager counts tweens per target; a bare write to the field would leave KillTarget
    // unable to find this one.
    if (Tween* t = Resolve()) manager_->SetTarget(*t, target);
    return *this;
}

TweenHandle& TweenHandle::SetGroup(const void* group) {
    if (Tween* t = Resolve()) t->group = group;
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (Tween* t = Resolve()) t->onStart = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Tween* t = Resolve()) t->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* t = Resolve()) t->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::Pause() {
    if (Tween* t = Resolve()) t->paused = true;
    return *this;
}

TweenHandle& TweenHandle::Play() {
    if (Tween* t = Resolve()) t->paused = false;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (Tween* t = Resolve()) manager_->KillTween(*t, complete);
}

TweenHandle& TweenHandle::Append(TweenHandle tween) {
    Tween* s = Resolve();
    Tween* c = tween.manager_ == manager_ ? tween.Resolve() : nullptr;
    if (s && c) {
        // Place logs the refusal for a tween that is no sequence, so the 0 is not used as a start.
        double at = s->IsSequence() ? static_cast<TweenSequence*>(s)->length : 0.0;
        manager_->Place(*s, *c, at, false);
    }
    return *this;
}

TweenHandle& TweenHandle::Join(TweenHandle tween) {
    Tween* s = Resolve();
    Tween* c = tween.manager_ == manager_ ? tween.Resolve() : nullptr;
    if (s && c) {
        double at = s->IsSequence() ? static_cast<TweenSequence*>(s)->lastAppendStart : 0.0;
        manager_->Place(*s, *c, at, true);
    }
    return *this;
}

TweenHandle& TweenHandle::Insert(float at, TweenHandle tween) {
    Tween* s = Resolve();
    Tween* c = tween.manager_ == manager_ ? tween.Resolve() : nullptr;
    if (s && c) manager_->Place(*s, *c, at > 0.f ? at : 0.f, false);
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
    Tween* s = Resolve();
    if (!s || !s->IsSequence() || s->started || s->parent) {
        if (s)
            Log::Warning("Tween " + std::to_string(s->id) +
                         ": AppendInterval needs a sequence not yet started.");
        return *this;
    }
    // lastAppendStart stays as it was: after a first tween of 0.5 s and an interval of 0.2 s,
    // Append starts at 0.7 but Join still at 0.
    static_cast<TweenSequence*>(s)->length += seconds > 0.f ? seconds : 0.f;
    return *this;
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> callback) {
    // A tween that resolves proves that manager_ can be followed below.
    if (!Resolve()) return *this;
    return PlaceCallback(manager_->DelayedCall(0.f, std::move(callback)), false, 0.f);
}

TweenHandle& TweenHandle::InsertCallback(float at, std::function<void()> callback) {
    if (!Resolve()) return *this;
    return PlaceCallback(manager_->DelayedCall(0.f, std::move(callback)), true, at);
}

TweenHandle& TweenHandle::PlaceCallback(TweenHandle call, bool insert, float at) {
    if (insert)
        Insert(at, call);
    else
        Append(call);
    // A sequence that refused the callback must not leave it to fire on its own.
    if (Tween* c = call.Resolve(); c && !c->parent) call.Kill();
    return *this;
}

}  // namespace pantrova
