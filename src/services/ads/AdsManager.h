#pragma once
#include <functional>
#include <vector>

#include "platform/Object.h"
#include "platform/Singleton.h"
#include "services/ads/AdProvide.h"

namespace pantrova {

struct RemoteGameData;

// The single door to advertising. Owns the providers (display network first, mediation
// second: that is the priority whenever the first provider with an ad ready is looked for).
class AdsManager : public Singleton<AdsManager> {
public:
    static constexpr float kVideoLoadWait = 2.f;
    static constexpr const char* kNoAdsTitle = "Error!";
    static constexpr const char* kNoAdsText = "No Ads Avalible!";

    // A rewarded video; `callback` learns whether the reward was earned. It is always told:
    // false when no video could be had.
    void ShowVideoReward(AdProvide::VideoCallback callback);
    AdProvide* IsVideoReward();
    bool IsReward() { return IsVideoReward() != nullptr; }
    // A rewarded video still covers the game (its reward may already have been told).
    bool IsVideoOnScreen() const;
    void ShowInterstitial();
    AdProvide* IsInterstitial();
    bool IsBanner();
    void ShowBanner();
    void HideBanner();
    // Creates the providers when there are none yet.
    void IsCheckAds();

    // The application went to or came back from the background (the mediation network
    // wants to know).
    void OnApplicationPause(bool paused);

    std::vector<ObjectRef<AdProvide>> adProvides;
    bool isAdsInit = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupProviders();
    Routine VideoRequestRoutine(AdProvide::VideoCallback callback);
    void OnFetchData(const RemoteGameData* data);

    bool providersStarted_ = false;
    int fetchToken_ = 0;
};

}  // namespace pantrova
