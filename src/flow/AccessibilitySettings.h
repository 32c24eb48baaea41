#pragma once

namespace pantrova {

// Hands the saved accessibility switches (left-handed layout, larger text, reduced motion) to
// the running engine; screens show them from the next frame. Nothing without a loaded save.
void ApplyAccessibilitySettings();

}  // namespace pantrova
