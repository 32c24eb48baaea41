#pragma once
#include <functional>

#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

// The turning wheel: eight full turns and the drawn slot's angle in 6 s, eased in and out, from
// where the last spin stopped.
class WheelCircle : public Behaviour, public Bindable {
public:
    static constexpr float kSpinSeconds = 6.f;
    static constexpr float kFullTurns = 2880.f;

    bool _isStarted = false;
    float _finalAngle = 0.f;
    float _startAngle = 0.f;
    float _currentLerpRotationTime = 0.f;
    std::function<void()> callback;

    void Bind(PrefabBinder&) override {}
    void Update(float dt) override;

    // Turns to slot `index` of `total` in direction `dir` (-1: the negative direction).
    void OnSpin(int index, int total, int dir, std::function<void()> onStop);
    bool IsSpinning() const { return _isStarted; }
    // The wheel's angle about the screen's normal, counter-clockwise positive.
    float Angle() const { return angle_; }

    // The smoother-step easing of the turn.
    static float Ease(float p);

private:
    void Apply(float angle);
    float angle_ = 0.f;
};

}  // namespace pantrova
