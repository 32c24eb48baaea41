#pragma once
#include "platform/Math.h"
#include "platform/Object.h"

namespace pantrova {

class Engine;
class Node;
class Component;

// A finger (or the mouse button) from press to release, in screen design pixels. A press on
// something outside every scroll view taps at once, as taps always have; a press inside one
// (a DragHandler on the hit node or an ancestor) is held: moved beyond kDragThreshold it
// becomes that view's drag and taps nothing, released before that it taps the pressed node.
class PointerInput {
public:
    static constexpr float kDragThreshold = 12.f;

    explicit PointerInput(Engine& engine) : engine_(engine) {}

    // The node the press landed on (null when nothing tappable or draggable was there).
    Node* Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);

    Engine& GetEngine() const { return engine_; }
    bool IsPressed() const { return pressed_; }
    bool IsDragging() const { return dragging_; }

private:
    class DragHandler* Handler() const;
    Engine& engine_;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 start_{};
    ObjectRef<Node> pressNode_;
    ObjectRef<Component> drag_;
};

}  // namespace pantrova
