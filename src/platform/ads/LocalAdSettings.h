#pragma once
#include <cstdint>
#include <string>

#include "platform/Json.h"

namespace pantrova {

// What the desktop's local ad service does when an ad is shown: wait for the player's taps,
// or play a scripted outcome (tests, the autoplay demo).
enum class LocalAdOutcome { Interactive, Watched, ClosedEarly };

// Settings of the local ad service, read from the desktop's service configuration.
struct LocalAdSettings {
    float fillRate = 1.f;                 // chance that a load finds an ad, 0 to 1
    std::string outcome = "interactive";  // "interactive", "watched" or "closedEarly"
    float loadSeconds = 0.5f;             // a load answers after this long
    float retrySeconds = 10.f;            // the mediation network tries again after no fill
    float videoSeconds = 15.f;            // length of a rewarded video
    float interstitialSeconds = 5.f;      // an interstitial closes by itself after this long
    float skipAfterSeconds = 5.f;         // a rewarded video offers its skip after this long
    uint32_t seed = 1;                    // for the fill draw, so a run can be replayed

    template <class V>
    void Visit(V& v) {
        v("fillRate", fillRate);
        v("outcome", outcome);
        v("loadSeconds", loadSeconds);
        v("retrySeconds", retrySeconds);
        v("videoSeconds", videoSeconds);
        v("interstitialSeconds", interstitialSeconds);
        v("skipAfterSeconds", skipAfterSeconds);
        v("seed", seed);
    }

    LocalAdOutcome Outcome() const;
    // Reads and checks a settings object; errors name the field. `out` is left unchanged
    // when anything is wrong.
    static bool Read(const Json& j, LocalAdSettings& out, JsonErrors& errors,
                     const std::string& pointer = "");
};

}  // namespace pantrova
