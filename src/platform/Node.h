#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace pantrova {

class Component;
class Behaviour;
class Engine;

// One element of the scene tree. Positions are in design pixels (y down; the screen is 720
// wide and 1280 high at 9:16, taller or wider on other shapes: see Engine::FrameSize),
// relative to the parent's anchor point; `pivot` is the point of the node's own rect that
// sits at its position.
class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Hierarchy.
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    Node* AddChild(std::unique_ptr<Node> child);
    Node* CreateChild(std::string name);
    // Moves this node under `newParent` (last child). Returns false for a cycle.
    bool SetParent(Node* newParent);
    std::unique_ptr<Node> DetachChild(Node* child);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // "a/b/c" below this node; "" is this node.
    Node* Find(std::string_view path) const;
    // First node of that name anywhere below (depth first), or null.
    Node* FindDeep(std::string_view name) const;
    // Names from the world root down, "/" between them.
    std::string Path() const;
    Node* Root();

    // Active state.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // True while attached below an engine's world root.
    bool InWorld() const;
    bool IsDestroyed() const { return destroyed_; }
    // Queued: applied at the engine's fixed point of the frame (or now when not in a world).
    void Destroy();

    // Transform and drawing.
    Vec2 localPosition{0.f, 0.f};
    Vec2 localScale{1.f, 1.f};
    float rotation = 0.f;  // degrees, clockwise on screen
    Vec2 size{0.f, 0.f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchor{0.5f, 0.5f};
    // A thumb target: in a left-handed layout it swaps to the other side of its parent (its
    // position, anchor and pivot mirrored); what is inside it keeps its own order.
    bool mirrored = false;
    // How much of its parent's growth beyond the parent's own size the node takes, per axis
    // (0 none, 1 all): a ground with 1 covers its parent on any screen shape. The size set
    // before the first layout is the node's size on the 9:16 screen; Engine::Layout adds the
    // growth to it, so code must not resize a stretched node itself. A node that does not
    // stretch hands its parent's growth on to its children.
    Vec2 stretch{0.f, 0.f};
    // An empty layer inherits the parent's; order sorts within a layer.
    std::string sortingLayer;
    int sortingOrder = 0;
    bool overrideSorting = false;

    Affine LocalTransform() const;
    // From this node's local space (origin at its pivot) to screen design pixels.
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().Apply({0.f, 0.f}); }
    void SetWorldPosition(Vec2 p);
    // Rect in local space (relative to pivot).
    Rect LocalRect() const {
        Vec2 p = ShownPivot();
        return {-p.x * size.x, -p.y * size.y, size.x, size.y};
    }
    // True while `mirrored` takes effect.
    bool IsMirrored() const { return mirrored && LeftHanded(); }
    Vec2 ShownPivot() const { return IsMirrored() ? Vec2{1.f - pivot.x, pivot.y} : pivot; }
    Vec2 ShownAnchor() const { return IsMirrored() ? Vec2{1.f - anchor.x, anchor.y} : anchor; }
    Vec2 ShownPosition() const {
        return IsMirrored() ? Vec2{-localPosition.x, localPosition.y} : localPosition;
    }
    // How much larger than its 9:16 size the node is now (a stretched node, the screen's roots).
    Vec2 Growth() const { return hasBaseSize_ ? size - baseSize_ : Vec2{}; }
    // The growth this node hands on to its children: its own when it stretches (or is a
    // screen's root), else what its parent hands on. A prefab placed under it is sized by it.
    Vec2 HandedGrowth() const {
        if (hasBaseSize_ || stretch.x != 0.f || stretch.y != 0.f || !parent_) return Growth();
        return parent_->HandedGrowth();
    }
    // Sizes this node by its stretch against its parent's `parentGrowth`, then its children.
    void FitTo(Vec2 parentGrowth);
    // Sizes the stretched children against this node's growth.
    void LayoutChildren();
    // Inherited layer name and order, for drawing and hit testing.
    const std::string& EffectiveLayer() const;
    int EffectiveOrder() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf_) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }

    // A deep copy: transform, names, active flags and every component that can clone itself.
    std::unique_ptr<Node> Clone() const;

    // Moves on every change of any tree's shape, active flags or components, so lists built
    // from a walk (the behaviours the frame loop updates) know when to walk again.
    static uint64_t TreeVersion() { return treeVersion_; }

private:
    friend class Engine;
    static bool LeftHanded();
    void PropagateActive(bool wasActive);
    void MarkDestroyed();
    void NotifyEnabled(bool enabled);
    static void TreeChanged() { ++treeVersion_; }

    static uint64_t treeVersion_;

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool worldRoot_ = false;
    bool hasBaseSize_ = false;  // baseSize_ holds the size before any growth
    Vec2 baseSize_{0.f, 0.f};
};

}  // namespace pantrova
