#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/ads/LocalAdSettings.h"

namespace pantrova {

class Engine;
class Node;
class LocalAdDriver;

enum class LocalAdKind { Banner, Interstitial, RewardedVideo };

// One thing that happened in the local ad service, kept so tests can assert on it.
struct LocalAdRecord {
    std::string network;  // "display" or "mediation"
    LocalAdKind kind = LocalAdKind::RewardedVideo;
    std::string what;  // "load", "filled", "no fill", "show", "rewarded", "closed"

    bool operator==(const LocalAdRecord&) const = default;
};

// The desktop's stand-in for the ad networks: loads answer after a delay with the fill rate
// of the settings, and a shown ad is a full-screen placeholder (a countdown, a close button,
// and for rewarded videos a skip after a few seconds) that reports rewarded and closed.
// Everything it reports runs from the frame loop, on the main thread.
class LocalAdService {
public:
    struct Viewer {
        std::function<void()> opened;
        std::function<void()> rewarded;
        std::function<void()> closed;
    };

    explicit LocalAdService(LocalAdSettings settings = {});
    ~LocalAdService();
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    void SetSettings(const LocalAdSettings& settings);
    const LocalAdSettings& Settings() const { return settings_; }

    // Answers `done(filled)` after the load time.
    void Load(const std::string& network, LocalAdKind kind, std::function<void(bool filled)> done);
    // Shows the placeholder; false (nothing shown) while another ad is on screen.
    bool Show(const std::string& network, LocalAdKind kind, Viewer viewer);
    bool IsShowing() const { return showing_.active; }
    // The placeholder's buttons.
    void Close();
    void Skip();
    // The placeholder's words by text key (UI_ad_video, UI_ad_advert, UI_ad_reward_earned,
    // UI_ad_skip), so it speaks the player's language; without it they stay in English.
    void SetLabels(std::function<std::string(const std::string& key)> labels) { labels_ = std::move(labels); }
    // Calls `fn` after `seconds` from the frame loop.
    void After(float seconds, std::function<void()> fn);

    // Advanced by the frame loop (a driver node under the persistent root).
    void Update(float dt);

    const std::vector<LocalAdRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    // The on-screen placeholder while an ad shows, else null.
    Node* Placeholder() const;

    static constexpr const char* kPlaceholderName = "LocalAd";

private:
    struct Timer {
        float secondsLeft = 0.f;
        std::function<void()> fn;
    };
    struct Showing {
        bool active = false;
        std::string network;
        LocalAdKind kind = LocalAdKind::RewardedVideo;
        Viewer viewer;
        float elapsed = 0.f;
        bool opened = false;
        bool rewarded = false;
    };

    void EnsureDriver();
    void BuildPlaceholder();
    void RefreshPlaceholder();
    void Finish(bool rewarded);
    void Record(const std::string& network, LocalAdKind kind, const std::string& what);
    float Duration() const;
    std::string Label(const std::string& key, const char* english) const;

    LocalAdSettings settings_;
    Random rng_;
    std::vector<Timer> timers_;
    Showing showing_;
    std::vector<LocalAdRecord> records_;
    ObjectRef<LocalAdDriver> driver_;
    ObjectRef<Node> placeholder_;
    std::function<std::string(const std::string&)> labels_;
    Engine* backEngine_ = nullptr;
    int backFilter_ = 0;
};

}  // namespace pantrova
