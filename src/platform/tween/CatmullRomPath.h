#pragma once
#include <vector>

#include "platform/Math.h"

namespace pantrova {

// A smooth curve through control points, flattened into a polyline so that a mover can run
// along it at constant speed. Each segment between two control points is sampled at
// kSamplesPerSegment points; the samples at segment ends are the control points themselves.
class CatmullRomPath {
public:
    static constexpr int kSamplesPerSegment = 10;

    CatmullRomPath() = default;
    explicit CatmullRomPath(std::vector<Vec2> controlPoints);

    // The point at `fraction` (0..1) of the polyline's length.
    Vec2 PointAt(float fraction) const;
    float Length() const { return length_; }
    const std::vector<Vec2>& Samples() const { return samples_; }
    const std::vector<Vec2>& ControlPoints() const { return controls_; }

    // One point of the uniform Catmull-Rom segment from p1 to p2.
    static Vec2 Interpolate(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

private:
    std::vector<Vec2> controls_;
    std::vector<Vec2> samples_;
    std::vector<float> distances_;  // along the polyline, one per sample
    float length_ = 0.f;
};

}  // namespace pantrova
