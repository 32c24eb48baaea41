/*
 * Decides from plain numbers whether a level play earns an interstitial, keeping no state of its
 * own.
 */
#include "services/ads/InterstitialRule.h"

namespace pantrova {

bool InterstitialRule::IsCanShowAds(bool hasLevel6OfMap5, int progressLevel, int playedMapId,
                                    int playedLevel) {
    if (hasLevel6OfMap5 && progressLevel % 3 == 0) return true;
    return playedMapId == kGateMap && playedLevel == kGateLevel;
}

InterstitialRule::Decision InterstitialRule::Decide(bool gate, int playedLevel, int progressLevel,
                                                    int levelShowAds) {
    Decision d;
    if (!gate) return d;
    // With progress 9 and levelShowAds 6, playing level 9 schedules an ad and returns 9; once that
    // is stored, 9 != 9 fails until progress moves on.
    if (playedLevel >= progressLevel && progressLevel != levelShowAds) {
        d.isShowAds = true;
        d.levelShowAds = progressLevel;
    }
    return d;
}

}  // namespace pantrova
