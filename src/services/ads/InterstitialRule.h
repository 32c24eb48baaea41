#pragma once

namespace pantrova {

// Which level plays end with an interstitial. The kitchen decides at the start of a play
// and shows the ad when that play ends.
struct InterstitialRule {
    // The level whose reaching opens the gate.
    static constexpr int kGateMap = 5;
    static constexpr int kGateLevel = 6;

    // The gate: the player has reached level 6 of restaurant 5 and the progress level is a
    // multiple of 3, or the level being played is level 6 of restaurant 5.
    static bool IsCanShowAds(bool hasLevel6OfMap5, int progressLevel, int playedMapId, int playedLevel);

    struct Decision {
        bool isShowAds = false;
        // When isShowAds: the level to store as the player's `levelShowAds`.
        int levelShowAds = 0;
    };
    // At most one interstitial per progress level, and only for a play of that level (or
    // beyond it): replaying an older level never schedules one.
    static Decision Decide(bool gate, int playedLevel, int progressLevel, int levelShowAds);
};

}  // namespace pantrova
