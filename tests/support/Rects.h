#pragma once
// Where things are drawn on the design frame, for layout checks.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/widgets/Image.h"

namespace pantrova::test {

// The box `n`'s rect covers in the frame (axis-aligned around a turned node).
inline Rect WorldRect(const Node& n) {
    Affine m = n.WorldTransform();
    Rect r = n.LocalRect();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
        Vec2 p = m.Apply(c);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

inline Rect Union(const Rect& a, const Rect& b) {
    float right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, right - x, bottom - y};
}

// The union of the pictures drawn at or below `node`; false when none is drawn.
inline bool DrawnRect(Node& node, Rect& out) {
    std::vector<Image*> images;
    node.GetComponentsInChildren<Image>(images);
    bool any = false;
    for (Image* image : images) {
        if (image->picture.empty() || !image->node().ActiveInHierarchy()) continue;
        Rect r = WorldRect(image->node());
        out = any ? Union(out, r) : r;
        any = true;
    }
    return any;
}

// Within a hundredth of a pixel.
inline bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// Sharing more than a hair of area.
inline bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kHair = 0.5f;
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kHair &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kHair;
}

inline std::string Describe(const Rect& r) {
    auto n = [](float v) { return std::to_string(static_cast<int>(v + (v < 0 ? -0.5f : 0.5f))); };
    return "(" + n(r.x) + ", " + n(r.y) + ") " + n(r.w) + " x " + n(r.h);
}

}  // namespace pantrova::test
