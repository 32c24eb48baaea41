/*
 * Shows progress towards the level's target and flies scoring icons to it. ParseTarget sets up the
 * bar, UpdateValue redraws fill and text together, and PathPosition gives the points that
 * LevelPassItem follows after its own start position.
 */
#include "kitchen/ILevelTarget.h"

#include <algorithm>

#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenMotion.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace pantrova {

void TargetTypeIcon::Bind(PrefabBinder& b) {
    b.Field("imgIcon", imgIcon, false);
    b.Value("points", pointPaths_);
}

void TargetTypeIcon::Awake() {
    // Without configured paths, points already in the list are kept.
    if (pointPaths_.empty()) return;
    points.clear();
    for (auto& path : pointPaths_) {
        if (Node* n = node().Find(path)) {
            points.push_back(n);
        } else {
            // A missing point is logged and skipped, so the flight uses the ones that were found.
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
    UpdateValue(0, value);
    if (icon && icon->imgIcon) icon->imgIcon->picture = KitchenLinks::Get().PassTypeIcon(type);
    SetFailType(failType);
}

// The text is not clamped as the fill is: 30 of 20 shows "30/20" with a full bar.
void ILevelTarget::UpdateValue(int64_t cur, int64_t tot) {
    current = cur;
    total = tot;
    // A zero target is reached by anything; the fill never reads past full.
    fill_ = tot > 0 ? std::clamp(static_cast<float>(cur) / static_cast<float>(tot), 0.f, 1.f)
                    : (cur > 0 ? 1.f : 0.f);
    if (imgProgress) imgProgress->SetFillAmount(fill_);
    shown_ = std::to_string(cur) + "/" + std::to_string(tot);
    if (txtValue) txtValue->text = shown_;
}

void ILevelTarget::SetFailType(LevelFailType failType) {
    // Recorded before the widget check, so FailIconShown answers even without an image.
    failShown_ = failType != LevelFailType::NONE;
    if (!imgFailType) return;
    imgFailType->node().SetActive(failShown_);
    if (failShown_) imgFailType->picture = KitchenLinks::Get().FailTypeIcon(failType);
}

// Resets only what is shown; current and total keep their values until the next update.
void ILevelTarget::Clear() {
    fill_ = 0.f;
    if (imgProgress) imgProgress->SetFillAmount(0.f);
    shown_ = "0/0";
    if (txtValue) txtValue->text = shown_;
}

std::vector<Vec2> ILevelTarget::PathPosition() const {
    std::vector<Vec2> out;
    // No icon means an empty path, and callers then keep just their start point.
    if (!icon) return out;
    for (Node* p : icon->points)
        if (p) out.push_back(p->WorldPosition());
    return out;
}

void LevelPassItem::Bind(PrefabBinder& b) {
    b.Field("imgIcon", imgIcon, false);
}

// The node must already stand at its start, because its position becomes the first point of the
// path.
void LevelPassItem::ParseData(LevelPassType type, float /*time*/) {
    if (imgIcon) imgIcon->picture = KitchenLinks::Get().PassTypeIcon(type);
    std::vector<Vec2> path{node().WorldPosition()};
    if (auto* manager = KitchenManager::Current();
        manager && manager->Common() && manager->Common()->target) {
        auto points = manager->Common()->target->PathPosition();
        path.insert(path.end(), points.begin(), points.end());
    }
    StartRoutine(MoveAlongPath(&node(), path, kFlightSeconds));
}

}  // namespace pantrova
