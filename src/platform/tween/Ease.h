#pragma once
#include <optional>
#include <string_view>

namespace pantrova {

enum class EaseType {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    InElastic,
    OutElastic,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Back curves overshoot by this much unless told otherwise; elastic curves read it as amplitude.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Maps linear progress t in [0, 1] to eased progress. Every curve gives 0 at t = 0 and 1 at
// t = 1, except the flash family: there `overshoot` is the number of flashes, so an even
// count ends back at 0 and a fractional one part-way through its last flash. `period` shapes
// elastic curves (0 picks 0.3) and the flashes' strength over time (-1..1: 0 even, 1 fading,
// -1 growing).
float Ease(EaseType type, float t, float overshoot = kDefaultOvershoot, float period = 0.f);

// Names as content files write them ("OutBack"); nullopt for an unknown name.
std::optional<EaseType> EaseFromName(std::string_view name);
std::string_view EaseName(EaseType type);

}  // namespace pantrova
