#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace pantrova {

// One ad network as the ads manager sees it. A provider lives on a child node of the
// manager and brings its network up (InitAds) the first time it becomes active.
//
// A caller waiting for a rewarded video is always told an outcome: true once when the
// reward was earned, false when no video could be shown, when it was closed early, or when
// a newer request took its place. The outcome reaches the caller from a routine (end of
// frame, then 0.2 s), never from inside a network event.
class AdProvide : public Behaviour {
public:
    using VideoCallback = std::function<void(bool)>;

    virtual void InitAds() = 0;
    virtual bool IsBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    // Ready now; when not, a load is requested.
    virtual bool IsInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void RequestVideoReward() = 0;
    virtual bool IsVideoReward() = 0;
    virtual void ShowVideoReward(VideoCallback callback) = 0;
    // A debug line with the provider's tag, to the game's debug log.
    void Message(const std::string& text);
    virtual void Clear() {}

    bool HasPendingVideo() const { return static_cast<bool>(videoCallback); }
    // A rewarded video is on screen: from its show until the network reports it closed or
    // failed. A reward may arrive while it is still there.
    bool IsVideoOnScreen() const { return videoOnScreen_; }

    static constexpr float kOutcomeDelay = 0.2f;

protected:
    virtual const char* Tag() const = 0;
    void OnEnable() override;
    void OnDestroy() override;

    // Keeps `callback` for the coming outcome; a caller it replaces is told false.
    void SetVideoCallback(VideoCallback callback);
    // The network reported an outcome of the video on screen.
    void ReportVideoOutcome(bool outcome);
    // The network reported the reward; an outcome reported by a close just before it (some
    // networks close first) still credits.
    void NoteRewarded() { rewardedThisShow_ = true; }
    // The caller will not get a video: told false after the usual delay.
    void RefuseVideo(VideoCallback callback);
    // Run after each outcome routine (the display network loads the next video here).
    virtual void AfterVideoOutcome() {}

    // Removes a subscription to a network event when the provider goes away.
    void OnRemove(std::function<void()> unsubscribe) { unsubscribers_.push_back(std::move(unsubscribe)); }

    VideoCallback videoCallback;

private:
    Routine OutcomeRoutine(bool outcome);
    Routine TellLater(VideoCallback callback, bool outcome);

    bool rewardedThisShow_ = false;
    bool videoOnScreen_ = false;
    bool initDone_ = false;
    std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace pantrova
