#pragma once
#include <string>

#include "platform/Event.h"

namespace pantrova {

enum class MediationAdUnit { RewardedVideo, Interstitial, Banner };

// The ad-mediation network. It loads rewarded videos by itself and reports their
// availability; interstitials are loaded on request. Events arrive on the main thread.
class MediationAdSdk {
public:
    virtual ~MediationAdSdk() = default;
    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& appKey, MediationAdUnit unit) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool /*paused*/) {}

    Event<> interstitialReady;
    Event<const std::string&> interstitialLoadFailed;
    Event<> interstitialShowSucceeded;
    Event<const std::string&> interstitialShowFailed;
    Event<> interstitialOpened;
    Event<> interstitialClicked;
    Event<> interstitialClosed;

    Event<> videoOpened;
    Event<> videoClosed;
    Event<> videoStarted;
    Event<> videoEnded;
    Event<const std::string&> videoShowFailed;
    Event<bool> videoAvailabilityChanged;
    Event<> videoClicked;
    Event<> videoRewarded;
};

}  // namespace pantrova
