/*
 * Turns a node's position, scale or rotation into getter and setter callbacks and hands them to
 * the running engine's tween manager. Each node builder asks ManagerFor for that manager, gives
 * back an empty handle when there is none, and passes the new tween through OnNode, which ties it
 * to the node's life. The callbacks hold a raw node pointer, so that tie has to be in place before
 * the manager first steps the tween. DoFade and To take the caller's own callbacks and get no such
 * tie.
 */
#include "platform/tween/NodeTweens.h"

#include <string>

#include "platform/Accessibility.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/tween/TweenManager.h"

namespace pantrova {
namespace {

TweenManager* ManagerFor(const char* what, const Node* node, bool needsNode = true) {
    if (needsNode && !node) {
        Log::Warning(std::string(what) + ": no node to tween.");
        return nullptr;
    }
    TweenManager* manager = CurrentTweens();
    if (!manager) Log::Error(std::string(what) + ": no engine is running, the tween was not made.");
    return manager;
}

// Makes two separate links: the target lets a kill find the tween by pointer, and the life token
// lets the manager's Step drop it before any write once the node is gone.
TweenHandle OnNode(TweenManager& manager, TweenHandle handle, Node* node) {
    handle.SetTarget(node);
    manager.Guard(handle, node->LifeToken());
    return handle;
}

// The getter is not read here but when the tween starts, so a delayed tween sets off from wherever
// the node is by then.
TweenHandle NodeVec2(const char* what, Node* node, Vec2 to, float duration, Vec2 Node::*field) {
    TweenManager* m = ManagerFor(what, node);
    if (!m) return {};
    return OnNode(*m,
                  m->To([node, field] { return node->*field; }, [node, field](Vec2 v) { node->*field = v; },
                        to, duration),
                  node);
}

// Touches one axis only, so an x and a y tween can run on the same node without overwriting each
// other.
TweenHandle NodeAxis(const char* what, Node* node, float to, float duration, float Vec2::*axis) {
    TweenManager* m = ManagerFor(what, node);
    if (!m) return {};
    return OnNode(*m,
                  m->To([node, axis] { return node->localPosition.*axis; },
                        [node, axis](float v) { node->localPosition.*axis = v; }, to, duration),
                  node);
}

// `punch` is an offset around the value read at the start, not an end value as in the helpers
// above.
TweenHandle NodePunch(const char* what, Node* node, Vec2 punch, float duration, int vibrato, float elasticity,
                      Vec2 Node::*field) {
    TweenManager* m = ManagerFor(what, node);
    if (!m) return {};
    return OnNode(*m,
                  m->Punch([node, field] { return node->*field; },
                           [node, field](Vec2 v) { node->*field = v; }, punch, duration, vibrato, elasticity),
                  node);
}

}  // namespace

TweenManager* CurrentTweens() {
    Engine* engine = Engine::TryGet();
    return engine ? &engine->Tweens() : nullptr;
}

TweenHandle DoMove(Node* node, Vec2 to, float duration) {
    return NodeVec2("DoMove", node, to, duration, &Node::localPosition);
}

TweenHandle DoMoveX(Node* node, float to, float duration) {
    return NodeAxis("DoMoveX", node, to, duration, &Vec2::x);
}

TweenHandle DoMoveY(Node* node, float to, float duration) {
    return NodeAxis("DoMoveY", node, to, duration, &Vec2::y);
}

TweenHandle DoWorldMove(Node* node, Vec2 to, float duration) {
    TweenManager* m = ManagerFor("DoWorldMove", node);
    if (!m) return {};
    return OnNode(*m,
                  m->To([node] { return node->WorldPosition(); },
                        [node](Vec2 v) { node->SetWorldPosition(v); }, to, duration),
                  node);
}

TweenHandle DoScale(Node* node, float to, float duration) {
    return DoScale(node, Vec2{to, to}, duration);
}

TweenHandle DoScale(Node* node, Vec2 to, float duration) {
    return NodeVec2("DoScale", node, to, duration, &Node::localScale);
}

TweenHandle DoPunchScale(Node* node, Vec2 punch, float duration, int vibrato, float elasticity) {
    return NodePunch("DoPunchScale", node, punch, duration, vibrato, elasticity, &Node::localScale);
}

TweenHandle DoPunchPosition(Node* node, Vec2 punch, float duration, int vibrato, float elasticity) {
    // A shake is the motion most asked to go; it still runs (callbacks fire) without moving.
    if (Accessibility::Current().reducedMotion) punch = {0.f, 0.f};
    return NodePunch("DoPunchPosition", node, punch, duration, vibrato, elasticity, &Node::localPosition);
}

TweenHandle DoRotate(Node* node, float degrees, float duration) {
    TweenManager* m = ManagerFor("DoRotate", node);
    if (!m) return {};
    return OnNode(
        *m,
        m->To([node] { return node->rotation; }, [node](float v) { node->rotation = v; }, degrees, duration),
        node);
}

// Without points the tween is still made, so its time passes and OnComplete still fires.
TweenHandle DoPath(Node* node, std::vector<Vec2> points, float duration) {
    TweenManager* m = ManagerFor("DoPath", node);
    if (!m) return {};
    if (points.empty())
        Log::Warning("DoPath on '" + node->Name() + "': no points, the node stays where it is.");
    return OnNode(*m,
                  m->Path([node] { return node->localPosition; }, [node](Vec2 v) { node->localPosition = v; },
                          std::move(points), duration),
                  node);
}

TweenHandle DoWorldPath(Node* node, std::vector<Vec2> worldPoints, float duration) {
    TweenManager* m = ManagerFor("DoWorldPath", node);
    if (!m) return {};
    return OnNode(*m,
                  m->Path([node] { return node->WorldPosition(); },
                          [node](Vec2 v) { node->SetWorldPosition(v); }, std::move(worldPoints), duration),
                  node);
}

// The guard sits on the sequence itself, and Step tests it before it reaches the children, so none
// of them runs once the node is gone.
TweenHandle DoSequence(Node* owner) {
    TweenManager* m = ManagerFor("DoSequence", owner);
    if (!m) return {};
    return OnNode(*m, m->Sequence(), owner);
}

TweenHandle DoFade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                   const void* target) {
    TweenManager* m = ManagerFor("DoFade", nullptr, false);
    if (!m) return {};
    // `target` only serves to find and kill the fade. No guard is set, so what the callbacks touch
    // must outlive the tween, or the caller must kill it first.
    return m->To(std::move(getter), std::move(setter), to, Accessibility::Current().FadeSeconds(duration))
        .SetTarget(target);
}

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    TweenManager* m = ManagerFor("To", nullptr, false);
    if (!m) return {};
    return m->To(std::move(getter), std::move(setter), end, duration);
}

// With `complete` the end values are written and OnComplete runs inside this call, except for a
// tween that is in the middle of its own step: that one finishes when the step returns.
void DoKill(Node* node, bool complete) {
    if (TweenManager* m = CurrentTweens(); m && node) m->Kill(node, complete);
}

}  // namespace pantrova
