#include "platform/widgets/TapTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace pantrova {
namespace {

bool Tappable(const Node& node) {
    for (auto& c : node.Components())
        if (dynamic_cast<const TapHandler*>(c.get())) return true;
    return false;
}

// A marker that shows nothing (a door the customers walk from) is no target for a thumb.
bool ShowsSomething(const Node& node) {
    for (auto& c : node.Components())
        if (dynamic_cast<const Image*>(c.get()) || dynamic_cast<const Text*>(c.get())) return true;
    for (const auto& child : node.Children())
        if (child->ActiveSelf() && ShowsSomething(*child)) return true;
    return false;
}

// The node's box on the design screen.
void ScreenSize(const Node& node, float& w, float& h) {
    Affine m = node.WorldTransform();
    Rect r = node.LocalRect();
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y}), c = m.Apply({r.x, r.y + r.h});
    w = std::hypot(b.x - a.x, b.y - a.y);
    h = std::hypot(c.x - a.x, c.y - a.y);
}

void Collect(const Node& node, std::vector<std::string>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    if (FadeGroup::AlphaOf(node) <= 0.f) return;
    if (Tappable(node) && node.size.x > 0.f && node.size.y > 0.f && ShowsSomething(node)) {
        float w = 0.f, h = 0.f;
        ScreenSize(node, w, h);
        // Half a pixel of slack for scale animations caught mid-way.
        if (w + 0.5f < kMinTapTarget || h + 0.5f < kMinTapTarget) {
            char size[48];
            std::snprintf(size, sizeof size, " (%.0f x %.0f)", w, h);
            out.push_back(node.Path() + size);
        }
    }
    for (const auto& child : node.Children()) Collect(*child, out);
}

}  // namespace

std::vector<std::string> TapTargetsTooSmall(const Node& root) {
    std::vector<std::string> out;
    Collect(root, out);
    return out;
}

}  // namespace pantrova
