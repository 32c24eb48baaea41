/*
 * Finds the accessibility settings in force and enlarges text sizes along a fixed type scale.
 */
#include "platform/Accessibility.h"

#include <array>

#include "platform/Engine.h"

namespace pantrova {
namespace {
// The type scale of docs/art-direction.md: caption, body, heading, title, display.
constexpr std::array<float, 5> kTypeScale{22.f, 28.f, 34.f, 44.f, 56.f};
}  // namespace

const Accessibility& Accessibility::Current() {
    static const Accessibility kDefaults;
    Engine* engine = Engine::TryGet();
    return engine ? engine->Access() : kDefaults;
}

float Accessibility::LargerSize(float size) {
    if (size <= 0.f) return size;
    // Size 30 is below 34, so it grows by 34/28 to about 36.4; size 60 passes the loop and grows
    // by 56/44.
    for (size_t i = 0; i + 1 < kTypeScale.size(); ++i)
        if (size < kTypeScale[i + 1]) return size * kTypeScale[i + 1] / kTypeScale[i];
    return size * kTypeScale.back() / kTypeScale[kTypeScale.size() - 2];
}

}  // namespace pantrova
