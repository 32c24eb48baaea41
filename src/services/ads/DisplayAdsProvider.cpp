/*
 * Drives the display network's banner, interstitial and rewarded video, tracing the steps through
 * Message. InitAds must find both the network and its ids before anything loads; it then starts
 * the interstitial after a short delay and the video at once. The readiness queries also start a
 * load when nothing is there to show, so asking again later may succeed. Video outcomes go through
 * the base class: the callback is stored before showing, and the network's events report the
 * result.
 */
#include "services/ads/DisplayAdsProvider.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/DisplayAdSdk.h"

namespace pantrova {

void DisplayAdsProvider::InitAds() {
    sdk_ = AdNetworks::Get().display;
    if (!sdk_) {
        Message("No display ad network on this device");
        return;
    }
    ids_ = AdIds::Get().DisplayNet();
    // On this path sdk_ stays set while ids_ is empty, which is why the later methods test both.
    if (!ids_) {
        Message("No ad ids for the display network; no ads will load");
        return;
    }
    sdk_->Initialize(ids_->appid);
    StartRoutine(InterstitialLoadRoutine());
    SetupVideo();
}

Routine DisplayAdsProvider::InterstitialLoadRoutine() {
    co_await EndOfFrame();
    co_await WaitSeconds(0.1f);
    RequestInterstitial();
}

void DisplayAdsProvider::SetupVideo() {
    if (!sdk_ || !ids_) return;
    DisplayRewardedVideo* video = sdk_->RewardedVideo();
    if (!video) {
        Message("The display network has no rewarded video");
        return;
    }
    // Handlers are added once per video object; running InitAds again with the same object would
    // otherwise double every report.
    if (video != video_) {
        video_ = video;
        int loaded = video->loaded.Add([this] { Message("Reward video Loaded"); });
        int failed =
            video->failedToLoad.Add([this](const std::string&) { Message("Reward video fail to load"); });
        // Closing alone does not prove the reward was earned, so it reports false; the rewarded
        // handler notes the reward before reporting true.
        int closed = video->closed.Add([this] {
            Message("Reward video closed. Shame");
            ReportVideoOutcome(false);
        });
        int rewarded = video->rewarded.Add([this] {
            Message("Reward video get rewared");
            NoteRewarded();
            ReportVideoOutcome(true);
        });
        int left = video->leftApplication.Add([this] { Message("Reward video leaving"); });
        OnRemove([video, loaded, failed, closed, rewarded, left] {
            video->loaded.Remove(loaded);
            video->failedToLoad.Remove(failed);
            video->closed.Remove(closed);
            video->rewarded.Remove(rewarded);
            video->leftApplication.Remove(left);
        });
    }
    RequestVideoReward();
}

void DisplayAdsProvider::RequestVideoReward() {
    if (!video_) {
        // SetupVideo calls back here only after video_ is set, so the two cannot loop. A set
        // video_ also means ids_ was present, which the Load below relies on.
        SetupVideo();
        return;
    }
    if (video_->IsLoaded()) return;
    Message("Request video reward");
    video_->Load(ids_->rewardVideo);
}

bool DisplayAdsProvider::IsVideoReward() {
    if (video_ && video_->IsLoaded()) return true;
    RequestVideoReward();
    return false;
}

void DisplayAdsProvider::ShowVideoReward(VideoCallback callback) {
    if (!video_) {
        SetupVideo();
        RefuseVideo(std::move(callback));
        return;
    }
    if (!video_->IsLoaded()) {
        RefuseVideo(std::move(callback));
        return;
    }
    // Stored before Show, so that an outcome raised during the call already has its callback.
    SetVideoCallback(std::move(callback));
    Message("Show Video Reward");
    video_->Show();
}

void DisplayAdsProvider::SetupInterstitial() {
    if (!sdk_ || !ids_) {
        Message("No ad ids for the display interstitial");
        return;
    }
    interstitial_.reset();
    interstitial_ = sdk_->CreateInterstitial(ids_->instertitial);
    if (!interstitial_) return;
    Message("interstitial inited");
    interstitial_->closed.Add([this] {
        Message("interstitial to close");
        // Loading the next one replaces interstitial_, so it is put off to a later frame instead
        // of destroying the object inside its own closed event.
        StartRoutine(InterstitialLoadRoutine());
    });
    interstitial_->loaded.Add([this] { Message("interstitial Loaded"); });
    interstitial_->failedToLoad.Add(
        [this](const std::string& why) { Message("interstitial fail to load: " + why); });
    interstitial_->Load();
}

void DisplayAdsProvider::RequestInterstitial() {
    if (!interstitial_ || !interstitial_->IsLoaded()) SetupInterstitial();
}

bool DisplayAdsProvider::IsInterstitial() {
    if (interstitial_ && interstitial_->IsLoaded()) return true;
    RequestInterstitial();
    return false;
}

void DisplayAdsProvider::ShowInterstitial() {
    if (!interstitial_) {
        SetupInterstitial();
        return;
    }
    if (!interstitial_->IsLoaded()) {
        RequestInterstitial();
        return;
    }
    Message("Show Interstitial");
    interstitial_->Show();
}

void DisplayAdsProvider::InitBanner() {
    // Stays false until the new banner's loaded event, even if an older banner was ready.
    isBanner = false;
    if (!sdk_ || !ids_) {
        Message("No ad ids for the display banner");
        return;
    }
    if (banner_) banner_->Hide();
    banner_ = sdk_->CreateBanner(ids_->banner, BannerPosition::Top);
    if (!banner_) return;
    Message("banner inited");
    banner_->loaded.Add([this] { isBanner = true; });
    banner_->Load();
}

bool DisplayAdsProvider::IsBanner() {
    if (!banner_) {
        InitBanner();
        return false;
    }
    return isBanner;
}

void DisplayAdsProvider::RequestBanner() {
    if (!banner_ || !isBanner) InitBanner();
}

void DisplayAdsProvider::ShowBanner() {
    if (banner_ && isBanner)
        banner_->Show();
    else
        InitBanner();
}

void DisplayAdsProvider::HideBanner() {
    if (!banner_) return;
    banner_->Hide();
    // Dropping the object makes the next IsBanner or ShowBanner create a fresh one.
    banner_.reset();
    isBanner = false;
}

}  // namespace pantrova
