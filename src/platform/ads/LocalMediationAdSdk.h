#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/LocalAdService.h"
#include "platform/ads/MediationAdSdk.h"

namespace pantrova {

// The ad-mediation network on the desktop, served by the local ad service. Like the real
// network it keeps a rewarded video loaded by itself once its video unit is initialised,
// trying again after a no-fill.
class LocalMediationAdSdk : public MediationAdSdk {
public:
    explicit LocalMediationAdSdk(LocalAdService& service);
    ~LocalMediationAdSdk() override;

    void ValidateIntegration() override {}
    void Init(const std::string& appKey, MediationAdUnit unit) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override { return interstitialReady_; }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override { return videoAvailable_; }
    void ShowRewardedVideo() override;

    const std::vector<MediationAdUnit>& InitializedUnits() const { return units_; }
    static constexpr const char* kNetwork = "mediation";

private:
    void LoadVideo();
    void SetVideoAvailable(bool available);

    LocalAdService& service_;
    std::vector<MediationAdUnit> units_;
    bool interstitialLoading_ = false;
    bool interstitialReady_ = false;
    bool videoLoading_ = false;
    bool videoAvailable_ = false;
    bool videoUnit_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace pantrova
