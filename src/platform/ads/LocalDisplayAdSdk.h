/*
 * Declares a display-ad SDK that keeps one rewarded video for itself but hands out a new
 * interstitial or banner, owned by the caller, on each create call.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/ads/DisplayAdSdk.h"
#include "platform/ads/LocalAdService.h"

namespace pantrova {

// The display-ad network on the desktop, served by the local ad service.
class LocalDisplayAdSdk : public DisplayAdSdk {
public:
    explicit LocalDisplayAdSdk(LocalAdService& service);
    ~LocalDisplayAdSdk() override;

    void Initialize(const std::string& appId) override;
    // The SDK keeps ownership: the pointer is valid until the SDK is destroyed and must not be
    // deleted.
    DisplayRewardedVideo* RewardedVideo() override;
    std::unique_ptr<DisplayInterstitial> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<DisplayBanner> CreateBanner(const std::string& unitId, BannerPosition position) override;

    bool IsInitialized() const { return initialized_; }
    static constexpr const char* kNetwork = "display";

private:
    LocalAdService& service_;
    std::unique_ptr<DisplayRewardedVideo> video_;
    bool initialized_ = false;
};

}  // namespace pantrova
