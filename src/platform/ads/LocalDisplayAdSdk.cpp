/*
 * Serves rewarded videos, interstitials and banners by passing their loads and shows to one shared
 * LocalAdService and turning its answers into events of the ad object. For videos and
 * interstitials a filled load sets loaded_, Show spends it, and the viewer callbacks report what
 * follows. The service is held by reference, so it must outlive the SDK object and the ads made
 * from it.
 */
#include "platform/ads/LocalDisplayAdSdk.h"

#include "platform/Log.h"

namespace pantrova {
namespace {

// Answers that arrive after their ad object is gone are dropped: each object hands its
// callbacks a weak token of itself.
using AliveToken = std::shared_ptr<char>;

class LocalRewardedVideo : public DisplayRewardedVideo {
public:
    explicit LocalRewardedVideo(LocalAdService& service) : service_(service) {}

    void Load(const std::string&) override {
        // A call during a load or with an ad in hand is ignored and raises no event of its own, so
        // an object has at most one load under way.
        if (loading_ || loaded_) return;
        loading_ = true;
        std::weak_ptr<char> alive = alive_;
        service_.Load(LocalDisplayAdSdk::kNetwork, LocalAdKind::RewardedVideo, [this, alive](bool filled) {
            // Must come before any member is touched: `this` dangles once the token has expired.
            if (alive.expired()) return;
            loading_ = false;
            // Both flags are settled before the event, so a handler may call Show after a fill or
            // Load again after a no-fill.
            loaded_ = filled;
            if (filled)
                loaded.Invoke();
            else
                failedToLoad.Invoke("No fill");
        });
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_) return;
        // One load pays for one show, even when the service refuses it below; another Show needs a
        // new Load first.
        loaded_ = false;
        std::weak_ptr<char> alive = alive_;
        LocalAdService::Viewer viewer;
        viewer.rewarded = [this, alive] {
            if (!alive.expired()) rewarded.Invoke();
        };
        viewer.closed = [this, alive] {
            if (!alive.expired()) closed.Invoke();
        };
        // Another ad on screen: this one closes unseen.
        if (!service_.Show(LocalDisplayAdSdk::kNetwork, LocalAdKind::RewardedVideo, viewer))
            service_.After(0.f, viewer.closed);
    }

private:
    LocalAdService& service_;
    bool loading_ = false;
    bool loaded_ = false;
    // The object holds the one strong reference and its callbacks hold weak ones, so the token
    // expires with the object.
    AliveToken alive_ = std::make_shared<char>(0);
};

class LocalInterstitial : public DisplayInterstitial {
public:
    explicit LocalInterstitial(LocalAdService& service) : service_(service) {}

    void Load() override {
        if (loading_ || loaded_) return;
        loading_ = true;
        std::weak_ptr<char> alive = alive_;
        service_.Load(LocalDisplayAdSdk::kNetwork, LocalAdKind::Interstitial, [this, alive](bool filled) {
            if (alive.expired()) return;
            loading_ = false;
            loaded_ = filled;
            if (filled)
                loaded.Invoke();
            else
                failedToLoad.Invoke("No fill");
        });
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_) return;
        loaded_ = false;
        std::weak_ptr<char> alive = alive_;
        LocalAdService::Viewer viewer;
        viewer.closed = [this, alive] {
            if (!alive.expired()) closed.Invoke();
        };
        // A refusal still ends in closed, handed to After instead of being raised inside this
        // call, so a caller waiting for the end gets its event.
        if (!service_.Show(LocalDisplayAdSdk::kNetwork, LocalAdKind::Interstitial, viewer))
            service_.After(0.f, viewer.closed);
    }

private:
    LocalAdService& service_;
    bool loading_ = false;
    bool loaded_ = false;
    AliveToken alive_ = std::make_shared<char>(0);
};

// No screen of the game shows a banner; the local one only loads.
class LocalBanner : public DisplayBanner {
public:
    explicit LocalBanner(LocalAdService& service) : service_(service) {}
    void Load() override {
        std::weak_ptr<char> alive = alive_;
        // There is no loading flag here: two Load calls make two requests, each with its own
        // event.
        service_.Load(LocalDisplayAdSdk::kNetwork, LocalAdKind::Banner, [this, alive](bool filled) {
            if (alive.expired()) return;
            if (filled)
                loaded.Invoke();
            else
                failedToLoad.Invoke("No fill");
        });
    }
    void Show() override {}
    void Hide() override {}

private:
    LocalAdService& service_;
    AliveToken alive_ = std::make_shared<char>(0);
};

}  // namespace

LocalDisplayAdSdk::LocalDisplayAdSdk(LocalAdService& service) : service_(service) {}
LocalDisplayAdSdk::~LocalDisplayAdSdk() = default;

void LocalDisplayAdSdk::Initialize(const std::string&) {
    initialized_ = true;
}

DisplayRewardedVideo* LocalDisplayAdSdk::RewardedVideo() {
    // Made on first use and reused afterwards, so its loading state and event handlers carry over
    // from one call to the next.
    if (!video_) video_ = std::make_unique<LocalRewardedVideo>(service_);
    return video_.get();
}

std::unique_ptr<DisplayInterstitial> LocalDisplayAdSdk::CreateInterstitial(const std::string&) {
    return std::make_unique<LocalInterstitial>(service_);
}

std::unique_ptr<DisplayBanner> LocalDisplayAdSdk::CreateBanner(const std::string&, BannerPosition) {
    return std::make_unique<LocalBanner>(service_);
}

}  // namespace pantrova
