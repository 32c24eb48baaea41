/*
 * Decides whether a press ends as a tap or as a drag. Down looks for the nearest DragHandler at or
 * above the hit node; without one it taps at once, otherwise it records the press, which Move may
 * turn into a drag and Up settles. The pressed node and the handler are weak references, since
 * either may be destroyed between these calls.
 */
#include "platform/PointerInput.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Node.h"

namespace pantrova {

DragHandler* PointerInput::Handler() const {
    Component* c = drag_.Get();
    return c ? dynamic_cast<DragHandler*>(c) : nullptr;
}

Node* PointerInput::Down(Vec2 point) {
    if (pressed_) Up(point);  // a release that never arrived (the window lost the mouse)
    Node* hit = engine_.HitTest(point);
    if (!hit) return nullptr;
    Component* handler = nullptr;
    for (Node* n = hit; n && !handler; n = n->Parent())
        for (auto& c : n->Components())
            if (dynamic_cast<DragHandler*>(c.get())) {
                handler = c.get();
                break;
            }
    if (!handler) {
        engine_.TapNode(hit);
        return hit;
    }
    pressed_ = true;
    dragging_ = false;
    start_ = point;
    pressNode_ = hit;
    drag_ = handler;
    dynamic_cast<DragHandler*>(handler)->OnPointerDown(point);
    return hit;
}

void PointerInput::Move(Vec2 point) {
    if (!pressed_) return;
    DragHandler* h = Handler();
    if (!h) return;
    if (!dragging_) {
        Vec2 d{point.x - start_.x, point.y - start_.y};
        // Compares squared lengths: the limit is 12 * 12 = 144, so a move of (12, 0) is still a
        // press, while (12, 1) gives 145 and starts the drag.
        if (d.x * d.x + d.y * d.y <= kDragThreshold * kDragThreshold) return;
        dragging_ = true;
        h->OnBeginDrag(start_);
        // OnBeginDrag may destroy the handler, so it is looked up again before OnDrag.
        if (!(h = Handler())) return;
    }
    h->OnDrag(point);
}

void PointerInput::Up(Vec2 point) {
    if (!pressed_) return;
    pressed_ = false;
    DragHandler* h = Handler();
    Node* pressed = pressNode_.Get();
    Node* handlerNode = drag_.Get() ? drag_.Get()->GetNode() : nullptr;
    // The press is copied out and cleared before any callback, so code that re-enters this object
    // finds no press in progress.
    bool dragged = dragging_;
    dragging_ = false;
    pressNode_ = {};
    drag_ = {};
    if (dragged) {
        if (h) h->OnEndDrag(point);
        return;
    }
    if (pressed && pressed != handlerNode && pressed->ActiveInHierarchy()) engine_.TapNode(pressed);
}

}  // namespace pantrova
