#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace pantrova {

// Owns every running tween in one flat list and advances them once per frame by the game's
// frame time. The engine owns one (Engine::Tweens()); node builders live in NodeTweens.h.
//
// Timing: a tween counts the frame time of every frame after the one it was made in, and
// reaches its end in the first update where that time covers delay plus duration; OnStart,
// OnUpdate and OnComplete fire in that order, OnComplete exactly once. Tweens made inside a
// tween callback wait for the next update. Killing anything from any callback is safe.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(float dt);
    // Kills (without completing) every tween of `target`, inside sequences too; a sequence
    // whose own target it is dies whole.
    void KillTarget(const void* target);
    // Kills every tween at once.
    void Clear();
    // Holds every tween of `group` where it is, delay included, until the group plays again;
    // a tween that joins a paused group holds from its start. Paused groups outlive Clear.
    void PauseGroup(const void* group, bool paused);
    bool GroupPaused(const void* group) const;

    // Generic builders: the start value is read through `getter` when the tween starts.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                   float duration);
    TweenHandle To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
    TweenHandle Punch(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch,
                      float duration, int vibrato = 10, float elasticity = 1.f);
    TweenHandle Path(std::function<Vec2()> getter, std::function<void(Vec2)> setter, std::vector<Vec2> points,
                     float duration);
    // An empty sequence to fill with Append, Join, Insert and the rest.
    TweenHandle Sequence();
    // The given tweens side by side, the group lasting as long as the longest.
    TweenHandle Parallel(const std::vector<TweenHandle>& tweens);
    TweenHandle DelayedCall(float delay, std::function<void()> callback);

    void Kill(const void* target, bool complete = false);
    bool IsTweening(const void* target) const;
    // Tweens alive and not complete, counting those inside sequences.
    size_t ActiveCount() const;

    // Ties a tween's life to an object's life token (see Tween::guard).
    void Guard(const TweenHandle& handle, std::weak_ptr<char> token);

private:
    friend class TweenHandle;

    TweenHandle Add(std::unique_ptr<Tween> tween, float duration);
    Tween* Find(uint64_t id) const;
    uint64_t CurrentFrame() const;
    void Advance(Tween& t, double time);
    void Step(Tween& t, double time);
    void StepSequence(TweenSequence& s, double local, bool& done);
    void RunChildren(TweenSequence& s, double time);
    void Rewind(Tween& t);
    void Finish(Tween& t);
    void KillTween(Tween& t, bool complete);
    void SetTarget(Tween& t, const void* target);
    bool Place(Tween& sequence, Tween& child, double at, bool join);
    std::unique_ptr<Tween> TakeTopLevel(Tween& t);
    void KillTargetIn(Tween& t, const void* target);
    void Release(Tween& t);
    void Compact();
    bool Stopped(const Tween& t) const;

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> pending_;  // made while busy
    std::unordered_map<uint64_t, Tween*> index_;
    std::unordered_map<const void*, int> targets_;  // tweens per target, for a cheap miss
    std::unordered_set<const void*> pausedGroups_;
    std::shared_ptr<char> alive_;
    int busy_ = 0;
    uint64_t ownFrame_ = 0;
};

}  // namespace pantrova
