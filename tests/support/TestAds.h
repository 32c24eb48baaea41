#pragma once
#include <string>

#include "services/ads/InstalledLocalAds.h"

namespace pantrova::test {

// The local ads for one test: rewarded videos load in 0.1 s, play for 1 s and end as
// `outcome` says ("watched", "closedEarly"); an empty outcome means no video can be had at all.
struct TestAds : InstalledLocalAds {
    explicit TestAds(const std::string& outcome = "watched") : InstalledLocalAds(Settings(outcome), "app") {}

private:
    static LocalAdSettings Settings(const std::string& outcome) {
        LocalAdSettings settings;
        settings.loadSeconds = 0.1f;
        settings.videoSeconds = 1.f;
        settings.outcome = outcome.empty() ? "watched" : outcome;
        settings.fillRate = outcome.empty() ? 0.f : 1.f;
        return settings;
    }
};

}  // namespace pantrova::test
