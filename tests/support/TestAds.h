#pragma once
#include <optional>
#include <string>

#include "platform/ads/AdNetworks.h"
#include "platform/ads/LocalAdService.h"
#include "platform/ads/LocalDisplayAdSdk.h"
#include "platform/ads/LocalMediationAdSdk.h"
#include "services/ads/AdIds.h"

namespace pantrova::test {

// The local ad service behind both ad networks, with ids for them, for one test: rewarded
// videos load in 0.1 s, play for 1 s and end as `outcome` says ("watched", "closedEarly");
// an empty outcome means no video can be had at all.
struct TestAds {
    explicit TestAds(const std::string& outcome = "watched") {
        LocalAdSettings settings;
        settings.loadSeconds = 0.1f;
        settings.videoSeconds = 1.f;
        settings.outcome = outcome.empty() ? "watched" : outcome;
        settings.fillRate = outcome.empty() ? 0.f : 1.f;
        ads.SetSettings(settings);
        AdNetworks::Get() = {&display, &mediation};
        AdsConfig ids;
        ids.appid = "app";
        ids.banner = "banner";
        ids.instertitial = "interstitial";
        ids.rewardVideo = "video";
        AdIds::Get().displayNet = [ids] { return std::optional<AdsConfig>(ids); };
        AdIds::Get().videoNet = [ids] { return std::optional<AdsConfig>(ids); };
    }
    ~TestAds() {
        AdNetworks::Get() = {};
        AdIds::Get().Reset();
    }
    TestAds(const TestAds&) = delete;
    TestAds& operator=(const TestAds&) = delete;

    LocalAdService ads;
    LocalDisplayAdSdk display{ads};
    LocalMediationAdSdk mediation{ads};
};

}  // namespace pantrova::test
