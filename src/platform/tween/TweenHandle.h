#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace pantrova {

class TweenManager;

// A weak reference to a tween by id. Every operation is safe after the tween ended, was
// killed or its manager went away: queries answer false and changes do nothing. Setters
// return the handle so that calls chain:
//
//   DoScale(panel, 1.f, 0.2f).SetEase(EaseType::OutBack).OnComplete([this] { OnShown(); });
class TweenHandle {
public:
    TweenHandle() = default;

    uint64_t Id() const { return id_; }
    // Alive and not yet complete (a paused tween is active).
    bool IsActive() const;
    // Active and not paused, on its own or by its group.
    bool IsPlaying() const;
    // One loop's length, or every loop with their delay (negative for ever).
    float Duration(bool includeLoops = true) const;

    // Timing can change until the tween starts and while it is not part of a sequence.
    TweenHandle& SetDelay(float seconds);
    // -1 loops for ever. Sequences only restart (a yoyo request restarts, with a warning).
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The default is OutQuad. A sequence plays its timeline linearly; ease its children instead.
    TweenHandle& SetEase(EaseType ease, float overshoot = kDefaultOvershoot, float period = 0.f);
    TweenHandle& SetTarget(const void* target);
    // Joins a pause group, so that a whole screen's motion can hold still at once. Inside a
    // sequence the sequence's group counts, not its children's.
    TweenHandle& SetGroup(const void* group);
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);

    TweenHandle& Pause();
    TweenHandle& Play();
    // Stops the tween; with `complete` it first jumps to its end (end value, OnComplete).
    void Kill(bool complete = false);

    // Sequences. A tween joins a sequence only before either has started; it then belongs to
    // the sequence and plays on the sequence's clock.
    TweenHandle& Append(TweenHandle tween);
    // Starts with the last appended or inserted tween.
    TweenHandle& Join(TweenHandle tween);
    TweenHandle& Insert(float at, TweenHandle tween);
    TweenHandle& AppendInterval(float seconds);
    TweenHandle& AppendCallback(std::function<void()> callback);
    TweenHandle& InsertCallback(float at, std::function<void()> callback);

private:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, std::weak_ptr<char> alive, uint64_t id)
        : manager_(manager), alive_(std::move(alive)), id_(id) {}
    Tween* Resolve() const;
    TweenHandle& PlaceCallback(TweenHandle call, bool insert, float at);

    TweenManager* manager_ = nullptr;
    std::weak_ptr<char> alive_;
    uint64_t id_ = 0;
};

}  // namespace pantrova
