/*
 * Runs a counter as a routine that wakes once a frame, eases the elapsed share of its time and
 * shows the whole number that share gives.
 */
#include "platform/tween/CountUp.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/tween/Ease.h"

namespace pantrova {

Routine CountUp(int64_t from, int64_t to, std::function<void(int64_t)> show, std::function<void()> tick) {
    float elapsed = 0.f, sinceTick = kCountUpTickGap;
    while (elapsed < kCountUpSeconds) {
        if (sinceTick >= kCountUpTickGap) {
            if (tick) tick();
            sinceTick = 0.f;
        }
        co_await NextFrame();
        float dt = Engine::Get().Time().deltaTime;
        elapsed += dt;
        sinceTick += dt;
        float t = Ease(EaseType::OutSine, std::min(1.f, elapsed / kCountUpSeconds));
        show(from + static_cast<int64_t>(std::lround(static_cast<double>(to - from) * t)));
    }
    // Shows `to` itself, since the product above goes through double, which is inexact beyond
    // 2^53.
    show(to);
}

}  // namespace pantrova
