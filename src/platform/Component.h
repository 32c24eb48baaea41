#pragma once
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"

namespace pantrova {

class Node;

// Something attached to a node: a widget (data the backend draws) or a behaviour (game code).
class Behaviour;
class Button;
class PrefabLink;

class Component : public Object {
public:
    ~Component() override = default;

    Node* GetNode() const { return node_; }
    Node& node() const { return *node_; }

    // Copy for Node::Clone; null when the component cannot be copied (it is then left out).
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    // This component as a behaviour, or null: the frame loop asks it of every component each
    // step, far cheaper than a dynamic_cast.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    // The same for the two kinds binding a prefab looks for on every node it copies.
    virtual Button* AsButton() { return nullptr; }
    virtual PrefabLink* AsPrefabLink() { return nullptr; }

private:
    friend class Node;
    Node* node_ = nullptr;
};

// Implemented by components that receive taps (buttons, stations, click handlers).
class TapHandler {
public:
    virtual ~TapHandler() = default;
    virtual void OnTap() {}
    // A second tap on the same node within Engine::kDoubleTapSeconds; OnTap ran for both.
    virtual void OnDoubleTap() {}
};

// Implemented by components that can stop taps reaching their node and everything below it
// (a fade group that is not interactable).
class TapFilter {
public:
    virtual ~TapFilter() = default;
    virtual bool BlocksTaps() const = 0;
};

// Implemented by components that follow a finger (a scroll view). A press inside one is held:
// its tap fires on release, and only when the finger did not move beyond
// Engine::kDragThreshold; past it the press becomes a drag. Points are screen design pixels.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnPointerDown(Vec2 /*point*/) {}
    virtual void OnBeginDrag(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnEndDrag(Vec2 /*point*/) {}
};

// Implemented by components that clip what their node's subtree draws, and where it can be
// tapped, to the node's rect.
class ContentClip {
public:
    virtual ~ContentClip() = default;
    virtual bool ClipsChildren() const = 0;
};

}  // namespace pantrova
