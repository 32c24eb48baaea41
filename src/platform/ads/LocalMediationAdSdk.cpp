/*
 * Turns the local service's answers into mediation events, with one slot for a rewarded video and
 * one for an interstitial. The first video unit starts a cycle that then runs by itself: load,
 * announce availability, show, and load again on close or after a no-fill. Interstitials have no
 * such cycle and load only through LoadInterstitial. Callbacks carry a weak copy of alive_ and do
 * nothing once the object is gone.
 */
#include "platform/ads/LocalMediationAdSdk.h"

namespace pantrova {

LocalMediationAdSdk::LocalMediationAdSdk(LocalAdService& service) : service_(service) {}
LocalMediationAdSdk::~LocalMediationAdSdk() = default;

void LocalMediationAdSdk::Init(const std::string&, MediationAdUnit unit) {
    units_.push_back(unit);
    // units_ records repeated units too, but only the first video unit starts the load cycle;
    // videoUnit_ never goes back to false.
    if (unit == MediationAdUnit::RewardedVideo && !videoUnit_) {
        videoUnit_ = true;
        LoadVideo();
    }
}

void LocalMediationAdSdk::SetVideoAvailable(bool available) {
    videoAvailable_ = available;
    videoAvailabilityChanged.Invoke(available);
}

void LocalMediationAdSdk::LoadVideo() {
    if (videoLoading_ || videoAvailable_) return;
    videoLoading_ = true;
    std::weak_ptr<char> alive = alive_;
    service_.Load(kNetwork, LocalAdKind::RewardedVideo, [this, alive](bool filled) {
        if (alive.expired()) return;
        videoLoading_ = false;
        SetVideoAvailable(filled);
        // With the default settings a no-fill at 0.5 s sets a 10 s timer, so the next load starts
        // at 10.5 s and answers at 11 s.
        if (!filled)
            service_.After(service_.Settings().retrySeconds, [this, alive] {
                if (!alive.expired()) LoadVideo();
            });
    });
}

void LocalMediationAdSdk::ShowRewardedVideo() {
    if (!videoAvailable_) {
        std::weak_ptr<char> alive = alive_;
        service_.After(0.f, [this, alive] {
            if (!alive.expired()) videoShowFailed.Invoke("No ads to show");
        });
        return;
    }
    std::weak_ptr<char> alive = alive_;
    LocalAdService::Viewer viewer;
    viewer.opened = [this, alive] {
        if (alive.expired()) return;
        videoOpened.Invoke();
        videoStarted.Invoke();
    };
    viewer.rewarded = [this, alive] {
        if (alive.expired()) return;
        videoEnded.Invoke();
        videoRewarded.Invoke();
    };
    viewer.closed = [this, alive] {
        if (alive.expired()) return;
        videoClosed.Invoke();
        LoadVideo();
    };
    if (!service_.Show(kNetwork, LocalAdKind::RewardedVideo, viewer)) {
        service_.After(0.f, [this, alive] {
            if (!alive.expired()) videoShowFailed.Invoke("Another ad is showing");
        });
        return;
    }
    // Reached only when the service took the ad, so a refused video stays available. It has to be
    // false by the time viewer.closed runs, since LoadVideo returns at once while a video is
    // available.
    SetVideoAvailable(false);
}

void LocalMediationAdSdk::LoadInterstitial() {
    if (interstitialLoading_ || interstitialReady_) return;
    interstitialLoading_ = true;
    std::weak_ptr<char> alive = alive_;
    service_.Load(kNetwork, LocalAdKind::Interstitial, [this, alive](bool filled) {
        if (alive.expired()) return;
        interstitialLoading_ = false;
        // A no-fill leaves both flags false and sets no timer, so the caller has to ask again.
        interstitialReady_ = filled;
        if (filled)
            interstitialReady.Invoke();
        else
            interstitialLoadFailed.Invoke("No fill");
    });
}

void LocalMediationAdSdk::ShowInterstitial() {
    std::weak_ptr<char> alive = alive_;
    if (!interstitialReady_) {
        service_.After(0.f, [this, alive] {
            if (!alive.expired()) interstitialShowFailed.Invoke("No ads to show");
        });
        return;
    }
    LocalAdService::Viewer viewer;
    viewer.opened = [this, alive] {
        if (alive.expired()) return;
        interstitialOpened.Invoke();
        interstitialShowSucceeded.Invoke();
    };
    viewer.closed = [this, alive] {
        if (!alive.expired()) interstitialClosed.Invoke();
    };
    if (!service_.Show(kNetwork, LocalAdKind::Interstitial, viewer)) {
        service_.After(0.f, [this, alive] {
            if (!alive.expired()) interstitialShowFailed.Invoke("Another ad is showing");
        });
        return;
    }
    // Cleared only after the service took the ad; a refused interstitial stays ready and needs no
    // new load.
    interstitialReady_ = false;
}

}  // namespace pantrova
