/*
 * Maps a tween's progress, clamped to 0..1, through a chosen curve, and converts curve types to
 * and from their names. One switch computes the simple curves in place and hands bounce, elastic
 * and flash to helpers. The overshoot and period arguments change meaning with the type: overshoot
 * is the pull-back of the Back curves, the amplitude of the elastic ones and the number of swings
 * of a flash.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace pantrova {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.f;
constexpr float kTwoPi = kPi * 2.f;

// Four parabolas joined at height 1. As n is d squared, the first reaches 1 at t = 1 / d; each
// later one is centred on its own dip and raised to fit. The second ends 0.5 / d from its centre,
// which gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude below 1 cannot reach the end value, so it is raised to 1 as the classic curves do.
void ElasticShape(float amplitude, float period, float& a, float& p, float& s) {
    // A period of 0 selects 0.3, which also keeps the callers from dividing by zero.
    p = period == 0.f ? 0.3f : std::fabs(period);
    a = amplitude;
    if (a < 1.f) {
        a = 1.f;
        s = p / 4.f;
    } else {
        // This shift makes a * sin(s * 2pi / p) equal 1, so the curve meets its exact end where
        // the power factor is 1. For a = 1 it equals the quarter period used above.
        s = p / kTwoPi * std::asin(1.f / a);
    }
}

float InElastic(float t, float amplitude, float period) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    float a, p, s;
    ElasticShape(amplitude, period, a, p, s);
    // Moves t to -1..0, so the power factor grows from about 0.001 to 1 and the swings build up
    // towards the end.
    t -= 1.f;
    return -(a * std::pow(2.f, 10.f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    float a, p, s;
    ElasticShape(amplitude, period, a, p, s);
    return a * std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / p) + 1.f;
}

// A flash runs the progress up to 1 and back down again, `count` times in all (a triangle wave
// whose edges take the flash's own shape). The period then bends the wave's strength over time
// while leaving both ends where the wave put them.
float FlashEase(EaseType type, float t, float count, float period) {
    if (count <= 0.f) count = 1.f;
    period = std::clamp(period, -1.f, 1.f);
    auto shape = [type](float x) {
        switch (type) {
            case EaseType::InFlash:
                return x * x;
            case EaseType::OutFlash:
                return x * (2.f - x);
            case EaseType::InOutFlash:
                return x < 0.5f ? 2.f * x * x : 1.f - 2.f * (1.f - x) * (1.f - x);
            default:
                return x;
        }
    };
    auto wave = [&](float at) {
        float steps = at * count;
        // With count 4 and at = 0.3, steps is 1.2, index 2 and local 0.2; even legs run backward,
        // so the shape gets 0.8. The max keeps at = 0, whose ceiling is 0, in the first leg.
        float index = std::max(1.f, std::ceil(steps));
        float local = steps - (index - 1.f);
        bool forward = std::fmod(index, 2.f) != 0.f;
        return shape(forward ? local : 1.f - local);
    };
    float v = wave(t);
    if (period == 0.f) return v;
    // 1 for an odd whole count and 0 for an even one, so an even flash ends where it began.
    float last = wave(1.f);
    float low, high;
    if (period > 0.f) {
        // Fading: the swing narrows onto where the wave ends.
        low = period * t * last;
        // With last = 0, period 1 and t = 0.5 the range is 0..0.5; at t = 1 both bounds equal
        // last.
        high = 1.f - period * t * (1.f - last);
    } else {
        // Growing: the peaks start low and reach full height at the end.
        low = 0.f;
        // The period is negative here: at -1 the peak height is 0.25 when t is 0.25, and 1 at the
        // end.
        high = 1.f + period * (1.f - t);
    }
    return low + (high - low) * v;
}

struct NamedEase {
    EaseType type;
    std::string_view name;
};
// Searched in both directions. A type without an entry cannot be found by name, and EaseName
// reports it as "Linear".
constexpr NamedEase kNames[] = {
    {EaseType::Linear, "Linear"},       {EaseType::InSine, "InSine"},
    {EaseType::OutSine, "OutSine"},     {EaseType::InOutSine, "InOutSine"},
    {EaseType::InQuad, "InQuad"},       {EaseType::OutQuad, "OutQuad"},
    {EaseType::InOutQuad, "InOutQuad"}, {EaseType::InCubic, "InCubic"},
    {EaseType::OutCubic, "OutCubic"},   {EaseType::InOutCubic, "InOutCubic"},
    {EaseType::InBack, "InBack"},       {EaseType::OutBack, "OutBack"},
    {EaseType::InOutBack, "InOutBack"}, {EaseType::OutBounce, "OutBounce"},
    {EaseType::InElastic, "InElastic"}, {EaseType::OutElastic, "OutElastic"},
    {EaseType::Flash, "Flash"},         {EaseType::InFlash, "InFlash"},
    {EaseType::OutFlash, "OutFlash"},   {EaseType::InOutFlash, "InOutFlash"},
};

}  // namespace

float Ease(EaseType type, float t, float overshoot, float period) {
    t = std::clamp(t, 0.f, 1.f);
    // Flashes skip the exact ends below, because theirs depend on the count and may be 0 at t = 1.
    bool flash = type == EaseType::Flash || type == EaseType::InFlash || type == EaseType::OutFlash ||
                 type == EaseType::InOutFlash;
    // Exact ends, so a finished tween lands on its end value and not a rounding error away.
    if (!flash && t <= 0.f) return 0.f;
    if (!flash && t >= 1.f) return 1.f;
    switch (type) {
        case EaseType::Linear:
            return t;
        case EaseType::InSine:
            return 1.f - std::cos(t * kHalfPi);
        case EaseType::OutSine:
            return std::sin(t * kHalfPi);
        case EaseType::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.f);
        case EaseType::InQuad:
            return t * t;
        case EaseType::OutQuad:
            return t * (2.f - t);
        case EaseType::InOutQuad:
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case EaseType::InCubic:
            return t * t * t;
        case EaseType::OutCubic: {
            float u = t - 1.f;
            return u * u * u + 1.f;
        }
        case EaseType::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            float u = 2.f * t - 2.f;
            return 0.5f * u * u * u + 1.f;
        }
        case EaseType::InBack:
            // For a positive overshoot the bracket starts negative, so the curve dips below 0
            // first: overshoot 1 and t = 0.25 give 0.0625 * (0.5 - 1), about -0.03.
            return t * t * ((overshoot + 1.f) * t - overshoot);
        case EaseType::OutBack: {
            float u = t - 1.f;
            return u * u * ((overshoot + 1.f) * u + overshoot) + 1.f;
        }
        case EaseType::InOutBack: {
            float s = overshoot * 1.525f;
            float u = t * 2.f;
            if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
            // The second half runs u from -1 to 0. At -1 the sum is -1 + 2, halved to 0.5, where
            // the first half stops.
            u -= 2.f;
            return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
        }
        case EaseType::OutBounce:
            return OutBounce(t);
        case EaseType::InElastic:
            return InElastic(t, overshoot, period);
        case EaseType::OutElastic:
            return OutElastic(t, overshoot, period);
        case EaseType::Flash:
        case EaseType::InFlash:
        case EaseType::OutFlash:
        case EaseType::InOutFlash:
            return FlashEase(type, t, overshoot, period);
    }
    return t;
}

std::optional<EaseType> EaseFromName(std::string_view name) {
    for (const auto& n : kNames)
        if (n.name == name) return n.type;
    return std::nullopt;
}

std::string_view EaseName(EaseType type) {
    for (const auto& n : kNames)
        if (n.type == type) return n.name;
    return "Linear";
}

}  // namespace pantrova
