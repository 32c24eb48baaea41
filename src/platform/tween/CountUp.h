#pragma once
#include <cstdint>
#include <functional>

#include "platform/Routine.h"

namespace pantrova {

inline constexpr float kCountUpSeconds = 0.6f;
inline constexpr float kCountUpTickGap = 0.15f;

// A number counting from `from` to `to` over kCountUpSeconds, eased out, shown on every rules
// step and ending exactly on `to`; `tick` (the counter's sound) runs at once and then every
// kCountUpTickGap seconds while it counts.
Routine CountUp(int64_t from, int64_t to, std::function<void(int64_t)> show, std::function<void()> tick);

}  // namespace pantrova
