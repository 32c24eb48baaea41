/*
 * Connects the mediation network's events to messages, analytics and the video outcome, and loads
 * interstitials on request. InitAds clears sdk_ when there are no ids, so after it a non-null sdk_
 * means the network was initialised, and the other methods test just that pointer. Each
 * subscription is paired with its undo through OnRemove. A closed interstitial leads to a delayed
 * request for the next one, while videos are not requested from here.
 */
#include "services/ads/MediationAdsProvider.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/MediationAdSdk.h"
#include "services/ads/AdIds.h"
#include "services/analytics/LogGameEvent.h"
#include "services/analytics/RemoteServicesManager.h"

namespace pantrova {
namespace {

// Each entry goes out as the ADS event with the given parameter; without a remote manager it is
// dropped.
void LogAds(const char* parameter) {
    if (auto* remote = RemoteServicesManager::Instance()) remote->LogEvent(LogGameEvent::ADS, parameter);
}

// Subscribes `fn` to `event` and returns how to undo it.
template <class E, class F>
std::function<void()> Subscribe(E& event, F fn) {
    int token = event.Add(std::move(fn));
    // The event is captured by reference, so it must outlive the returned function; the token is
    // copied.
    return [&event, token] { event.Remove(token); };
}

}  // namespace

void MediationAdsProvider::InitAds() {
    sdk_ = AdNetworks::Get().mediation;
    if (!sdk_) {
        Message("No mediation ad network on this device");
        return;
    }
    auto ids = AdIds::Get().VideoNet();
    if (!ids) {
        Message("No app key for the mediation network; no ads will load");
        // Makes later requests refuse or do nothing, as they test sdk_ first.
        sdk_ = nullptr;
        return;
    }
    sdk_->ValidateIntegration();
    for (MediationAdUnit unit :
         {MediationAdUnit::RewardedVideo, MediationAdUnit::Interstitial, MediationAdUnit::Banner})
        sdk_->Init(ids->appid, unit);
    // Listening begins before the first interstitial request, so its ready or failed event is not
    // missed.
    SubscribeInterstitial();
    RequestInterstitial();
    SubscribeVideo();
}

void MediationAdsProvider::SubscribeInterstitial() {
    MediationAdSdk& sdk = *sdk_;
    OnRemove(Subscribe(sdk.interstitialReady, [this] {
        Message("Interstitial ready");
        LogAds(LogParameterEvent::ADS_INTERSTITIAL_LOADED);
    }));
    OnRemove(Subscribe(sdk.interstitialLoadFailed, [this](const std::string& why) {
        Message("Interstitial load failed: " + why);
        LogAds(LogParameterEvent::ADS_INTERSTITIAL_LOAD_FAIL);
    }));
    OnRemove(Subscribe(sdk.interstitialShowSucceeded, [this] { Message("Interstitial show succeeded"); }));
    OnRemove(Subscribe(sdk.interstitialShowFailed,
                       [this](const std::string& why) { Message("Interstitial show failed: " + why); }));
    OnRemove(Subscribe(sdk.interstitialOpened, [this] { Message("Interstitial opened"); }));
    OnRemove(Subscribe(sdk.interstitialClicked, [this] {
        Message("Interstitial clicked");
        LogAds(LogParameterEvent::ADS_INTERSTITIAL_CLICK);
    }));
    OnRemove(Subscribe(sdk.interstitialClosed, [this] {
        Message("Interstitial closed");
        // Keeps the cycle going: close, wait kOutcomeDelay, then load the next one.
        StartRoutine(NextInterstitialRoutine());
    }));
}

void MediationAdsProvider::SubscribeVideo() {
    MediationAdSdk& sdk = *sdk_;
    OnRemove(Subscribe(sdk.videoOpened, [this] { Message("Rewarded video opened"); }));
    // A close reports false; a reward that arrives before the report still credits.
    OnRemove(Subscribe(sdk.videoClosed, [this] {
        Message("Rewarded video closed");
        ReportVideoOutcome(false);
    }));
    OnRemove(Subscribe(sdk.videoStarted, [this] { Message("Rewarded video started"); }));
    OnRemove(Subscribe(sdk.videoEnded, [this] { Message("Rewarded video ended"); }));
    // A failed show has to report too, or this event would leave the callback set in
    // ShowVideoReward without an answer.
    OnRemove(Subscribe(sdk.videoShowFailed, [this](const std::string& why) {
        Message("Rewarded video show failed: " + why);
        ReportVideoOutcome(false);
    }));
    OnRemove(Subscribe(sdk.videoAvailabilityChanged, [this](bool available) {
        Message(std::string("Rewarded video availability: ") + (available ? "True" : "False"));
        LogAds(LogParameterEvent::ADS_VIDEO_LOADED);
    }));
    OnRemove(Subscribe(sdk.videoClicked, [this] {
        Message("Rewarded video clicked");
        LogAds(LogParameterEvent::ADS_VIDEO_CLICK);
    }));
    OnRemove(Subscribe(sdk.videoRewarded, [this] {
        Message("Rewarded video rewarded");
        // Noted before the report, so the report already finds the reward recorded.
        NoteRewarded();
        ReportVideoOutcome(true);
    }));
}

Routine MediationAdsProvider::NextInterstitialRoutine() {
    co_await WaitSeconds(kOutcomeDelay);
    RequestInterstitial();
}

void MediationAdsProvider::RequestInterstitial() {
    if (sdk_) sdk_->LoadInterstitial();
}

bool MediationAdsProvider::IsInterstitial() {
    if (sdk_ && sdk_->IsInterstitialReady()) return true;
    RequestInterstitial();
    return false;
}

void MediationAdsProvider::ShowInterstitial() {
    // IsInterstitial is true only with a non-null sdk_, so no second test is needed. When it is
    // false, a load has been requested if there is a network, and this call shows nothing.
    if (IsInterstitial()) sdk_->ShowInterstitial();
}

bool MediationAdsProvider::IsVideoReward() {
    return sdk_ && sdk_->IsRewardedVideoAvailable();
}

void MediationAdsProvider::ShowVideoReward(VideoCallback callback) {
    // Refusing here keeps the callback from being stored for a video that will not play.
    if (!IsVideoReward()) {
        RefuseVideo(std::move(callback));
        return;
    }
    // The handlers from SubscribeVideo answer this callback, so it has to be in place before the
    // show starts.
    SetVideoCallback(std::move(callback));
    sdk_->ShowRewardedVideo();
}

void MediationAdsProvider::OnApplicationPause(bool paused) {
    if (sdk_) sdk_->OnApplicationPause(paused);
}

}  // namespace pantrova
