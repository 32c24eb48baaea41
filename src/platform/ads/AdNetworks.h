#pragma once

namespace pantrova {

class DisplayAdSdk;
class MediationAdSdk;

// The ad networks the application installs at start (the phone SDKs, or the desktop's
// local service); null when a network is not available. Pointers are borrowed.
struct AdNetworks {
    DisplayAdSdk* display = nullptr;
    MediationAdSdk* mediation = nullptr;

    static AdNetworks& Get();
};

}  // namespace pantrova
