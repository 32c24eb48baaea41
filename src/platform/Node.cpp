/*
 * Keeps the scene tree: each node owns its children and components, and changes to the tree decide
 * when behaviours wake, go live and stop. Attaching, moving, detaching and SetActive read
 * ActiveInHierarchy first, make the change, then hand the old state to PropagateActive, which
 * tells the subtree when the answer differs. In a world, Destroy marks and silences the subtree at
 * once and leaves the freeing to the engine's deferred queue. Transforms, layers and orders are
 * worked out by walking up the parents on each call.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/Accessibility.h"
#include "platform/Behaviour.h"
#include "platform/Component.h"
#include "platform/Engine.h"

namespace pantrova {

uint64_t Node::treeVersion_ = 0;

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children first, so a behaviour's OnDestroy still finds its parent.
    while (!children_.empty()) children_.pop_back();
    TreeChanged();
    // A behaviour that never woke gets no OnDestroy, and destroyedCalled_ keeps one already told
    // by RemoveComponent from hearing it twice.
    for (auto& c : components_) {
        if (auto* b = c->AsBehaviour()) {
            if (b->live_) b->SetLive(false);
            if (b->awoken_ && !b->destroyedCalled_) {
                b->destroyedCalled_ = true;
                b->OnDestroy();
            }
        }
    }
    if (auto* engine = Engine::TryGet()) engine->NodeDestroyed(this);
    components_.clear();
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    Node* raw = child.get();
    // Read before linking: a detached node answers false here, so joining an active parent shows
    // up as a change.
    bool wasActive = raw->ActiveInHierarchy();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    TreeChanged();
    raw->PropagateActive(wasActive);
    return raw;
}

Node* Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

bool Node::SetParent(Node* newParent) {
    if (newParent == parent_) {
        SetAsLastSibling();
        return true;
    }
    // The walk starts at newParent itself, so moving a node under itself or under its own
    // descendant is refused before anything is unlinked.
    for (Node* n = newParent; n; n = n->parent_)
        if (n == this) return false;
    std::unique_ptr<Node> self;
    bool wasActive = ActiveInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        if (it == sib.end()) return false;
        self = std::move(*it);
        sib.erase(it);
        TreeChanged();
    } else {
        return false;  // a root is owned by whoever made it; it cannot be moved this way
    }
    parent_ = nullptr;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
        // Moving between two active parents leaves the state as it was, so no behaviour is stopped
        // or restarted.
        PropagateActive(wasActive);
    } else {
        PropagateActive(wasActive);
        // Parentless nodes cannot own themselves: destroy.
        self.reset();
    }
    return true;
}

// Ownership passes to the caller, and ignoring the result deletes the node. Its behaviours are
// told to stop after the unlinking, so they see no parent then.
std::unique_ptr<Node> Node::DetachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    bool wasActive = child->ActiveInHierarchy();
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    TreeChanged();
    out->parent_ = nullptr;
    out->PropagateActive(wasActive);
    return out;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

// `index` is the place the node ends up in, counted after its removal: in A B C D, moving A to 2
// gives B C A D. Out-of-range values are clamped to the ends.
void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int from = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from == index) return;
    auto self = std::move(sib[from]);
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + index, std::move(self));
    TreeChanged();
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Empty parts are skipped, so "a//b" equals "a/b". The first live child of a name is taken without
// going back: if its branch lacks the rest of the path, a later sibling of the same name is not
// tried.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->destroyed_) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Node*>(cur);
}

Node* Node::FindDeep(std::string_view name) const {
    for (auto& ch : children_) {
        if (ch->destroyed_) continue;
        if (ch->name_ == name) return ch.get();
        if (Node* n = ch->FindDeep(name)) return n;
    }
    return nullptr;
}

std::string Node::Path() const {
    std::vector<const Node*> chain;
    // The world root's own name is left out; a detached tree starts at its topmost node.
    for (const Node* n = this; n && !n->worldRoot_; n = n->parent_) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

bool Node::InWorld() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->worldRoot_;
}

bool Node::ActiveInHierarchy() const {
    const Node* n = this;
    for (; n; n = n->parent_) {
        if (!n->activeSelf_ || n->destroyed_) return false;
        if (n->worldRoot_) return true;
    }
    return false;  // detached trees are not live
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive ancestor both readings are false, so the flag changes and no callback
    // runs.
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    TreeChanged();
    PropagateActive(wasActive);
}

void Node::PropagateActive(bool wasActive) {
    bool nowActive = ActiveInHierarchy();
    if (wasActive == nowActive) return;
    NotifyEnabled(nowActive);
}

// On disable the node's own flag may already be off, as SetActive clears it first, so that flag
// stops the walk just when enabling.
void Node::NotifyEnabled(bool enabled) {
    // Parent before children on enable, and the same order on disable: the order the
    // designer sees in the tree.
    if (!activeSelf_ && enabled) return;
    // What to tell is copied first, as callbacks may change the tree; the copies share one
    // stack (a nested call pushes above this one's part and pops back), so a scene of
    // thousands of nodes is told without a list made for each.
    static std::vector<Behaviour*> behaviourStack;
    static std::vector<Node*> kidStack;
    // Positions are kept as indexes, since a nested call may grow the vector and move its storage.
    const size_t firstBehaviour = behaviourStack.size();
    for (auto& c : components_)
        if (auto* b = c->AsBehaviour()) behaviourStack.push_back(b);
    const size_t endBehaviour = behaviourStack.size();
    for (size_t i = firstBehaviour; i < endBehaviour; ++i) {
        Behaviour* b = behaviourStack[i];
        // Awake may delete the behaviour or switch the node off; `ref` and the second activity
        // check catch both before it is set live.
        ObjectRef<Behaviour> ref(b);
        if (enabled) {
            if (!b->awoken_) {
                b->awoken_ = true;
                b->Awake();
                if (!ref || !ActiveInHierarchy()) continue;
            }
            // live_ may already be set by a nested call from Awake, so it is checked to avoid
            // starting twice.
            if (b->enabled_ && !b->live_) b->SetLive(true);
        } else if (b->live_) {
            b->SetLive(false);
        }
    }
    behaviourStack.resize(firstBehaviour);
    const size_t firstKid = kidStack.size();
    for (auto& ch : children_) kidStack.push_back(ch.get());
    const size_t endKid = kidStack.size();
    for (size_t i = firstKid; i < endKid; ++i) {
        Node* k = kidStack[i];
        // A child switched off by itself was not active before and is not now, so its subtree has
        // nothing to hear.
        if (!k->activeSelf_) continue;
        if (enabled && !ActiveInHierarchy()) break;  // a callback turned us off again
        k->NotifyEnabled(enabled);
    }
    kidStack.resize(firstKid);
}

// The whole subtree is marked, so Find, FindDeep and ActiveInHierarchy pass over it before the
// memory goes.
void Node::MarkDestroyed() {
    destroyed_ = true;
    TreeChanged();
    for (auto& ch : children_) ch->MarkDestroyed();
}

void Node::Destroy() {
    if (destroyed_) return;
    Engine* engine = Engine::TryGet();
    if (!engine || !InWorld()) {
        if (parent_) parent_->DetachChild(this);  // the returned pointer deletes the node
        return;
    }
    // Must come before MarkDestroyed, after which ActiveInHierarchy is false.
    bool wasActive = ActiveInHierarchy();
    MarkDestroyed();
    // Disable now so routines stop and nothing updates in the rest of the frame; the memory
    // goes at the fixed point.
    if (wasActive) NotifyEnabled(false);
    // The node may be gone before the queue runs, for instance with its parent, so a reference
    // that can turn null is kept. DetachChild then sends no second disable, as a destroyed node
    // reads as inactive before and after.
    ObjectRef<Node> self(this);
    engine->Defer([self]() {
        Node* n = self.Get();
        if (!n || !n->parent_) return;
        n->parent_->DetachChild(n);
    });
}

// Example: a 200 by 100 parent with a centred pivot has its rect at (-100, -50). Anchor (1, 0)
// gives (100, -50), its top right corner, and position (-10, 10) lands at (90, -40).
Affine Node::LocalTransform() const {
    Vec2 origin{0.f, 0.f};
    if (parent_) {
        // The parent's local space has its origin at its pivot; anchor is a point of its rect.
        Rect pr = parent_->LocalRect();
        Vec2 a = ShownAnchor();
        origin = {pr.x + a.x * pr.w, pr.y + a.y * pr.h};
    }
    return Affine::Make(origin + ShownPosition(), rotation, localScale);
}

Affine Node::WorldTransform() const {
    Affine m = LocalTransform();
    // Each parent goes on the left, so the point passes through the nearest one first.
    for (const Node* p = parent_; p; p = p->parent_) m = p->LocalTransform() * m;
    return m;
}

void Node::SetWorldPosition(Vec2 p) {
    if (!parent_) {
        localPosition = p;
        return;
    }
    Affine parentWorld = parent_->WorldTransform();
    // Undoes LocalTransform in reverse: back into the parent's space, then minus the anchor point.
    Vec2 inParent = parentWorld.Inverse().Apply(p);
    Rect pr = parent_->LocalRect();
    Vec2 a = ShownAnchor();
    localPosition = inParent - Vec2{pr.x + a.x * pr.w, pr.y + a.y * pr.h};
    // ShownPosition negates x for a mirrored node, so the stored value is negated here to cancel
    // it.
    if (IsMirrored()) localPosition.x = -localPosition.x;
}

void Node::FitTo(Vec2 parentGrowth) {
    if (stretch.x == 0.f && stretch.y == 0.f) {
        // A node that keeps its size hands the growth on, so a picture inside a fixed box
        // (the kitchen's wall in its table) can still grow with the screen.
        for (auto& ch : children_) ch->FitTo(parentGrowth);
        return;
    }
    if (!hasBaseSize_) {
        baseSize_ = size;
        hasBaseSize_ = true;
    }
    // An axis that does not stretch stays the code's to size (an island's width).
    if (stretch.x == 0.f) baseSize_.x = size.x;
    if (stretch.y == 0.f) baseSize_.y = size.y;
    // Computed from the base, so repeated layouts do not add up: base width 720 with stretch 1
    // gives 800 for a growth of 80, and a later growth of 40 gives 760.
    size = {baseSize_.x + parentGrowth.x * stretch.x, baseSize_.y + parentGrowth.y * stretch.y};
    LayoutChildren();
}

void Node::LayoutChildren() {
    Vec2 growth = Growth();
    for (auto& ch : children_) ch->FitTo(growth);
}

bool Node::LeftHanded() {
    return Accessibility::Current().leftHanded;
}

const std::string& Node::EffectiveLayer() const {
    static const std::string kDefault = "Default";
    for (const Node* n = this; n; n = n->parent_)
        if (!n->sortingLayer.empty()) return n->sortingLayer;
    return kDefault;
}

// The nearest node that overrides sorting or names a layer decides. A sortingOrder set without
// either is passed over: 5 on such a child under a parent with a layer and order 2 gives 2.
int Node::EffectiveOrder() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->overrideSorting || !n->sortingLayer.empty()) return n->sortingOrder;
    return 0;
}

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    TreeChanged();
    // Outside an active tree Awake waits until NotifyEnabled first reaches the node.
    if (auto* b = raw->AsBehaviour(); b && ActiveInHierarchy()) {
        ObjectRef<Behaviour> ref(b);
        // Set before the call, so a nested NotifyEnabled does not wake it again.
        b->awoken_ = true;
        b->Awake();
        if (ref && b->enabled_ && ActiveInHierarchy() && !b->live_) b->SetLive(true);
    }
    return raw;
}

void Node::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](auto& p) { return p.get() == component; });
    if (it == components_.end()) return;
    TreeChanged();
    if (auto* b = component->AsBehaviour()) {
        if (b->live_) b->SetLive(false);
        if (b->awoken_ && !b->destroyedCalled_) {
            b->destroyedCalled_ = true;
            b->OnDestroy();
        }
    }
    auto owned = std::move(*it);
    components_.erase(it);
    // Deleting may be unsafe inside the component's own callback: defer when we can.
    if (auto* engine = Engine::TryGet()) {
        // A lambda holding a unique_ptr cannot be copied; the shared holder makes it copyable.
        // With no engine, `owned` frees the component on return.
        auto holder = std::make_shared<std::unique_ptr<Component>>(std::move(owned));
        engine->Defer([holder]() { holder->reset(); });
    }
}

// The copy has no parent and is no world root, so nothing wakes while it is built; Awake comes
// once it joins an active tree. Components whose CloneComponent returns null and destroyed
// children are left out.
std::unique_ptr<Node> Node::Clone() const {
    auto copy = std::make_unique<Node>(name_);
    copy->localPosition = localPosition;
    copy->localScale = localScale;
    copy->rotation = rotation;
    copy->size = size;
    copy->pivot = pivot;
    copy->anchor = anchor;
    copy->mirrored = mirrored;
    copy->stretch = stretch;
    // Without the base size, a copy of a grown node would take its grown size as the base and grow
    // again.
    copy->hasBaseSize_ = hasBaseSize_;
    copy->baseSize_ = baseSize_;
    copy->sortingLayer = sortingLayer;
    copy->sortingOrder = sortingOrder;
    copy->overrideSorting = overrideSorting;
    copy->activeSelf_ = activeSelf_;
    for (auto& c : components_)
        if (auto cc = c->CloneComponent()) {
            cc->node_ = copy.get();
            copy->components_.push_back(std::move(cc));
        }
    for (auto& ch : children_)
        if (!ch->destroyed_) copy->AddChild(ch->Clone());
    return copy;
}

}  // namespace pantrova
