#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pantrova {

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left/Right; Vertical: Bottom/Top; Radial360: the edge the sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

// A picture on its node's rect: a content path ("Art/UI/panel", "Art/Emoji/1f354") drawn by
// the backend at the rect's size. No picture draws a plain rect in `color`.
class Image : public Component {
public:
    std::string picture;
    Color color{};
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool raycastTarget = true;
    // Sliced: left, top, right and bottom borders in the picture's own units (its SVG
    // view box or PNG pixels), kept at that size while the rest stretches.
    Rect sliceBorder{0.f, 0.f, 0.f, 0.f};
    // A picture that must not be stretched (a room's wall, its floor) but should reach the
    // screen's edges on a taller or wider screen: beyond these sides of its rect, out to the
    // screen's edge, the picture is drawn again mirrored across that side (at most its own
    // width or height), so stripes, tiles and panels run on.
    enum Side : unsigned { kLeft = 1, kUp = 2, kRight = 4, kDown = 8 };
    unsigned extendSides = 0;
    // A simple picture drawn at its own size (its SVG view box), pinned at the node's pivot and
    // cut to the node's rect: a node that grows with the screen from nothing uncovers more of it
    // (the kitchen's wall above its picture rail on a taller screen) instead of stretching it.
    bool crop = false;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    std::unique_ptr<Component> CloneComponent() const override;

private:
    float fillAmount_ = 1.f;
};

}  // namespace pantrova
