/*
 * Turns the wheel by interpolating between two absolute angles: OnSpin sets the target, Update
 * moves towards it and reports the stop.
 */
#include "screens/wheel/WheelCircle.h"

#include <algorithm>
#include <cmath>

namespace pantrova {

float WheelCircle::Ease(float p) {
    p = std::clamp(p, 0.f, 1.f);
    // The curve is flat at both ends, so the wheel starts and stops gently: 0.25 gives about 0.10,
    // 0.5 gives 0.5.
    return p * p * p * (p * (6.f * p - 15.f) + 10.f);
}

void WheelCircle::OnSpin(int index, int total, int dir, std::function<void()> onStop) {
    if (total <= 0) return;
    int slotAngle = 360 / total;
    _currentLerpRotationTime = 0.f;
    callback = std::move(onStop);
    _isStarted = true;
    // Slot 3 of 8 with dir -1 gives (135 + 2880) * -1 = -3015, which is -135 after whole turns;
    // dir 1 gives 2745, the same resting place. The slot angle is a whole number, so total should
    // divide 360.
    _finalAngle = static_cast<float>((-dir * index * slotAngle + kFullTurns) * dir);
}

void WheelCircle::Update(float dt) {
    if (!_isStarted) return;
    _currentLerpRotationTime += dt;
    bool stop = _currentLerpRotationTime > kSpinSeconds || angle_ == _finalAngle;
    if (stop) {
        _isStarted = false;
        // Pinning the time makes the last step land on the target however long the frame was.
        _currentLerpRotationTime = kSpinSeconds;
    }
    float angle = _startAngle + (_finalAngle - _startAngle) * Ease(_currentLerpRotationTime / kSpinSeconds);
    Apply(angle);
    if (stop) {
        // Dropping whole turns, -3015 to -135, keeps the angle from growing with each spin.
        _startAngle = std::fmod(_finalAngle, 360.f);
        // Called last: it may start the next spin.
        if (auto done = std::move(callback)) {
            // Cleared before the call, so a callback stored by an OnSpin inside done() is kept.
            callback = nullptr;
            done();
        }
    }
}

void WheelCircle::Apply(float angle) {
    angle_ = angle;
    // Node rotations turn clockwise on screen.
    node().rotation = -angle;
}

}  // namespace pantrova
