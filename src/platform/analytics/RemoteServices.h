#pragma once

namespace pantrova {

class AnalyticsService;
class RemoteConfigService;

// The analytics and remote-configuration services the application installs at start;
// null when not available. Pointers are borrowed.
struct RemoteServices {
    AnalyticsService* analytics = nullptr;
    RemoteConfigService* remoteConfig = nullptr;

    static RemoteServices& Get();
};

}  // namespace pantrova
