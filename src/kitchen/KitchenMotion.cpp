/*
 * Moves and scales nodes by interpolating from the value read at the start to a target. The
 * routines share one pattern: wait for a frame, stop if the node is gone, add the frame time,
 * write the new value, and write the exact end value after the loop. The path move first turns its
 * points into a dense curve, then walks that curve by distance.
 */
#include "kitchen/KitchenMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace pantrova {

float ApplyEase(KitchenEase ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (ease == KitchenEase::OutBack) {
        // OutBack runs past the target and returns: t = 0.5 gives 1 - 0.338 + 0.425, about 1.088.
        // Because c3 is c1 + 1, t = 0 still gives 0.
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
        // Skipping before the time is added means a pause costs no progress.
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
        // The sine makes the swings and 1 - t damps them: with vibrato 2, t = 0.25 gives 0.75 of
        // the punch and t = 0.75 gives -0.25.
        float swing = std::sin(t * 3.14159265f * static_cast<float>(vibrato)) * (1.f - t);
        node->localScale = base + punch * swing;
    }
    if (node) node->localScale = base;
}

std::vector<Vec2> CatmullRomPath(const std::vector<Vec2>& points, int pointsPerSegment) {
    if (points.size() < 2) return points;
    std::vector<Vec2> out;
    // Indexes past either end repeat the end point, so the outer segments also get four control
    // points.
    auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    for (int seg = 0; seg + 1 < static_cast<int>(points.size()); ++seg) {
        Vec2 p0 = at(seg - 1), p1 = at(seg), p2 = at(seg + 1), p3 = at(seg + 2);
        for (int k = 0; k < pointsPerSegment; ++k) {
            float t = static_cast<float>(k) / pointsPerSegment, t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
                           (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
                          0.5f);
        }
    }
    // Each segment stops short of its end point, so the last one is added here: three points at 10
    // per segment give 21.
    out.push_back(points.back());
    return out;
}

Routine MoveAlongPath(ObjectRef<Node> node, std::vector<Vec2> worldPoints, float duration) {
    if (!node || worldPoints.empty()) co_return;
    std::vector<Vec2> path = CatmullRomPath(worldPoints);
    std::vector<float> lengths{0.f};
    for (size_t i = 1; i < path.size(); ++i)
        lengths.push_back(lengths.back() + Vec2::Distance(path[i - 1], path[i]));
    float total = lengths.back();
    float elapsed = 0.f;
    while (elapsed < duration) {
        co_await NextFrame();
        if (!node) co_return;
        elapsed += Engine::Get().Time().deltaTime;
        float d = total * std::clamp(duration > 0.f ? elapsed / duration : 1.f, 0.f, 1.f);
        // Finds the piece of the path that holds distance d. With lengths 0, 2, 6 and d = 3 it
        // stops at i = 2, and f = (3 - 2) / 4 = 0.25.
        size_t i = 1;
        while (i + 1 < path.size() && lengths[i] < d) ++i;
        float span = lengths[i] - lengths[i - 1];
        float f = span > 0.f ? (d - lengths[i - 1]) / span : 1.f;
        node->SetWorldPosition(
            Vec2::Lerp(path[i - 1], path[std::min(i, path.size() - 1)], std::clamp(f, 0.f, 1.f)));
    }
    if (node) node->SetWorldPosition(path.back());
}

}  // namespace pantrova
