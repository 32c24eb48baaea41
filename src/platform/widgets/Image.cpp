#include "platform/widgets/Image.h"

#include <algorithm>
#include <cmath>

namespace pantrova {

// The NaN test comes first because std::clamp would hand NaN back unchanged: its comparisons with
// NaN are false.
void Image::SetFillAmount(float amount) {
    // NaN would reach the backend's geometry; treat it as empty.
    fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

std::unique_ptr<Component> Image::CloneComponent() const {
    auto c = std::make_unique<Image>();
    c->picture = picture;
    c->color = color;
    c->type = type;
    c->fillMethod = fillMethod;
    c->fillOrigin = fillOrigin;
    c->fillClockwise = fillClockwise;
    c->preserveAspect = preserveAspect;
    c->raycastTarget = raycastTarget;
    c->sliceBorder = sliceBorder;
    c->extendSides = extendSides;
    c->crop = crop;
    c->fillAmount_ = fillAmount_;
    return c;
}

}  // namespace pantrova
