#pragma once
#include <memory>
#include <string>

#include "platform/Event.h"

namespace pantrova {

// The display-ad network as the game sees it. Events arrive on the main thread, from the
// frame loop, never from inside the call that caused them.
class DisplayRewardedVideo {
public:
    virtual ~DisplayRewardedVideo() = default;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> closed;
    Event<> rewarded;
    Event<> leftApplication;
};

class DisplayInterstitial {
public:
    virtual ~DisplayInterstitial() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> closed;
};

enum class BannerPosition { Top, Bottom };

class DisplayBanner {
public:
    virtual ~DisplayBanner() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<> loaded;
    Event<const std::string&> failedToLoad;
};

class DisplayAdSdk {
public:
    virtual ~DisplayAdSdk() = default;
    virtual void Initialize(const std::string& appId) = 0;
    // The network's one rewarded-video object; it lives as long as the SDK.
    virtual DisplayRewardedVideo* RewardedVideo() = 0;
    virtual std::unique_ptr<DisplayInterstitial> CreateInterstitial(const std::string& unitId) = 0;
    // A banner of the network's standard size.
    virtual std::unique_ptr<DisplayBanner> CreateBanner(const std::string& unitId,
                                                        BannerPosition position) = 0;
};

}  // namespace pantrova
