/*
 * Routes requests for rewarded videos, interstitials and banners to a provider that can serve
 * them. SetupProviders fills adProvides, and the order of that list is the order in which the
 * lookups ask, so the first ready provider wins. The Show methods rebuild the list through
 * IsCheckAds if no provider is left alive. A video request with nothing ready goes on to
 * VideoRequestRoutine, which asks for a load, waits and looks once more before it gives up.
 */
#include "services/ads/AdsManager.h"

#include "services/ServiceUi.h"
#include "services/ads/DisplayAdsProvider.h"
#include "services/ads/MediationAdsProvider.h"
#include "services/analytics/RemoteServicesManager.h"
#include "services/network/NetworkHelper.h"

namespace pantrova {

void AdsManager::OnEnable() {
    if (!providersStarted_) {
        providersStarted_ = true;
        SetupProviders();
    }
    // Zero means not subscribed. This sits outside the providersStarted_ test, so a later enable
    // subscribes again after OnDisable, or for the first time if there was no remote manager
    // before.
    if (!fetchToken_)
        if (auto* remote = RemoteServicesManager::Instance())
            fetchToken_ =
                remote->AddCallbackFetchData([this](const RemoteGameData* data) { OnFetchData(data); });
}

void AdsManager::OnDisable() {
    // The callback captures this, so it is removed when the manager is disabled. HasInstance is
    // asked first because the remote manager may already be gone.
    if (fetchToken_ && RemoteServicesManager::HasInstance())
        RemoteServicesManager::Instance()->RemoveCallbackFeathData(fetchToken_);
    fetchToken_ = 0;
}

void AdsManager::OnFetchData(const RemoteGameData*) {
    // The ids come from the content, not from the remote record; only the network is read.
    bool online = NetworkHelper::IsInternet();
    Log::Debug(std::string("Ads: remote data fetched, online: ") + (online ? "True" : "False"));
}

void AdsManager::SetupProviders() {
    if (isAdsInit) return;
    adProvides.clear();
    Node* display = node().CreateChild("DisplayAdsProvider");
    adProvides.emplace_back(display->AddComponent<DisplayAdsProvider>());
    Node* mediation = node().CreateChild("MediationAdsProvider");
    adProvides.emplace_back(mediation->AddComponent<MediationAdsProvider>());
    isAdsInit = true;
}

void AdsManager::IsCheckAds() {
    bool any = false;
    for (auto& p : adProvides)
        if (p) any = true;
    if (!any) {
        // The providers are gone (or never came): build them again.
        isAdsInit = false;
        // isAdsInit has to be cleared first, or SetupProviders returns at once and the list keeps
        // its dead references.
        SetupProviders();
    }
}

AdProvide* AdsManager::IsVideoReward() {
    for (auto& p : adProvides)
        if (AdProvide* provider = p.Get(); provider && provider->IsVideoReward()) return provider;
    return nullptr;
}

bool AdsManager::IsVideoOnScreen() const {
    for (auto& p : adProvides)
        if (AdProvide* provider = p.Get(); provider && provider->IsVideoOnScreen()) return true;
    return false;
}

AdProvide* AdsManager::IsInterstitial() {
    for (auto& p : adProvides)
        if (AdProvide* provider = p.Get(); provider && provider->IsInterstitial()) return provider;
    return nullptr;
}

void AdsManager::ShowVideoReward(AdProvide::VideoCallback callback) {
    IsCheckAds();
    if (AdProvide* provider = IsVideoReward()) {
        provider->ShowVideoReward(std::move(callback));
        return;
    }
    // The routine takes the callback by move, so a copy is kept to report false if StartRoutine
    // refuses to run it.
    auto fallback = callback;
    if (!StartRoutine(VideoRequestRoutine(std::move(callback)))) {
        Log::Warning("Ads: a rewarded video was asked for while the ads manager is inactive");
        if (fallback) fallback(false);
    }
}

Routine AdsManager::VideoRequestRoutine(AdProvide::VideoCallback callback) {
    ServiceUi::Get().ShowLoading(true);
    co_await EndOfFrame();
    for (auto& p : adProvides)
        if (AdProvide* provider = p.Get()) provider->RequestVideoReward();
    co_await WaitSeconds(kVideoLoadWait);
    ServiceUi::Get().ShowLoading(false);
    // Either provider may have become ready during the wait, even the mediation one, whose
    // RequestVideoReward does nothing because it loads by itself.
    if (AdProvide* provider = IsVideoReward()) {
        provider->ShowVideoReward(std::move(callback));
        co_return;
    }
    ServiceUi::Get().ShowMessageBox(kNoAdsTitle, kNoAdsText);
    // Nothing to watch: the waiting screen is told so it does not hang.
    if (callback) callback(false);
}

void AdsManager::ShowInterstitial() {
    IsCheckAds();
    if (AdProvide* provider = IsInterstitial()) provider->ShowInterstitial();
}

bool AdsManager::IsBanner() {
    for (auto& p : adProvides)
        if (AdProvide* provider = p.Get(); provider && provider->IsBanner()) return true;
    return false;
}

void AdsManager::ShowBanner() {
    IsCheckAds();
    // Banners come from the display provider; the mediation one has none. A dynamic_cast of a null
    // pointer yields null, so a provider that is gone is skipped without a separate test.
    for (auto& p : adProvides)
        if (auto* display = dynamic_cast<DisplayAdsProvider*>(p.Get())) {
            display->InitBanner();
            return;
        }
}

// IsCheckAds is not called here: hiding gives no reason to create providers.
void AdsManager::HideBanner() {
    for (auto& p : adProvides)
        if (auto* display = dynamic_cast<DisplayAdsProvider*>(p.Get())) {
            display->HideBanner();
            return;
        }
}

void AdsManager::OnApplicationPause(bool paused) {
    for (auto& p : adProvides)
        if (auto* mediation = dynamic_cast<MediationAdsProvider*>(p.Get()))
            mediation->OnApplicationPause(paused);
}

}  // namespace pantrova
