/*
 * Turns uneven real frame times into fixed steps and runs the game's work inside them. Step fills
 * an accumulator, calls FixedStep for the whole steps it holds, then lays out and renders once.
 * FixedStep takes input first, then behaviours, routines, tweens and deferred changes. Game code
 * may change the tree or stop routines while these lists are being walked, so entries are held by
 * reference, stopped routines are only marked, and Defer puts changes off to a fixed point.
 * Drawing and hit testing share one sorted order, read from opposite ends.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/InputBlocker.h"
#include "platform/Log.h"
#include "platform/PointerInput.h"
#include "platform/RoutineRecord.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Clip.h"
#include "platform/widgets/TextInput.h"

namespace pantrova {
namespace {
Engine* gEngine = nullptr;
}  // namespace

Engine::Engine(uint32_t seed) : rng_(seed) {
    // Engines can nest: the newest becomes current, and its destructor hands the place back to the
    // one saved here. This relies on engines ending in the reverse order of their creation.
    previous_ = gEngine;
    gEngine = this;
    // Waits are stamped with the current engine's frame number, not a finished engine's.
    gRoutineFrame = 0;
    Random::Shared().Seed(seed);
    tweens_ = std::make_unique<TweenManager>();
    pointer_ = std::make_unique<PointerInput>(*this);
    world_ = std::make_unique<Node>("World");
    world_->worldRoot_ = true;
    world_->size = kDesignSize;
    world_->pivot = {0.f, 0.f};
    persistent_ = world_->CreateChild("Persistent");
    scene_ = world_->CreateChild("Scene");
    // These three nodes follow the frame: SetFrameSize later changes their size but leaves
    // baseSize_ at the design size.
    for (Node* n : {world_.get(), persistent_, scene_}) {
        n->size = kDesignSize;
        n->baseSize_ = kDesignSize;
        n->hasBaseSize_ = true;
        n->anchor = {0.f, 0.f};
        n->pivot = {0.f, 0.f};
    }
}

void Engine::SetFrameSize(Vec2 frame) {
    // The frame is never smaller than the design size on either axis; a larger one grows only up
    // to the widest and tallest limits. A request that clamps to the present size ends at the next
    // check, without a layout.
    frame = {std::clamp(frame.x, kDesignSize.x, kWidestFrame.x),
             std::clamp(frame.y, kDesignSize.y, kTallestFrame.y)};
    if (frame.x == frame_.x && frame.y == frame_.y) return;
    frame_ = frame;
    for (Node* n : {world_.get(), persistent_, scene_}) n->size = frame;
    layoutDirty_ = true;
    Layout();
}

void Engine::Layout() {
    // At the design size a layout runs only when marked dirty, which covers the one pass needed
    // after the frame shrinks back to it. At other sizes the children are laid out on each call,
    // so once per Step.
    if (!layoutDirty_ && frame_.x == kDesignSize.x && frame_.y == kDesignSize.y) return;
    layoutDirty_ = false;
    persistent_->LayoutChildren();
    scene_->LayoutChildren();
}

Engine::~Engine() {
    // Nodes go first, while this engine is still the current one and its tweens still exist,
    // because NodeDestroyed reaches into tweens_. Only then is the previous engine, with its frame
    // number, put back.
    Clear();
    world_.reset();
    tweens_.reset();
    gEngine = previous_;
    gRoutineFrame = previous_ ? previous_->time_.frameCount : 0;
}

Engine& Engine::Get() {
    return *gEngine;
}
Engine* Engine::TryGet() {
    return gEngine;
}

void Engine::Clear() {
    // Routines end before the nodes they may refer to. Deferred changes are dropped, not run. The
    // Persistent and Scene nodes themselves stay, as do registered scenes and back filters, so the
    // engine can be used again after a Clear.
    for (auto& r : routines_) r->stopped = true;
    CompactRoutines();
    deferred_.clear();
    if (world_) {
        while (persistent_->ChildCount())
            persistent_->DetachChild(persistent_->Child(persistent_->ChildCount() - 1));
        while (scene_->ChildCount()) scene_->DetachChild(scene_->Child(scene_->ChildCount() - 1));
    }
    // Destruction callbacks may have queued more.
    deferred_.clear();
    for (auto& r : routines_) r->stopped = true;
    CompactRoutines();
    if (tweens_) tweens_->Clear();
}

int Engine::AddBackFilter(std::function<bool()> filter) {
    // The token is the only way to remove a filter again. Tokens count upwards and are not reused
    // after a removal.
    backFilters_.emplace_back(nextBackFilter_, std::move(filter));
    return nextBackFilter_++;
}

void Engine::RemoveBackFilter(int token) {
    std::erase_if(backFilters_, [token](const auto& f) { return f.first == token; });
}

void Engine::SetBackground(bool inBackground) {
    // Only the change from background to foreground asks for the skip; repeating the present state
    // does nothing.
    if (background_ && !inBackground) skipNextDelta_ = true;
    background_ = inBackground;
}

void Engine::SetFocus(bool focused) {
    if (focused == !background_) return;
    SetBackground(!focused);
    InputEvent event;
    event.kind = InputEvent::Kind::Focus;
    event.flag = focused;
    // This runs between steps, so the event is reported under the number of the step about to
    // come. DispatchInput reports with the count already raised, so both name the step in which
    // the event takes effect.
    if (inputObserver_) inputObserver_(event, time_.frameCount + 1);
}

void Engine::Step(float realSeconds) {
    if (poller_) poller_(*this);
    double dt = std::clamp(realSeconds, 0.f, kMaxFrameSeconds);
    if (skipNextDelta_) {
        // The time spent away is not simulated: with an empty accumulator the loop below runs no
        // step, and this call only lays out and renders.
        dt = 0.0;
        accumulator_ = 0.0;
        skipNextDelta_ = false;
    }
    accumulator_ += dt;
    // A little slack so three frames of 0.05 s make nine steps despite rounding.
    constexpr double kStep = kStepSeconds;
    int steps = 0;
    while (accumulator_ + 1e-7 >= kStep && steps < kMaxStepsPerFrame) {
        // Because of the slack this can fall up to 1e-7 below zero; the check after the loop sets
        // such a remainder to zero.
        accumulator_ -= kStep;
        FixedStep();
        ++steps;
        // Coming back from the background drops what the frame had left.
        if (skipNextDelta_) {
            accumulator_ = 0.0;
            skipNextDelta_ = false;
            break;
        }
    }
    // A frame too slow for the cap loses the rest rather than running late for ever.
    if (accumulator_ < 0.0 || accumulator_ + 1e-7 >= kStep) accumulator_ = 0.0;
    time_.renderedFrames++;
    Layout();
    if (renderer_) renderer_(*this);
}

void Engine::FixedStep() {
    const float dt = kStepSeconds;
    // The number rises before anything else in the step, so input, updates and waits begun here
    // all see the same frame. Scaled time feeds updates, routines and tweens: with a timeScale of
    // 0 they still run, but with a delta of 0.
    time_.frameCount++;
    gRoutineFrame = time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;

    // The source runs before the queue is emptied, so what it queues for this frame is dispatched
    // in this same step.
    if (inputSource_) inputSource_(*this, time_.frameCount);
    if (!input_.empty()) {
        // The queue is moved out first: an event queued by a handler waits for the next step
        // instead of growing the list being walked.
        auto batch = std::move(input_);
        input_.clear();
        for (auto& event : batch) DispatchInput(event);
    }
    UpdateBehaviours(time_.deltaTime);
    RunRoutines(false, time_.deltaTime);
    tweens_->Update(time_.deltaTime);
    // Changes are applied before the end-of-frame routines, which therefore see their result, and
    // once more afterwards, so that what those routines defer does not wait for another step.
    ApplyDeferred();
    RunRoutines(true, time_.deltaTime);
    ApplyDeferred();
    CompactRoutines();
    if (stepObserver_) stepObserver_(*this);
}

void Engine::QueueInput(InputEvent event) {
    input_.push_back(std::move(event));
}

void Engine::DispatchInput(const InputEvent& event) {
    // The observer is told before any check, so it also sees events that are ignored below, such
    // as a press outside the frame.
    if (inputObserver_) inputObserver_(event, time_.frameCount);
    TextInput* focused = TextInput::Focused();
    switch (event.kind) {
        case InputEvent::Kind::Tap:
        case InputEvent::Kind::Down: {
            Vec2 p = event.point;
            if (p.x < 0.f || p.y < 0.f || p.x > frame_.x || p.y > frame_.y) return;
            // One drag at a time: other fingers wait until the held one lifts.
            if (pointer_->IsPressed() && event.pointer != pointerId_) return;
            Node* hit = HitTest(p);
            // Pressing anywhere but on the field being edited ends the edit, before the press
            // itself is handled. Pressing empty space counts too, since the hit is then null.
            if (focused && focused->GetNode() != hit) focused->EndEdit();
            pointerId_ = event.pointer;
            pointer_->Down(p);
            // A tap is a press and release at one point, so it takes the same path through the
            // pointer as a real finger.
            if (event.kind == InputEvent::Kind::Tap) pointer_->Up(p);
            break;
        }
        case InputEvent::Kind::Move:
            if (pointer_->IsPressed() && event.pointer == pointerId_) pointer_->Move(event.point);
            break;
        case InputEvent::Kind::Up:
            if (pointer_->IsPressed() && event.pointer == pointerId_) pointer_->Up(event.point);
            break;
        case InputEvent::Kind::TapPath:
            InjectTap(event.text);
            break;
        case InputEvent::Kind::Back: {
            bool handled = false;
            // The filter added last is asked first, and the first to return true ends the search.
            // backHandler_ is asked only when no filter took the event, and quitting needs both to
            // decline and the event's flag to be set.
            for (auto it = backFilters_.rbegin(); !handled && it != backFilters_.rend(); ++it)
                handled = it->second();
            handled = handled || (backHandler_ && backHandler_());
            if (!handled && event.flag) quitRequested_ = true;
            break;
        }
        case InputEvent::Kind::Focus:
            SetBackground(!event.flag);
            break;
        case InputEvent::Kind::Text:
            if (focused) focused->InsertText(event.text);
            break;
        case InputEvent::Kind::Clock:
            if (clockHandler_) clockHandler_(event.value);
            break;
        case InputEvent::Kind::Frame:
            SetFrameSize(event.point);
            break;
        case InputEvent::Kind::Key:
            if (!focused) break;
            if (event.text == "backspace") focused->Backspace();
            if (event.text == "enter" || event.text == "escape") focused->EndEdit();
            break;
    }
}

void Engine::StepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

bool Engine::StepUntil(const std::function<bool()>& condition, int maxFrames, float seconds) {
    // The condition is tested before each step and once after the last: with maxFrames 3 there are
    // at most three steps and four tests, and none of the steps runs if it already holds.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(seconds);
    }
    return condition();
}

namespace {
void CollectBehaviours(Node& node, std::vector<Behaviour*>& out) {
    // An inactive or destroyed node cuts off its whole subtree. Otherwise a node's behaviours come
    // before those of its children, and this is the order of Start and Update.
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (auto& c : node.Components())
        if (auto* b = c->AsBehaviour()) out.push_back(b);
    for (auto& ch : node.Children()) CollectBehaviours(*ch, out);
}
}  // namespace

void Engine::CollectUpdateLists(UpdateLists& lists) {
    // The scratch list is done with before any Start or Update is called, so a nested step can use
    // it as well.
    std::vector<Behaviour*>& walk = walkScratch_;
    walk.clear();
    CollectBehaviours(*world_, walk);
    lists.starting.clear();
    lists.updating.clear();
    for (Behaviour* b : walk) {
        // Started stays started, and an Update that does nothing is left out: neither list
        // misses a call the whole walk would make.
        if (!b->started_) lists.starting.push_back({b, b});
        // Each entry holds the behaviour twice, as a plain pointer and as a reference;
        // UpdateBehaviours chooses between them.
        if (!b->updateless_) lists.updating.push_back({b, b});
    }
}

void Engine::UpdateBehaviours(float dt) {
    // The lists are walked again only after a tree changed; between changes it is the same walk.
    // A step run from inside an update (never in the game, possible in a tool) walks lists of
    // its own, leaving the ones being iterated alone.
    UpdateLists ownLists;
    bool nested = updating_;
    UpdateLists& lists = nested ? ownLists : updateLists_;
    if (nested || !updateListValid_ || updateVersion_ != Node::TreeVersion()) {
        CollectUpdateLists(lists);
        if (!nested) {
            // The version is noted before game code runs, so a tree change made by a Start or
            // Update below makes the next step walk again.
            updateVersion_ = Node::TreeVersion();
            updateListValid_ = true;
            ++updateListWalks_;
        }
    }
    // Nothing can be deleted without a tree change, so until one the pointers are good; after
    // one (an update may destroy what comes after it) each is read through its reference.
    const uint64_t version = Node::TreeVersion();
    auto at = [&](const UpdateEntry& e) {
        return Node::TreeVersion() == version ? e.behaviour : e.ref.Get();
    };
    updating_ = true;
    // Start runs for everything collected before any Update of the frame.
    if (!lists.starting.empty()) {
        for (const UpdateEntry& e : lists.starting) {
            Behaviour* b = at(e);
            if (!b || !b->live_ || b->started_) continue;
            // Marked before the call, so a step run from inside Start does not start it a second
            // time.
            b->started_ = true;
            b->Start();
        }
        // A behaviour that was not live keeps its place and is tried again next step; only started
        // or deleted ones leave the list.
        std::erase_if(lists.starting, [&](const UpdateEntry& e) {
            Behaviour* b = at(e);
            return !b || b->started_;
        });
    }
    for (const UpdateEntry& e : lists.updating) {
        Behaviour* b = at(e);
        if (!b || !b->live_ || !b->started_) continue;
        if (b->GetNode()->IsDestroyed()) continue;
        b->Update(dt);
    }
    // Restores the outer state: after a nested step the outer one still counts as updating.
    updating_ = nested;
}

uint64_t Engine::AddRoutine(Behaviour* owner, void* address) {
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextRoutineId_++;
    rec->owner = owner;
    rec->root = Routine::Handle::from_address(address);
    rec->leaf = rec->root;
    rec->root.promise().record = rec.get();
    // The record lives on the heap, so this pointer holds even if the routine starts others and
    // the vector moves its elements.
    RoutineRecord* raw = rec.get();
    uint64_t id = rec->id;
    routines_.push_back(std::move(rec));
    ResumeRecord(*raw);  // runs up to its first wait now
    return id;
}

void Engine::ResumeRecord(RoutineRecord& record) {
    if (record.stopped || !record.leaf || record.root.done()) return;
    // A routine may start another while it runs, so the current one is saved and put back. The
    // running flag keeps CompactRoutines from destroying a coroutine frame that is still
    // executing.
    RoutineRecord* prev = gCurrentRoutine;
    gCurrentRoutine = &record;
    record.running = true;
    auto& p = record.leaf.promise();
    // The old wait is cleared before resuming, so the routine can set its next one. RunRoutines
    // does not resume a wait of None.
    p.wait = WaitKind::None;
    p.until = nullptr;
    record.leaf.resume();
    record.running = false;
    gCurrentRoutine = prev;
    if (record.root.done()) record.stopped = true;
}

void Engine::RunRoutines(bool endOfFrame, float dt) {
    size_t count = routines_.size();  // routines started during this pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord* r = routines_[i].get();
        if (r->stopped || !r->leaf || r->root.done()) continue;
        auto& p = r->leaf.promise();
        bool resume = false;
        switch (p.wait) {
            case WaitKind::None:
                break;
            case WaitKind::EndOfFrame:
                // Less-or-equal lets a wait begun in this step end in this step's last pass. The
                // other waits use a strict less-than: a NextFrame wait begun in frame 10 resumes
                // in frame 11.
                resume = endOfFrame && p.waitFrame <= time_.frameCount;
                break;
            case WaitKind::NextFrame:
                resume = !endOfFrame && p.waitFrame < time_.frameCount;
                break;
            case WaitKind::Seconds:
                if (!endOfFrame && p.waitFrame < time_.frameCount) {
                    // Counting starts the step after the wait began and uses scaled time. With 0.1
                    // s steps, a 0.5 s wait begun in frame 10 ends in frame 15; with a timeScale
                    // of 0 it stands still.
                    p.secondsLeft -= dt;
                    // A little slack so 5 frames of 0.1 s finish a 0.5 s wait despite rounding.
                    resume = p.secondsLeft <= 1e-5f;
                }
                break;
            case WaitKind::Until:
                if (!endOfFrame && p.waitFrame < time_.frameCount) resume = !p.until || p.until();
                break;
        }
        if (resume) ResumeRecord(*r);
    }
}

void Engine::CompactRoutines() {
    // In place, keeping the order: this runs every step, and most steps end no routine.
    size_t kept = 0;
    // Survivors slide down over the gaps: of A, B, C with B stopped, A stays at 0, C moves to 1
    // and the list shrinks to two. A stopped routine that is still running is kept for a later
    // pass.
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& r = routines_[i];
        if (!r->running && (r->stopped || !r->root || r->root.done())) {
            if (r->root) r->root.destroy();
            r.reset();
            continue;
        }
        if (kept != i) routines_[kept] = std::move(r);
        ++kept;
    }
    routines_.resize(kept);
}

void Engine::StopRoutine(uint64_t id) {
    // Only marks it, which is enough to keep it from being resumed; CompactRoutines frees it
    // later. An unknown id does nothing.
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
}

void Engine::StopRoutinesOf(Behaviour* owner) {
    for (auto& r : routines_)
        if (r->owner == owner) r->stopped = true;
    // Frames that are not executing can go at once, so they never outlive their owner.
    bool anyRunning = false;
    // If any routine is executing, perhaps the one that led here, the list must not shift under
    // RunRoutines, so removal is left to a later CompactRoutines.
    for (auto& r : routines_) anyRunning |= r->running;
    if (!anyRunning) CompactRoutines();
}

size_t Engine::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& r : routines_)
        if (!r->stopped && r->root && !r->root.done()) ++n;
    return n;
}

void Engine::NodeDestroyed(Node* node) {
    // Tweens must not go on writing to a node that is gone, nor may a later tap be paired with it.
    if (tweens_) tweens_->KillTarget(node);
    if (lastTapNode_ == node) lastTapNode_ = nullptr;
}

Node* Engine::FindNode(std::string_view path) {
    return world_->Find(path);
}

void Engine::RegisterScene(const std::string& name, SceneFactory factory) {
    scenes_[name] = std::move(factory);
}

std::shared_ptr<Engine::SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    // The load happens when deferred changes are applied, so the caller's scene survives until
    // then. The name is looked up at that point, so a scene registered in the meantime is found. A
    // failed load leaves the old scene in place and also sets isDone, so waiting code has to look
    // at failed.
    Defer([this, load]() {
        auto it = scenes_.find(load->name);
        if (it == scenes_.end()) {
            Log::Error("Scene '" + load->name + "' couldn't be loaded: it is not registered.");
            load->failed = true;
            load->isDone = true;
            return;
        }
        while (scene_->ChildCount()) scene_->DetachChild(scene_->Child(scene_->ChildCount() - 1));
        // Set before the factory runs, so code called while the scene is built already sees the
        // new name.
        activeScene_ = load->name;
        it->second(*scene_);
        load->isDone = true;
    });
    return load;
}

void Engine::Defer(std::function<void()> change) {
    deferred_.push_back(std::move(change));
}

void Engine::ApplyDeferred() {
    // Changes may queue more changes; apply until quiet, with a bound against loops.
    for (int round = 0; round < 16 && !deferred_.empty(); ++round) {
        // Changes queued by this batch go into the next round. What is left after 16 rounds stays
        // queued for the next call.
        auto batch = std::move(deferred_);
        deferred_.clear();
        for (auto& change : batch) change();
    }
}

int Engine::LayerIndex(const std::string& layer) {
    // The position is the drawing rank, so "Loading" (4) lies over "Popup" (3). An unknown name
    // ranks as "Default".
    static const char* kLayers[] = {"Default", "Scene", "Game", "Popup", "Loading"};
    for (int i = 0; i < 5; ++i)
        if (layer == kLayers[i]) return i;
    return 0;
}

namespace {
struct DrawEntry {
    Node* node;
    int layer;
    int order;
    int index;
};
void CollectDraw(Node& node, std::vector<DrawEntry>& out, int& index) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    out.push_back({&node, Engine::LayerIndex(node.EffectiveLayer()), node.EffectiveOrder(), index++});
    for (auto& ch : node.Children()) CollectDraw(*ch, out, index);
}
}  // namespace

void Engine::CollectDrawOrder(std::vector<Node*>& out) {
    std::vector<DrawEntry> entries;
    int index = 0;
    CollectDraw(*world_, entries, index);
    // Layer outweighs order, and order outweighs tree position: a Popup node of order 0 comes
    // after a Game node of order 50. On a tie the walk index puts parents before children and
    // earlier siblings before later ones.
    std::stable_sort(entries.begin(), entries.end(), [](const DrawEntry& a, const DrawEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    out.clear();
    for (auto& e : entries) out.push_back(e.node);
}

Node* Engine::HitTest(Vec2 p) {
    std::vector<Node*> order;
    CollectDrawOrder(order);
    // Walks from the last drawn to the first, so the topmost match wins. Nodes without a tap or
    // drag handler are passed over and do not shield what lies below them.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Node* n = *it;
        // A blocker's hole lets the tap through to what lies below it.
        if (auto* blocker = n->GetComponent<InputBlocker>(); blocker && blocker->HoleContains(p)) continue;
        bool tappable = false;
        for (auto& c : n->Components())
            if (dynamic_cast<TapHandler*>(c.get()) || dynamic_cast<DragHandler*>(c.get())) tappable = true;
        if (!tappable || n->size.x <= 0.f || n->size.y <= 0.f) continue;
        // The point is brought into the node's own space, so a moved or scaled node is tested
        // against its plain rect.
        Vec2 local = n->WorldTransform().Inverse().Apply(p);
        if (n->LocalRect().Contains(local) && IsInsideClip(*n, p)) return n;
    }
    return nullptr;
}

bool Engine::TapAt(Vec2 p) {
    Node* n = HitTest(p);
    if (!n) return false;
    // Goes straight to the node without the pointer, so no press or drag begins. True means a node
    // was hit, even if a filter then stops the tap.
    TapNode(n);
    return true;
}

void Engine::TapNode(Node* node) {
    if (!node || !node->ActiveInHierarchy()) return;
    for (const Node* n = node; n; n = n->Parent())
        for (auto& c : n->Components())
            if (auto* f = dynamic_cast<const TapFilter*>(c.get()); f && f->BlocksTaps()) return;
    // Decided before the handlers run, since they may destroy the node. The life token rules out a
    // new node at the old address, and unscaled time keeps the interval independent of timeScale.
    bool isDouble = lastTapNode_ == node && !lastTapToken_.expired() &&
                    time_.unscaledTime - lastTapTime_ <= kDoubleTapSeconds;
    ObjectRef<Node> ref(node);
    // Handlers are gathered as references first, because an OnTap may delete components or the
    // node itself; those gone by their turn are skipped.
    std::vector<ObjectRef<Component>> handlers;
    for (auto& c : node->Components())
        if (dynamic_cast<TapHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers)
        if (auto* c = h.Get()) dynamic_cast<TapHandler*>(c)->OnTap();
    if (isDouble) {
        for (auto& h : handlers)
            if (auto* c = h.Get()) dynamic_cast<TapHandler*>(c)->OnDoubleTap();
        lastTapNode_ = nullptr;  // a third tap starts a new pair
        return;
    }
    // A node destroyed by its own tap is not remembered as the first half of a double tap.
    if (ref) {
        lastTapNode_ = node;
        lastTapToken_ = node->LifeToken();
        lastTapTime_ = time_.unscaledTime;
    }
}

bool Engine::InjectTap(std::string_view path) {
    Node* n = FindNode(path);
    if (!n || !n->ActiveInHierarchy()) {
        Log::Warning("Tap on a missing or inactive node: " + std::string(path));
        return false;
    }
    // A player cannot tap what a scroll view has moved out of sight.
    Rect r = n->LocalRect();
    if (!IsInsideClip(*n, n->WorldTransform().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f}))) {
        Log::Warning("Tap on a node clipped out of view: " + std::string(path));
        return false;
    }
    if (IsBehindBlocker(n)) {
        Log::Warning("Tap on a node behind an input blocker: " + std::string(path));
        return false;
    }
    // The checks above stand in for hit testing, since the node is named by path and not found by
    // a point. A tap filter can still stop the tap, and the result is true all the same.
    TapNode(n);
    return true;
}

bool Engine::IsBehindBlocker(Node* node) {
    // Without any blocker there is no need to collect and sort the whole tree.
    if (!node || InputBlocker::Instances() == 0) return false;
    std::vector<Node*> order;
    CollectDrawOrder(order);
    auto at = std::find(order.begin(), order.end(), node);
    if (at == order.end()) return false;
    Rect r = node->LocalRect();
    Vec2 centre = node->WorldTransform().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    // Only nodes drawn after this one can cover it. The centre alone is tested, so a blocker over
    // just an edge does not count, nor does one whose hole contains the centre.
    for (auto it = at + 1; it != order.end(); ++it) {
        auto* blocker = (*it)->GetComponent<InputBlocker>();
        if (!blocker || blocker->HoleContains(centre)) continue;
        Rect b = (*it)->LocalRect();
        Vec2 local = (*it)->WorldTransform().Inverse().Apply(centre);
        if (b.Contains(local)) return true;
    }
    return false;
}

}  // namespace pantrova
