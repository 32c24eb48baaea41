/*
 * Turns control points into a polyline with a running distance for each sample, then finds a point
 * by how far along that length it lies. The constructor does all the sampling, so a lookup costs
 * one binary search and one linear blend.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>

namespace pantrova {

CatmullRomPath::CatmullRomPath(std::vector<Vec2> controlPoints) : controls_(std::move(controlPoints)) {
    if (controls_.empty()) return;
    samples_.push_back(controls_.front());
    size_t n = controls_.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // The ends repeat themselves as their outer neighbours, so the curve starts and stops
        // heading straight for its next point.
        Vec2 p0 = controls_[i == 0 ? 0 : i - 1];
        Vec2 p1 = controls_[i];
        Vec2 p2 = controls_[i + 1];
        Vec2 p3 = controls_[i + 2 < n ? i + 2 : n - 1];
        for (int s = 1; s < kSamplesPerSegment; ++s)
            samples_.push_back(Interpolate(p0, p1, p2, p3, static_cast<float>(s) / kSamplesPerSegment));
        // Stored as given, so the curve meets the control point without rounding. Three control
        // points make 1 + 2 * 10 = 21 samples.
        samples_.push_back(p2);
    }
    distances_.reserve(samples_.size());
    distances_.push_back(0.f);
    for (size_t i = 1; i < samples_.size(); ++i)
        distances_.push_back(distances_.back() + Vec2::Distance(samples_[i - 1], samples_[i]));
    length_ = distances_.back();
}

Vec2 CatmullRomPath::Interpolate(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}

Vec2 CatmullRomPath::PointAt(float fraction) const {
    if (samples_.empty()) return {};
    if (fraction <= 0.f) return samples_.front();
    if (fraction >= 1.f || length_ <= 0.f) return samples_.back();
    float d = fraction * length_;
    // Finds the first sample farther along than d. With distances 0, 4, 10 and d = 7 that is index
    // 2, and local is (7 - 4) / 6 = 0.5. The first distance is 0 and d is not negative, so i is at
    // least 1.
    auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
    size_t i = static_cast<size_t>(it - distances_.begin());
    if (i >= samples_.size()) return samples_.back();
    float span = distances_[i] - distances_[i - 1];
    float local = span > 0.f ? (d - distances_[i - 1]) / span : 1.f;
    return Vec2::Lerp(samples_[i - 1], samples_[i], local);
}

}  // namespace pantrova
