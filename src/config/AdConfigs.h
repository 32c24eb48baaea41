#pragma once
#include <memory>
#include <string>

#include "platform/Json.h"

namespace pantrova {

// One ad network's application id and unit ids; placeholders until the build fills them.
struct AdsConfig {
    std::string appid = "YOUR_APP_ID";
    std::string banner = "YOUR_PLACEMENT_ID";
    std::string instertitial = "YOUR_PLACEMENT_ID";
    std::string rewardVideo = "YOUR_PLACEMENT_ID";

    template <class V>
    void Visit(V& v) {
        v("appid", appid);
        v("banner", banner);
        v("instertitial", instertitial);
        v("rewardVideo", rewardVideo);
    }
};

struct AdsId {
    AdsConfig displayNet;
    AdsConfig videoNet;
    AdsConfig socialNet;

    template <class V>
    void Visit(V& v) {
        v("displayNet", displayNet);
        v("videoNet", videoNet);
        v("socialNet", socialNet);
    }
};

struct AdConfigs {
    static constexpr const char* PATH = "Games/Configs/AdConfigs";

    // Stored under "ANDROID", "IOS" and "TEST"; the members are named apart because phone
    // toolchains define ANDROID as a macro.
    AdsId androidIds;
    AdsId iosIds;
    AdsId testIds;
    bool isTest = false;

    static std::shared_ptr<const AdConfigs> Instance();
    static std::shared_ptr<AdConfigs> LoadAsset(const std::string& text, const std::string& path);

    // TEST when isTest, else ANDROID; the IOS block is carried but never chosen.
    const AdsId& Current() const { return isTest ? testIds : androidIds; }
    const AdsConfig& GetDisplayNetId() const { return Current().displayNet; }
    const AdsConfig& GetVideoNetId() const { return Current().videoNet; }

    template <class V>
    void Visit(V& v) {
        v("ANDROID", androidIds);
        v("IOS", iosIds);
        v("TEST", testIds);
        v("isTest", isTest);
    }
};

}  // namespace pantrova
