#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Ease.h"

namespace pantrova {

enum class LoopType { Restart, Yoyo };

// The record of one running tween, owned by the TweenManager (or by the sequence it was put
// in). Game code holds a TweenHandle instead; the manager drives these fields.
struct Tween {
    virtual ~Tween() = default;

    uint64_t id = 0;
    const void* target = nullptr;
    // Set when the tween writes into an object that may go away on its own (a node): once the
    // object is gone the tween dies quietly instead of writing through a dangling pointer.
    std::weak_ptr<char> guard;
    bool guarded = false;
    // A pause group (TweenManager::PauseGroup); read on the outermost tween only.
    const void* group = nullptr;

    float delay = 0.f;
    float duration = 0.f;
    int loops = 1;  // -1 loops for ever
    LoopType loopType = LoopType::Restart;
    EaseType ease = EaseType::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0.f;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // Frame the tween was made in: it counts frame time from the frame after.
    uint64_t createdFrame = 0;
    double clock = 0.0;  // own time since creation, delay included (top-level tweens)
    Tween* parent = nullptr;
    double startInParent = 0.0;
    int currentLoop = 0;  // sequences

    bool captured = false;  // start values read (kept across restarts)
    bool started = false;
    bool startFired = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool advancing = false;
    bool completeOnReturn = false;

    virtual bool IsSequence() const { return false; }
    // Delay plus every loop; negative for ever.
    double TotalDuration() const;
    // Reads the values the tween starts from.
    virtual void Capture() {}
    // Writes the value at eased progress `e`; `finished` on the last write.
    virtual void Apply(float /*e*/, bool /*finished*/) {}
};

// From a start value read when the tween starts to a fixed end value.
template <class T>
struct ValueTween : Tween {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{};
    T to{};

    void Capture() override {
        if (getter) from = getter();
    }
    // Weighted from both ends so that e = 0 and e = 1 give the exact values.
    void Apply(float e, bool) override {
        if (setter) setter(from * (1.f - e) + to * e);
    }
};

// Shakes around the start value and comes back to it exactly.
struct PunchTween : Tween {
    std::function<Vec2()> getter;
    std::function<void(Vec2)> setter;
    Vec2 punch;
    int vibrato = 10;
    float elasticity = 1.f;
    Vec2 origin;

    void Capture() override {
        if (getter) origin = getter();
    }
    void Apply(float e, bool finished) override;
    // Offset factor at progress e: starts and ends at 0, swings `vibrato` times with a linear
    // decay; swings to the far side are scaled by `elasticity` (0 never crosses the start).
    static float Oscillation(float e, int vibrato, float elasticity);
};

// Along a smooth curve from the start position through the given points.
struct PathTween : Tween {
    std::function<Vec2()> getter;
    std::function<void(Vec2)> setter;
    std::vector<Vec2> points;
    CatmullRomPath path;

    void Capture() override;
    void Apply(float e, bool finished) override;
};

// Children on a timeline; callbacks are children of zero length.
struct TweenSequence : Tween {
    std::vector<std::unique_ptr<Tween>> children;  // by start time, then insertion
    double length = 0.0;                           // one loop
    double lastAppendStart = 0.0;

    bool IsSequence() const override { return true; }
};

}  // namespace pantrova
