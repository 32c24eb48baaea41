#pragma once
#include <cstdint>

#include "config/AdConfigs.h"

namespace pantrova {

// The remote configuration record, cached in the save once a version above 0 was fetched.
struct RemoteGameData {
    int32_t versions = 0;
    int32_t countAds = 0;
    AdsId android;
    AdsId ios;

    template <class V>
    void Visit(V& v) {
        v("versions", versions);
        v("countAds", countAds);
        v("android", android);
        v("ios", ios);
    }
};

}  // namespace pantrova
