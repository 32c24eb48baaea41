#pragma once
#include <optional>
#include <string>

#include "platform/ads/AdNetworks.h"
#include "platform/ads/LocalAdService.h"
#include "platform/ads/LocalDisplayAdSdk.h"
#include "platform/ads/LocalMediationAdSdk.h"
#include "services/ads/AdIds.h"

namespace pantrova {

// The local ad service behind both ad networks, with ids for them under `appId`, installed
// while this lives: how a headless world (a test, the career bot) gets its ads.
struct InstalledLocalAds {
    InstalledLocalAds(const LocalAdSettings& settings, const std::string& appId) {
        ads.SetSettings(settings);
        AdNetworks::Get() = {&display, &mediation};
        AdsConfig ids;
        ids.appid = appId;
        ids.banner = "banner";
        ids.instertitial = "interstitial";
        ids.rewardVideo = "video";
        AdIds::Get().displayNet = [ids] { return std::optional<AdsConfig>(ids); };
        AdIds::Get().videoNet = [ids] { return std::optional<AdsConfig>(ids); };
    }
    ~InstalledLocalAds() {
        AdNetworks::Get() = {};
        AdIds::Get().Reset();
    }
    InstalledLocalAds(const InstalledLocalAds&) = delete;
    InstalledLocalAds& operator=(const InstalledLocalAds&) = delete;

    LocalAdService ads;
    LocalDisplayAdSdk display{ads};
    LocalMediationAdSdk mediation{ads};
};

}  // namespace pantrova
