#pragma once

namespace pantrova {

// How the player asked the screens to behave. The engine holds one; the game fills it from its
// settings, and the engine layer reads it where it places, lays out and moves things, so a
// change shows on the next frame everywhere.
struct Accessibility {
    // Nodes marked `mirrored` (thumb targets) swap to the other side of their parent.
    bool leftHanded = false;
    // Every text one step up the type scale; a text that then does not fit wraps and shrinks,
    // never below what it would shrink to at its own size.
    bool largerText = false;
    // No shakes, at most one flying icon, shorter fades.
    bool reducedMotion = false;

    // Share of a fade's time it takes with reduced motion.
    static constexpr float kReducedFadeShare = 0.4f;

    // The current engine's, or the defaults when none runs.
    static const Accessibility& Current();

    // One step up the type scale (22, 28, 34, 44, 56); a size between two steps grows in
    // proportion to the step it sits in, and one past the top as the top step does.
    static float LargerSize(float size);

    float FadeSeconds(float seconds) const { return reducedMotion ? seconds * kReducedFadeShare : seconds; }
    int FlyingIcons(int icons) const { return reducedMotion && icons > 1 ? 1 : icons; }
};

}  // namespace pantrova
