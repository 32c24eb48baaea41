#include "platform/widgets/Clip.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Node.h"

namespace pantrova {
namespace {
bool Clips(const Node& n) {
    if (!n.ActiveSelf()) return false;
    for (auto& c : n.Components())
        if (auto* clip = dynamic_cast<const ContentClip*>(c.get()); clip && clip->ClipsChildren())
            return true;
    return false;
}

Rect ScreenBounds(const Node& n) {
    Affine m = n.WorldTransform();
    Rect r = n.LocalRect();
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                       m.Apply({r.x + r.w, r.y + r.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (auto& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

bool ClipRectOf(const Node& node, Rect& out) {
    bool any = false;
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        if (!Clips(*n)) continue;
        Rect r = ScreenBounds(*n);
        if (!any) {
            out = r;
            any = true;
            continue;
        }
        float x0 = std::max(out.x, r.x), y0 = std::max(out.y, r.y);
        float x1 = std::min(out.x + out.w, r.x + r.w), y1 = std::min(out.y + out.h, r.y + r.h);
        out = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    return any;
}

bool IsInsideClip(const Node& node, Vec2 point) {
    Rect clip;
    return !ClipRectOf(node, clip) || clip.Contains(point);
}

}  // namespace pantrova
