/*
 * Computes a tween's full length and the values that punch and path tweens write.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace pantrova {

double Tween::TotalDuration() const {
    if (loops < 0) return -1.0;
    double one = IsSequence() ? static_cast<const TweenSequence*>(this)->length : duration;
    // The delay counts once: a 0.5 s delay with three 2 s loops gives 6.5.
    return delay + one * std::max(1, loops);
}

float PunchTween::Oscillation(float e, int vibrato, float elasticity) {
    if (e <= 0.f || e >= 1.f) return 0.f;
    int swings = std::max(1, vibrato);
    float wave = std::sin(3.14159265358979f * swings * e);
    // With vibrato 2, elasticity 0.5 and e 0.75 the sine is -1, halved here to -0.5, and the decay
    // makes it -0.125.
    if (wave < 0.f) wave *= std::clamp(elasticity, 0.f, 1.f);
    return wave * (1.f - e);
}

void PunchTween::Apply(float e, bool finished) {
    if (!setter) return;
    // A flash ease can end between 0 and 1, so the origin is written directly.
    if (finished) {
        setter(origin);
        return;
    }
    setter(origin + punch * Oscillation(e, vibrato, elasticity));
}

void PathTween::Capture() {
    std::vector<Vec2> controls;
    controls.reserve(points.size() + 1);
    controls.push_back(getter ? getter() : Vec2{});
    controls.insert(controls.end(), points.begin(), points.end());
    path = CatmullRomPath(std::move(controls));
}

void PathTween::Apply(float e, bool) {
    if (setter) setter(path.PointAt(e));
}

}  // namespace pantrova
