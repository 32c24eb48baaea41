/*
 * Holds what the ad networks share: one-time start-up, clean-up of event subscriptions, and the
 * delivery of a video's outcome to its waiting caller. A derived provider stores the caller with
 * SetVideoCallback, then passes network events to NoteRewarded and ReportVideoOutcome.
 */
#include "services/ads/AdProvide.h"

#include "platform/Log.h"
#include "services/ServiceUi.h"

namespace pantrova {

void AdProvide::Message(const std::string& text) {
    ServiceUi::Get().LogMessage(std::string(Tag()) + text);
}

void AdProvide::OnEnable() {
    // A provider can be enabled many times; its network is started on the first.
    if (initDone_) return;
    initDone_ = true;
    InitAds();
}

void AdProvide::OnDestroy() {
    for (auto& unsubscribe : unsubscribers_) unsubscribe();
    unsubscribers_.clear();
}

void AdProvide::SetVideoCallback(VideoCallback callback) {
    // The earlier caller is refused before its slot is overwritten, or it would wait forever.
    if (videoCallback) RefuseVideo(std::move(videoCallback));
    videoCallback = std::move(callback);
    rewardedThisShow_ = false;
    videoOnScreen_ = true;
}

void AdProvide::ReportVideoOutcome(bool outcome) {
    // Only a close or a failure takes the video off screen; a reward comes while it shows.
    if (!outcome) videoOnScreen_ = false;
    if (StartRoutine(OutcomeRoutine(outcome))) return;
    // No routine can run on an inactive provider: tell the caller now rather than never.
    Log::Warning(std::string(Tag()) + "video outcome while inactive");
    if (!videoCallback) return;
    auto callback = std::move(videoCallback);
    videoCallback = nullptr;
    callback(outcome || rewardedThisShow_);
}

void AdProvide::RefuseVideo(VideoCallback callback) {
    if (!callback) return;
    // The routine gets a copy of the callback, so the original is still there to call when no
    // routine can start.
    if (!StartRoutine(TellLater(callback, false))) callback(false);
}

Routine AdProvide::OutcomeRoutine(bool outcome) {
    co_await EndOfFrame();
    co_await WaitSeconds(kOutcomeDelay);
    if (videoCallback) {
        // The reward flag is read after the delay, so a reward arriving 0.1 s after the close
        // still counts.
        bool earned = outcome || rewardedThisShow_;
        Message(std::string("Reward Video: ") + (earned ? "True" : "False"));
        auto callback = std::move(videoCallback);
        // Emptied before the call, so the callback may request another video. A reward followed by
        // a close starts two routines, and the second finds no caller left to tell.
        videoCallback = nullptr;
        rewardedThisShow_ = false;
        callback(earned);
    }
    co_await NextFrame();
    AfterVideoOutcome();
}

Routine AdProvide::TellLater(VideoCallback callback, bool outcome) {
    co_await EndOfFrame();
    co_await WaitSeconds(kOutcomeDelay);
    Message(std::string("Reward Video: ") + (outcome ? "True" : "False"));
    callback(outcome);
}

}  // namespace pantrova
