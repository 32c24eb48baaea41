/*
 * Animates a node's position or scale over several frames as coroutines. Each routine fixes its
 * start value or path first, then waits for a frame, adds the delta time to its own elapsed time
 * and computes the new value from that fixed start, so errors do not pile up. The node is tested
 * again after each wait, because it can be destroyed while the routine is suspended.
 */
#include "kitchen/KitchenMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/tween/CatmullRomPath.h"

namespace pantrova {

// OutBack runs past the end and comes back: t = 0 gives 0, t = 0.5 gives about 1.088, and t = 1
// gives exactly 1.
float ApplyEase(KitchenEase ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (ease == KitchenEase::OutBack) {
        const float c1 = 1.70158f, c3 = c1 + 1.f;
        float u = t - 1.f;
        return 1.f + c3 * u * u * u + c1 * u * u;
    }
    return t;
}

Routine MoveLocal(ObjectRef<Node> node, Vec2 to, float duration, KitchenEase ease,
                  std::function<bool()> paused) {
    if (!node) co_return;
    Vec2 from = node->localPosition;
    float elapsed = 0.f;
    while (elapsed < duration) {
        co_await NextFrame();
        if (!node) co_return;
        // Elapsed time stands still during a pause, so the move resumes where it stopped instead
        // of jumping ahead.
        if (paused && paused()) continue;
        elapsed += Engine::Get().Time().deltaTime;
        node->localPosition =
            Vec2::Lerp(from, to, ApplyEase(ease, duration > 0.f ? elapsed / duration : 1.f));
    }
    if (node) node->localPosition = to;
}

Routine ScaleLocal(ObjectRef<Node> node, Vec2 to, float duration, KitchenEase ease) {
    if (!node) co_return;
    Vec2 from = node->localScale;
    float elapsed = 0.f;
    while (elapsed < duration) {
        co_await NextFrame();
        if (!node) co_return;
        elapsed += Engine::Get().Time().deltaTime;
        node->localScale = Vec2::Lerp(from, to, ApplyEase(ease, duration > 0.f ? elapsed / duration : 1.f));
    }
    if (node) node->localScale = to;
}

Routine PunchScale(ObjectRef<Node> node, Vec2 punch, float duration, int vibrato) {
    if (!node) co_return;
    Vec2 base = node->localScale;
    float elapsed = 0.f;
    while (elapsed < duration) {
        co_await NextFrame();
        if (!node) co_return;
        elapsed += Engine::Get().Time().deltaTime;
        float t = std::clamp(duration > 0.f ? elapsed / duration : 1.f, 0.f, 1.f);
        // Each of the vibrato half-waves is weaker than the last: with vibrato 2, t = 0.25 gives
        // 0.75 and t = 0.75 gives -0.25.
        float swing = std::sin(t * 3.14159265f * static_cast<float>(vibrato)) * (1.f - t);
        node->localScale = base + punch * swing;
    }
    if (node) node->localScale = base;
}

Routine MoveAlongPath(ObjectRef<Node> node, std::vector<Vec2> worldPoints, float duration) {
    if (!node || worldPoints.empty()) co_return;
    // The engine's curve, walked at even speed; a single point is a flight that stays put.
    const CatmullRomPath path(std::move(worldPoints));
    float elapsed = 0.f;
    while (elapsed < duration) {
        co_await NextFrame();
        if (!node) co_return;
        elapsed += Engine::Get().Time().deltaTime;
        node->SetWorldPosition(path.PointAt(duration > 0.f ? elapsed / duration : 1.f));
    }
    if (node) node->SetWorldPosition(path.Samples().back());
}

}  // namespace pantrova
