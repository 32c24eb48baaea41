#pragma once
#include "services/ads/AdProvide.h"

namespace pantrova {

class MediationAdSdk;

// The ad-mediation network: it loads rewarded videos by itself; interstitials on request.
// Its app key is the `appid` of the video network's ids.
class MediationAdsProvider : public AdProvide {
public:
    void InitAds() override;
    bool IsBanner() override { return false; }
    void ShowBanner() override {}
    void RequestBanner() override {}
    void RequestInterstitial() override;
    bool IsInterstitial() override;
    void ShowInterstitial() override;
    void RequestVideoReward() override {}
    bool IsVideoReward() override;
    void ShowVideoReward(VideoCallback callback) override;

    // The application went to or came back from the background.
    void OnApplicationPause(bool paused);

protected:
    const char* Tag() const override { return "[Mediation] "; }

private:
    void SubscribeInterstitial();
    void SubscribeVideo();
    Routine NextInterstitialRoutine();

    MediationAdSdk* sdk_ = nullptr;
};

}  // namespace pantrova
