#pragma once
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace pantrova {

class Node;

// A viewport that a finger drags its content through. The content (a direct child, found by
// `contentPath`) moves on the allowed axes; past an edge it follows the finger with growing
// resistance and springs back when let go; a flick carries on and slows down. What the
// content draws, and where it can be tapped, is clipped to the viewport's rect. Taps on the
// content fire on release when the finger did not drag (PointerInput).
class ScrollView : public Behaviour, public DragHandler, public ContentClip {
public:
    std::string contentPath = "Content";
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // Share of the speed kept after one second of coasting.
    float decelerationRate = 0.135f;
    // Seconds the spring back from an edge takes, about.
    float elasticity = 0.1f;
    bool clip = true;

    Node* Content();
    // Where the content would sit with `position` as its local position, pulled inside the
    // edges (the closest position that leaves no gap in the viewport).
    Vec2 ClampPosition(Vec2 position);
    // Moves the content at once, inside the edges, and stops any coasting.
    void SetContentPosition(Vec2 position);
    void StopMovement() { velocity_ = {}; }
    Vec2 Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }

    bool ClipsChildren() const override { return clip; }
    void OnPointerDown(Vec2 point) override;
    void OnBeginDrag(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnEndDrag(Vec2 point) override;

    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;
    std::unique_ptr<Component> CloneComponent() const override;

    // How far content dragged `overStretch` past an edge of a view `viewSize` long is shown.
    static float RubberDelta(float overStretch, float viewSize);

private:
    // The move that brings the content at `position` back inside the edges.
    Vec2 EdgeOffset(Vec2 position);
    Vec2 ToViewLocal(Vec2 screenPoint) const;

    ObjectRef<Node> content_;
    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 lastPosition_{};
    Vec2 velocity_{};
    Vec2 springSpeed_{};
};

}  // namespace pantrova
