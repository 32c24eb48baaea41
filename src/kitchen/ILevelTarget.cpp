/*
 * Shows progress towards the level's target and flies a scoring icon to the bar. UpdateValue
 * records the new value at once, while the visible number may follow through the TickUp routine,
 * with displayed_ as the link between the two. A LevelPassItem asks the current kitchen's bar for
 * its points, flies through them and then destroys its own node.
 */
#include "kitchen/ILevelTarget.h"

#include <algorithm>
#include <cmath>

#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "platform/Engine.h"
#include "platform/tween/CountUp.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace pantrova {

void TargetTypeIcon::Bind(PrefabBinder& b) {
    b.Field("imgIcon", imgIcon, false);
    b.Value("points", pointPaths_);
}

void TargetTypeIcon::Awake() {
    // With no paths bound, points keeps what it holds; otherwise it is rebuilt in path order,
    // leaving out nodes that are not found.
    if (pointPaths_.empty()) return;
    points.clear();
    for (auto& path : pointPaths_) {
        if (Node* n = node().Find(path)) {
            points.push_back(n);
        } else {
            Log::Error("TargetTypeIcon " + node().Path() + ": no point at '" + path + "'");
        }
    }
}

void ILevelTarget::Bind(PrefabBinder& b) {
    b.Field("imgProgress", imgProgress, false);
    b.Field("txtValue", txtValue);
    b.Field("imgFailType", imgFailType, false);
    b.Field("icon", icon, false);
}

void ILevelTarget::ParseTarget(LevelPassType type, LevelFailType failType, int64_t value) {
    current = 0;
    total = value;
    // Zero is not a gain, so this stops a count left running and shows "0/value" straight away.
    UpdateValue(0, value);
    if (icon && icon->imgIcon) icon->imgIcon->picture = KitchenLinks::Presentation().PassTypeIcon(type);
    SetFailType(failType);
}

namespace {
// A zero target is reached by anything; the fill never reads past full.
float FillOf(int64_t cur, int64_t tot) {
    // 5 of 20 gives 0.25, 30 of 20 gives 1, and 0 of 0 gives 0.
    return tot > 0 ? std::clamp(static_cast<float>(cur) / static_cast<float>(tot), 0.f, 1.f)
                   : (cur > 0 ? 1.f : 0.f);
}
}  // namespace

void ILevelTarget::UpdateValue(int64_t cur, int64_t tot) {
    current = cur;
    total = tot;
    fill_ = FillOf(cur, tot);
    shown_ = std::to_string(cur) + "/" + std::to_string(tot);
    // An older count would go on writing its own numbers over the new ones, so it is stopped
    // first.
    if (tick_) StopRoutine(tick_);
    tick_ = 0;
    // The count goes on from the number on screen: if 10 is shown and cur is 25, it runs from 10
    // to 25. A drop, an equal value or an inactive bar is shown without counting.
    if (cur > displayed_ && node().ActiveInHierarchy()) {
        tick_ = StartRoutine(TickUp(displayed_, cur, tot));
        return;
    }
    Show(cur, tot);
}

void ILevelTarget::Show(int64_t cur, int64_t tot) {
    displayed_ = cur;
    if (imgProgress) imgProgress->SetFillAmount(FillOf(cur, tot));
    if (txtValue) txtValue->text = std::to_string(cur) + "/" + std::to_string(tot);
}

Routine ILevelTarget::TickUp(int64_t from, int64_t to, int64_t tot) {
    co_await CountUp(
        from, to, [this, tot](int64_t value) { Show(value, tot); },
        [] { KitchenLinks::Presentation().PlaySound(kTickSound); });
    // The routine is over, so the next UpdateValue has nothing to stop.
    tick_ = 0;
}

void ILevelTarget::SetFailType(LevelFailType failType) {
    failShown_ = failType != LevelFailType::NONE;
    if (!imgFailType) return;
    imgFailType->node().SetActive(failShown_);
    if (failShown_) imgFailType->picture = KitchenLinks::Presentation().FailTypeIcon(failType);
}

void ILevelTarget::Clear() {
    fill_ = 0.f;
    // Stopped before the reset, or the count would overwrite "0/0".
    if (tick_) StopRoutine(tick_);
    tick_ = 0;
    displayed_ = 0;
    if (imgProgress) imgProgress->SetFillAmount(0.f);
    shown_ = "0/0";
    if (txtValue) txtValue->text = shown_;
}

std::vector<Vec2> ILevelTarget::PathPosition() const {
    std::vector<Vec2> out;
    if (!icon) return out;
    for (Node* p : icon->points)
        if (p) out.push_back(p->WorldPosition());
    return out;
}

void LevelPassItem::Bind(PrefabBinder& b) {
    b.Field("imgIcon", imgIcon, false);
}

void LevelPassItem::ParseData(LevelPassType type, float /*time*/) {
    if (imgIcon) imgIcon->picture = KitchenLinks::Presentation().PassTypeIcon(type);
    Vec2 from = node().WorldPosition();
    std::vector<Vec2> path;
    // The bar can go while the icon is in flight, so its node is held by reference and looked up
    // again on landing.
    ObjectRef<Node> target;
    if (auto* manager = KitchenManager::Current();
        manager && manager->Common() && manager->Common()->target) {
        ILevelTarget* bar = manager->Common()->target;
        auto points = bar->PathPosition();
        if (!points.empty()) {
            // A bow above the straight line, so the flight reads as a throw.
            Vec2 to = points.back();
            // From (200, 500) to (600, 100) the extra point is (400, -40): halfway across and
            // kRise above the higher end. The bar's own points follow in order.
            path.push_back({(from.x + to.x) * 0.5f, std::min(from.y, to.y) - kRise});
        }
        path.insert(path.end(), points.begin(), points.end());
        if (bar->icon) target = &bar->icon->node();
    }
    Fly(std::move(path), target);
}

void LevelPassItem::Fly(std::vector<Vec2> path, ObjectRef<Node> target) {
    node().localScale = {0.f, 0.f};
    TweenHandle flight = DoSequence(&node()).SetGroup(KitchenManager::TweenGroup());
    // Without a running sequence OnComplete would not come, and the icon would stay in the scene.
    if (!flight.IsActive()) {
        node().Destroy();
        return;
    }
    flight.Append(DoScale(&node(), 1.f, kPopSeconds).SetEase(EaseType::OutBack))
        .Append(DoWorldPath(&node(), std::move(path), kFlightSeconds).SetEase(EaseType::Linear))
        .AppendCallback([target] {
            if (Node* icon = target.Get()) {
                // Ends a tween still running on the bar's icon from an earlier hit before the new
                // punch starts.
                DoKill(icon, true);
                DoPunchScale(icon, {0.1f, 0.1f}, 0.2f, 1, 0.f).SetGroup(KitchenManager::TweenGroup());
            }
        })
        .AppendInterval(Engine::kStepSeconds)  // seen landing
        .OnComplete([self = &node()] { self->Destroy(); });
}

}  // namespace pantrova
