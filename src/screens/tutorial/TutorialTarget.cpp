/*
 * Highlights one node by leaving a hole over it while four shades cover the rest of the frame.
 * SetTarget raises the overlay above the node, shows the panel and starts the mask's pulse; Update
 * then repeats the layout, or clears everything once the node is gone. Layout computes the hole in
 * one place and hands it to the blocker, the shades, the mask and the message panel, so they
 * agree.
 */
#include "screens/tutorial/TutorialTarget.h"

#include <algorithm>

#include "platform/InputBlocker.h"
#include "platform/tween/TweenManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialMessage.h"

namespace pantrova {

// Gives the upright box around the node. All four corners are needed because a rotation can make
// any of them the outermost: corners (10,0), (20,10), (10,20) and (0,10) give {0, 0, 20, 20}.
Rect TutorialTarget::ScreenRect(const Node& n) {
    Rect r = n.LocalRect();
    Affine m = n.WorldTransform();
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                       m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

void Place(Node* n, float x, float y, float w, float h) {
    if (!n) return;
    n->anchor = {0.f, 0.f};
    n->pivot = {0.f, 0.f};
    n->localPosition = {x, y};
    // A hole that reaches past the frame makes a strip negative: with hole.y at -8 the top shade
    // would be -8 high and gets 0 instead.
    n->size = {std::max(w, 0.f), std::max(h, 0.f)};
}
}  // namespace

void TutorialTarget::Bind(PrefabBinder& b) {
    b.Field("panel", panel);
    b.Field("mask", mask);
    b.Field("shadeTop", shadeTop);
    b.Field("shadeBottom", shadeBottom);
    b.Field("shadeLeft", shadeLeft);
    b.Field("shadeRight", shadeRight);
}

void TutorialTarget::Awake() {
    Singleton<TutorialTarget>::Awake();
    if (IsDuplicate() || !panel) return;
    // A blocker already on the panel is reused; one is added only when there is none, since Layout
    // does nothing without it.
    blocker_ = panel->GetComponent<InputBlocker>();
    if (!blocker_) blocker_ = panel->AddComponent<InputBlocker>();
    panel->SetActive(false);
}

Rect TutorialTarget::Hole() const {
    return IsShown() && blocker_ ? blocker_->hole : Rect{};
}

void TutorialTarget::SetTarget(Node* target) {
    if (!panel || !target) return;
    target_ = ObjectRef<Node>(target);
    if (auto* manager = TutorialManager::HasInstance() ? TutorialManager::Instance() : nullptr)
        manager->PlaceAbove(*target);
    panel->SetActive(true);
    Layout();
    if (mask) {
        auto& tweens = Engine::Get().Tweens();
        // The mask may still be pulsing for an earlier target. That tween is stopped first, so two
        // do not drive one scale, and the scale is reset because the old pulse may have left it
        // partway.
        tweens.KillTarget(mask);
        mask->localScale = {1.f, 1.f};
        // SetTarget(m) below ties the endless tween to the mask, which is how KillTarget can find
        // and stop it.
        Node* m = mask;
        tweens
            .To([m] { return m->localScale; }, [m](Vec2 s) { m->localScale = s; },
                Vec2{kPulseScale, kPulseScale}, kPulseSeconds)
            .SetEase(EaseType::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetTarget(m);
    }
}

void TutorialTarget::Update(float /*dt*/) {
    if (!IsShown()) return;
    // A target that went (its dialog closed) leaves nothing to block for.
    Node* target = target_.Get();
    if (!target || !target->ActiveInHierarchy()) {
        Clear();
        return;
    }
    // The target may still move (a map that scrolls, a dialog that settles).
    Layout();
}

void TutorialTarget::Layout() {
    Node* target = target_.Get();
    if (!target || !blocker_) return;
    Rect r = ScreenRect(*target);
    // The origin moves back by one padding, so the size grows by two to pad both sides.
    Rect hole{r.x - kPadding, r.y - kPadding, r.w + 2 * kPadding, r.h + 2 * kPadding};
    blocker_->hole = hole;
    const float W = Engine::Get().FrameSize().x, H = Engine::Get().FrameSize().y;
    // The top and bottom shades span the full width and the side ones only the hole's height, so
    // they meet without overlapping. For a 1000 by 600 frame and a hole {400, 200, 100, 50}, the
    // top is 200 high, the bottom starts at 250 and is 350 high, the left is 400 wide and the
    // right starts at 500.
    Place(shadeTop, 0.f, 0.f, W, hole.y);
    Place(shadeBottom, 0.f, hole.y + hole.h, W, H - hole.y - hole.h);
    Place(shadeLeft, 0.f, hole.y, hole.x, hole.h);
    Place(shadeRight, hole.x + hole.w, hole.y, W - hole.x - hole.w, hole.h);
    if (mask) {
        mask->anchor = {0.f, 0.f};
        // The centred pivot spreads the extra 12 as 6 on each side of the hole and keeps the pulse
        // centred on it.
        mask->pivot = {0.5f, 0.5f};
        mask->localPosition = {hole.x + hole.w * 0.5f, hole.y + hole.h * 0.5f};
        mask->size = {hole.w + 12.f, hole.h + 12.f};
    }
    if (TutorialMessage::HasInstance()) TutorialMessage::Instance()->PlaceBeside(hole);
}

void TutorialTarget::Clear() {
    // The pulse loops without end, so it has to be stopped here rather than left to finish.
    if (mask) Engine::Get().Tweens().KillTarget(mask);
    if (panel) panel->SetActive(false);
    if (blocker_) blocker_->hole = {};
    target_ = {};
}

}  // namespace pantrova
