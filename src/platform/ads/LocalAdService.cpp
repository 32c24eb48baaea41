/*
 * Simulates ad loads and full-screen ads inside the game. Load puts its answer in a timer queue,
 * and Show stores the viewer's callbacks in one showing state and builds a placeholder node.
 * Update, called each frame by a driver node, first runs the timers that are due and then moves
 * the shown ad through opened, rewarded and closed. Closing by button, back key, skip or elapsed
 * time ends in Finish, which clears the state before it calls the viewer.
 */
#include "platform/ads/LocalAdService.h"

#include <cmath>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace pantrova {

// Drives the service from the frame loop; lives under the persistent root so a scene change
// does not cut an ad short.
class LocalAdDriver : public Behaviour {
public:
    // Borrowed; the service's destructor sets it to null, so an update that still comes afterwards
    // does nothing.
    LocalAdService* service = nullptr;
    void Update(float dt) override {
        if (service) service->Update(dt);
    }
};

namespace {

Text* AddText(Node* node, const std::string& text, float fontSize) {
    auto* t = node->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = {1.f, 1.f, 1.f, 1.f};
    return t;
}

void AddButton(Node* node, const std::string& label, std::function<void()> onTap) {
    node->AddComponent<Image>()->color = {0.25f, 0.25f, 0.3f, 1.f};
    AddText(node, label, 40.f);
    node->AddComponent<Button>()->onClick.Add(std::move(onTap));
}

// Swallows taps so nothing under a full-screen ad reacts.
class TapBlocker : public Component, public TapHandler {};

const char* KindName(LocalAdKind kind) {
    switch (kind) {
        case LocalAdKind::Banner:
            return "banner";
        case LocalAdKind::Interstitial:
            return "interstitial";
        case LocalAdKind::RewardedVideo:
            return "rewarded video";
    }
    return "?";
}

}  // namespace

LocalAdService::LocalAdService(LocalAdSettings settings)
    : settings_(std::move(settings)), rng_(settings_.seed) {}

LocalAdService::~LocalAdService() {
    // The stored engine pointer is used only while it is still the current engine; a filter added
    // to an earlier one is left alone.
    if (backEngine_ && Engine::TryGet() == backEngine_) backEngine_->RemoveBackFilter(backFilter_);
    if (auto* d = driver_.Get()) {
        d->service = nullptr;
        d->GetNode()->Destroy();
    }
}

// Reseeding restarts the sequence of fill draws. Loads already waiting keep their delay and
// result, while an ad on screen follows the new durations from its next update.
void LocalAdService::SetSettings(const LocalAdSettings& settings) {
    settings_ = settings;
    rng_.Seed(settings_.seed);
}

// Does nothing while the driver lives and builds a new one once it is gone. Without an engine
// there is no driver, and queued timers wait until something calls Update.
void LocalAdService::EnsureDriver() {
    if (driver_) return;
    Engine* engine = Engine::TryGet();
    if (!engine) return;
    Node* node = engine->PersistentRoot().CreateChild("LocalAdService");
    node->size = Engine::kDesignSize;
    node->stretch = {1.f, 1.f};
    node->FitTo(engine->PersistentRoot().Growth());
    node->anchor = {0.f, 0.f};
    node->pivot = {0.f, 0.f};
    auto* driver = node->AddComponent<LocalAdDriver>();
    driver->service = this;
    driver_ = driver;
    // Back on a shown ad is its close button, as on a phone; it never reaches the game below.
    if (backEngine_ != engine) {
        // Remembering the engine keeps it to one filter per engine, even when the driver has to be
        // built again.
        backEngine_ = engine;
        backFilter_ = engine->AddBackFilter([this] {
            if (!showing_.active) return false;
            Close();
            return true;
        });
    }
}

void LocalAdService::Record(const std::string& network, LocalAdKind kind, const std::string& what) {
    records_.push_back({network, kind, what});
}

void LocalAdService::After(float seconds, std::function<void()> fn) {
    EnsureDriver();
    timers_.push_back({seconds, std::move(fn)});
}

void LocalAdService::Load(const std::string& network, LocalAdKind kind, std::function<void(bool)> done) {
    Record(network, kind, "load");
    // The result is drawn when the load is asked for, not when it answers, so the seed and the
    // order of Load calls decide it. Rates of 0 and 1 use up no random number; at 0.3 a draw of
    // 0.2 fills and one of 0.5 does not.
    bool filled = settings_.fillRate >= 1.f   ? true
                  : settings_.fillRate <= 0.f ? false
                                              : rng_.Value() < settings_.fillRate;
    // The queue belongs to the service, so the captured pointer cannot outlive it: loads still
    // waiting at destruction are dropped unanswered.
    After(settings_.loadSeconds, [this, network, kind, filled, done = std::move(done)] {
        Record(network, kind, filled ? "filled" : "no fill");
        if (done) done(filled);
    });
}

// A refused call leaves no record, and its viewer is dropped without any callback. An accepted one
// returns before opened is reported, which waits for Update.
bool LocalAdService::Show(const std::string& network, LocalAdKind kind, Viewer viewer) {
    if (showing_.active) {
        Log::Warning(std::string("Local ads: a ") + KindName(kind) +
                     " was asked for while another ad is on screen");
        return false;
    }
    Record(network, kind, "show");
    showing_ = Showing{};
    showing_.active = true;
    showing_.network = network;
    showing_.kind = kind;
    showing_.viewer = std::move(viewer);
    // The driver has to exist first, because the placeholder is built as a child of its node.
    EnsureDriver();
    BuildPlaceholder();
    return true;
}

std::string LocalAdService::Label(const std::string& key, const char* english) const {
    std::string text = labels_ ? labels_(key) : std::string();
    // An empty translation counts as missing, so a key the label source does not know still shows
    // English.
    return text.empty() ? english : text;
}

float LocalAdService::Duration() const {
    return showing_.kind == LocalAdKind::RewardedVideo ? settings_.videoSeconds
                                                       : settings_.interstitialSeconds;
}

Node* LocalAdService::Placeholder() const {
    return placeholder_.Get();
}

void LocalAdService::BuildPlaceholder() {
    Node* parent = driver_ ? driver_->GetNode() : nullptr;
    if (!parent) return;
    Node* root = parent->CreateChild(kPlaceholderName);
    root->size = Engine::kDesignSize;
    root->stretch = {1.f, 1.f};
    root->FitTo(parent->Growth());
    root->anchor = {0.f, 0.f};
    root->pivot = {0.f, 0.f};
    root->sortingLayer = "Loading";
    root->sortingOrder = 1000;
    root->overrideSorting = true;
    root->AddComponent<Image>()->color = {0.05f, 0.05f, 0.08f, 0.92f};
    root->AddComponent<TapBlocker>();

    Node* title = root->CreateChild("Title");
    title->localPosition = {0.f, -200.f};
    title->size = {600.f, 80.f};
    AddText(title,
            showing_.kind == LocalAdKind::RewardedVideo ? Label("UI_ad_video", "Rewarded video")
                                                        : Label("UI_ad_advert", "Advertisement"),
            48.f);

    Node* countdown = root->CreateChild("Countdown");
    countdown->size = {600.f, 240.f};
    AddText(countdown, "", 96.f);

    Node* close = root->CreateChild("Close");
    close->anchor = {1.f, 0.f};
    close->localPosition = {-80.f, 80.f};
    close->size = {120.f, 120.f};
    AddButton(close, "X", [this] { Close(); });

    if (showing_.kind == LocalAdKind::RewardedVideo) {
        Node* skip = root->CreateChild("Skip");
        skip->anchor = {0.5f, 1.f};
        skip->localPosition = {0.f, -160.f};
        skip->size = {320.f, 110.f};
        AddButton(skip, Label("UI_ad_skip", "Skip"), [this] { Skip(); });
        // Hidden until RefreshPlaceholder finds that skipAfterSeconds have passed.
        skip->SetActive(false);
    }
    // Set before the refresh, which reaches the countdown and skip nodes through this reference
    // and by their names.
    placeholder_ = root;
    RefreshPlaceholder();
}

void LocalAdService::RefreshPlaceholder() {
    Node* root = placeholder_.Get();
    if (!root) return;
    // Rounded up for display, so 14.2 seconds left reads 15 and 0 appears only when the time is
    // over.
    float left = std::max(0.f, Duration() - showing_.elapsed);
    if (Node* countdown = root->Find("Countdown"))
        if (auto* text = countdown->GetComponent<Text>()) {
            // The countdown's figures are big; the words that replace them need not be.
            text->fontSize = showing_.rewarded ? 56.f : 96.f;
            text->text = showing_.rewarded ? Label("UI_ad_reward_earned", "Reward earned")
                                           : std::to_string(static_cast<int>(std::ceil(left)));
        }
    if (Node* skip = root->Find("Skip"))
        skip->SetActive(!showing_.rewarded && showing_.elapsed >= settings_.skipAfterSeconds);
}

void LocalAdService::Close() {
    if (!showing_.active) return;
    Finish(false);
}

// Skipping grants the reward, unlike closing before the end. With skipAfterSeconds at 5, a call at
// 4.9 seconds is ignored and one at 5 ends the ad with the reward.
void LocalAdService::Skip() {
    if (!showing_.active || showing_.kind != LocalAdKind::RewardedVideo) return;
    if (showing_.elapsed < settings_.skipAfterSeconds) return;
    Finish(true);
}

void LocalAdService::Finish(bool rewardNow) {
    // The viewer may show the next ad from its callbacks: take it off screen first.
    Showing done = std::move(showing_);
    // The move leaves the active flag as it was, so without this reset a Show from a callback
    // would be refused.
    showing_ = Showing{};
    if (Node* root = placeholder_.Get()) root->Destroy();
    placeholder_ = nullptr;
    // A reward already given at the end of the video is not given again; otherwise it is reported
    // before closed.
    if (rewardNow && !done.rewarded && done.kind == LocalAdKind::RewardedVideo) {
        Record(done.network, done.kind, "rewarded");
        if (done.viewer.rewarded) done.viewer.rewarded();
    }
    Record(done.network, done.kind, "closed");
    if (done.viewer.closed) done.viewer.closed();
}

void LocalAdService::Update(float dt) {
    if (!timers_.empty()) {
        std::vector<std::function<void()>> due;
        for (auto it = timers_.begin(); it != timers_.end();) {
            it->secondsLeft -= dt;
            // The small tolerance absorbs rounding from repeated subtraction, which could
            // otherwise delay a timer by a frame.
            if (it->secondsLeft <= 1e-5f) {
                due.push_back(std::move(it->fn));
                it = timers_.erase(it);
            } else {
                ++it;
            }
        }
        // Run only after the loop, since a callback may call After and grow the list being walked.
        // A timer added here is first counted down in the next update.
        for (auto& fn : due) fn();
    }
    if (!showing_.active) return;
    if (!showing_.opened) {
        showing_.opened = true;
        if (showing_.viewer.opened) showing_.viewer.opened();
        // The opened callback may have closed the ad.
        if (!showing_.active) return;
        if (settings_.Outcome() == LocalAdOutcome::ClosedEarly) {
            Finish(false);
            return;
        }
        RefreshPlaceholder();
        // The opening frame adds no time, so the countdown starts from the full duration.
        return;
    }
    showing_.elapsed += dt;
    if (showing_.elapsed + 1e-5f >= Duration()) {
        bool video = showing_.kind == LocalAdKind::RewardedVideo;
        // Interstitials and scripted watched videos close by themselves here; only the videos earn
        // a reward.
        if (settings_.Outcome() == LocalAdOutcome::Watched || !video) {
            Finish(video);
            return;
        }
        // Watched to the end: the reward is earned now, the player closes the ad.
        if (!showing_.rewarded) {
            showing_.rewarded = true;
            Record(showing_.network, showing_.kind, "rewarded");
            // Called through a copy, because the callback may close the ad and so replace the
            // state that holds it. The flag is set beforehand, so later frames, which also pass
            // the duration check, do not reward again.
            auto rewarded = showing_.viewer.rewarded;
            if (rewarded) rewarded();
        }
    }
    RefreshPlaceholder();
}

}  // namespace pantrova
