#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/tween/NodeTweens.h"

namespace pantrova {
namespace {
// A critically damped spring toward `target`, as smooth on a slow frame as on a fast one.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        speed = 0.f;
    }
    return out;
}

constexpr float kStopSpeed = 1.f;  // design px a second
constexpr float kEdgeEpsilon = 0.01f;
}  // namespace

float ScrollView::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    float magnitude = (1.f - 1.f / (std::fabs(overStretch) * 0.55f / viewSize + 1.f)) * viewSize;
    return overStretch < 0.f ? -magnitude : magnitude;
}

Node* ScrollView::Content() {
    if (Node* c = content_.Get()) return c;
    if (!GetNode()) return nullptr;
    Node* c = node().Find(contentPath);
    if (!c) return nullptr;
    if (c->Parent() != GetNode()) {
        Log::Error("ScrollView " + node().Path() + ": its content '" + contentPath +
                   "' must be a direct child");
        return nullptr;
    }
    content_ = c;
    return c;
}

void ScrollView::Start() {
    if (!Content()) Log::Error("ScrollView " + node().Path() + " has no content at '" + contentPath + "'");
    if (Node* c = Content()) lastPosition_ = c->localPosition;
}

Vec2 ScrollView::EdgeOffset(Vec2 position) {
    Node* c = Content();
    if (!c) return {};
    Vec2 saved = c->localPosition;
    c->localPosition = position;
    Affine m = c->LocalTransform();
    c->localPosition = saved;
    Rect cr = c->LocalRect();
    Vec2 corners[4] = {m.Apply({cr.x, cr.y}), m.Apply({cr.x + cr.w, cr.y}), m.Apply({cr.x, cr.y + cr.h}),
                       m.Apply({cr.x + cr.w, cr.y + cr.h})};
    Vec2 lo = corners[0], hi = corners[0];
    for (auto& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect view = node().LocalRect();
    auto axis = [](float lo, float hi, float viewLo, float viewHi) {
        // Content shorter than the view rests at the start.
        if (hi - lo <= viewHi - viewLo) return viewLo - lo;
        if (lo > viewLo + kEdgeEpsilon) return viewLo - lo;
        if (hi < viewHi - kEdgeEpsilon) return viewHi - hi;
        return 0.f;
    };
    Vec2 offset{};
    if (horizontal) offset.x = axis(lo.x, hi.x, view.x, view.x + view.w);
    if (vertical) offset.y = axis(lo.y, hi.y, view.y, view.y + view.h);
    if (std::fabs(offset.x) < kEdgeEpsilon) offset.x = 0.f;
    if (std::fabs(offset.y) < kEdgeEpsilon) offset.y = 0.f;
    return offset;
}

Vec2 ScrollView::ClampPosition(Vec2 position) {
    return position + EdgeOffset(position);
}

void ScrollView::SetContentPosition(Vec2 position) {
    Node* c = Content();
    if (!c) return;
    c->localPosition = ClampPosition(position);
    lastPosition_ = c->localPosition;
    velocity_ = {};
    springSpeed_ = {};
}

Vec2 ScrollView::ToViewLocal(Vec2 screenPoint) const {
    return node().WorldTransform().Inverse().Apply(screenPoint);
}

void ScrollView::OnPointerDown(Vec2) {
    // A finger on moving content catches it.
    velocity_ = {};
    springSpeed_ = {};
}

void ScrollView::OnBeginDrag(Vec2 point) {
    Node* c = Content();
    if (!c || !IsActiveAndEnabled()) return;
    DoKill(c);  // a scripted scroll gives way to the finger
    dragging_ = true;
    pointerStart_ = ToViewLocal(point);
    contentStart_ = c->localPosition;
    lastPosition_ = c->localPosition;
    velocity_ = {};
}

void ScrollView::OnDrag(Vec2 point) {
    Node* c = Content();
    if (!dragging_ || !c) return;
    Vec2 local = ToViewLocal(point);
    Vec2 position = contentStart_;
    if (horizontal) position.x += local.x - pointerStart_.x;
    if (vertical) position.y += local.y - pointerStart_.y;
    Vec2 offset = EdgeOffset(position);
    Rect view = node().LocalRect();
    // Past an edge the content follows ever more slowly.
    if (offset.x != 0.f) position.x = position.x + offset.x - RubberDelta(offset.x, view.w);
    if (offset.y != 0.f) position.y = position.y + offset.y - RubberDelta(offset.y, view.h);
    c->localPosition = position;
}

void ScrollView::OnEndDrag(Vec2) {
    dragging_ = false;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    springSpeed_ = {};
}

void ScrollView::Update(float dt) {
    Node* c = Content();
    if (!c || dt <= 0.f) return;
    Vec2 position = c->localPosition;
    if (dragging_) {
        // The speed of the last frames, smoothed, is what a flick carries on with.
        Vec2 speed = (position - lastPosition_) * (1.f / dt);
        float k = std::min(1.f, dt * 10.f);
        velocity_ = velocity_ * (1.f - k) + speed * k;
        lastPosition_ = position;
        return;
    }
    Vec2 offset = EdgeOffset(position);
    bool moved = false;
    for (int axis = 0; axis < 2; ++axis) {
        float& p = axis == 0 ? position.x : position.y;
        float& v = axis == 0 ? velocity_.x : velocity_.y;
        float& spring = axis == 0 ? springSpeed_.x : springSpeed_.y;
        float off = axis == 0 ? offset.x : offset.y;
        if (off != 0.f) {
            // Coasting into an edge hands its speed to the spring.
            if (v != 0.f) {
                spring = v;
                v = 0.f;
            }
            float target = p + off;
            p = SmoothDamp(p, target, spring, elasticity, dt);
            // The last fraction of a pixel lands exactly on the edge.
            if (std::fabs(spring) < kStopSpeed || std::fabs(target - p) < 0.5f) {
                p = target;
                spring = 0.f;
            }
            moved = true;
        } else if (inertia && v != 0.f) {
            v *= std::pow(decelerationRate, dt);
            if (std::fabs(v) < kStopSpeed) v = 0.f;
            p += v * dt;
            moved = true;
        } else {
            v = 0.f;
            spring = 0.f;
        }
    }
    if (moved) c->localPosition = position;
    lastPosition_ = c->localPosition;
}

std::unique_ptr<Component> ScrollView::CloneComponent() const {
    auto c = std::make_unique<ScrollView>();
    c->contentPath = contentPath;
    c->horizontal = horizontal;
    c->vertical = vertical;
    c->inertia = inertia;
    c->decelerationRate = decelerationRate;
    c->elasticity = elasticity;
    c->clip = clip;
    return c;
}

}  // namespace pantrova
