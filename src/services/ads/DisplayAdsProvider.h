/*
 * Keeps one ad object per format, all obtained through sdk_: the video is borrowed from the
 * network, while the interstitial and banner are owned here and replaced for new loads.
 */
#pragma once
#include <memory>
#include <optional>

#include "platform/ads/DisplayAdSdk.h"
#include "services/ads/AdIds.h"
#include "services/ads/AdProvide.h"

namespace pantrova {

// The display-ad network: banner, interstitial and rewarded video, ids from the display
// network's record.
class DisplayAdsProvider : public AdProvide {
public:
    void InitAds() override;
    bool IsBanner() override;
    void ShowBanner() override;
    void RequestBanner() override;
    void RequestInterstitial() override;
    bool IsInterstitial() override;
    void ShowInterstitial() override;
    void RequestVideoReward() override;
    bool IsVideoReward() override;
    void ShowVideoReward(VideoCallback callback) override;

    void InitBanner();
    void HideBanner();

    bool isBanner = false;

protected:
    const char* Tag() const override { return "[Display] "; }
    // Begins loading the next video after an outcome, unless one is already loaded.
    void AfterVideoOutcome() override { RequestVideoReward(); }

private:
    void SetupVideo();
    void SetupInterstitial();
    Routine InterstitialLoadRoutine();

    DisplayAdSdk* sdk_ = nullptr;
    std::optional<AdsConfig> ids_;
    // Null until SetupVideo finds one, which it does only when sdk_ and ids_ are both set.
    DisplayRewardedVideo* video_ = nullptr;
    std::unique_ptr<DisplayInterstitial> interstitial_;
    std::unique_ptr<DisplayBanner> banner_;
};

}  // namespace pantrova
