/*
 * Drives the ad manager through simulated time, a local ad service and recorded UI calls, checking
 * which network shows an ad, what the player sees while waiting and what the caller is told. A
 * typical test takes the manager, uses Run to let ads load, requests a video, runs on and reads
 * the answers from Outcomes. Later tests swap in a scripted network whose events are fired by
 * hand, so their order can be chosen. Settings, ids and networks are set before
 * AdsManager::Instance() is called.
 */
#include <gtest/gtest.h>

#include "game/services/ServicesFixture.h"
#include "platform/Log.h"
#include "platform/ads/DisplayAdSdk.h"
#include "services/ads/AdsManager.h"
#include "services/ads/DisplayAdsProvider.h"
#include "services/ads/RewardVideoGrant.h"

using namespace pantrova;
using namespace pantrova::testing;

namespace {

// Keeps the answers in order, so comparing the whole vector checks their number as well as their
// value: {true} fails if the callback ran twice or not at all.
struct Outcomes {
    std::vector<bool> results;
    // The lambda holds this, so the object must stay in place and outlive any request that may
    // still answer.
    AdProvide::VideoCallback Callback() {
        return [this](bool watched) { results.push_back(watched); };
    }
};

// True on the first record that matches all three fields. It does not count matches or look at
// their order, so a repeated event passes too.
bool HasRecord(const LocalAdService& ads, const std::string& network, LocalAdKind kind,
               const std::string& what) {
    for (auto& r : ads.Records())
        if (r.network == network && r.kind == kind && r.what == what) return true;
    return false;
}

class AdsManagerTest : public ServicesTest {};

}  // namespace

TEST_F(AdsManagerTest, AReadyVideoShowsAtOnceWithoutTheOverlay) {
    AdsManager* manager = AdsManager::Instance();
    ASSERT_NE(manager, nullptr);
    Run(1.f);
    ASSERT_TRUE(manager->IsReward());

    Outcomes outcomes;
    manager->ShowVideoReward(outcomes.Callback());
    EXPECT_TRUE(ads.IsShowing());
    // The display network comes first.
    EXPECT_TRUE(HasRecord(ads, "display", LocalAdKind::RewardedVideo, "show"));
    EXPECT_FALSE(HasRecord(ads, "mediation", LocalAdKind::RewardedVideo, "show"));
    EXPECT_EQ(ui.Count("loading on"), 0);

    Run(5.f);
    EXPECT_EQ(outcomes.results, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, NoVideoAnywhereShowsTheOverlayForTwoSecondsThenSaysSoAndTellsTheCaller) {
    // With a fill rate of zero no load succeeds, which leaves IsReward false even after time to
    // load.
    SetAdSettings([](LocalAdSettings& s) { s.fillRate = 0.f; });
    AdsManager* manager = AdsManager::Instance();
    Run(1.f);
    ASSERT_FALSE(manager->IsReward());

    Outcomes outcomes;
    manager->ShowVideoReward(outcomes.Callback());
    EXPECT_TRUE(ui.loading);
    // The two runs bracket the two-second wait: at 1.9 s the overlay is still up and nobody has
    // been told, at 2.1 s both have changed.
    Run(1.9f);
    EXPECT_TRUE(ui.loading);
    EXPECT_EQ(ui.Count("message Error! / No Ads Avalible!"), 0);
    EXPECT_TRUE(outcomes.results.empty());

    Run(0.2f);
    EXPECT_FALSE(ui.loading);
    EXPECT_EQ(ui.Count("message Error! / No Ads Avalible!"), 1);
    EXPECT_EQ(outcomes.results, std::vector<bool>{false});
    // Running on shows that the caller is not answered a second time.
    Run(3.f);
    EXPECT_EQ(outcomes.results, std::vector<bool>{false});
    EXPECT_FALSE(HasRecord(ads, "display", LocalAdKind::RewardedVideo, "show"));
}

TEST_F(AdsManagerTest, AVideoThatLoadsDuringTheWaitIsShownAfterIt) {
    // Nothing is loaded when the request comes. The video is ready at 1.5 s, yet at 1.9 s it is
    // still not showing: the wait runs its full length and the video starts by 2.1 s.
    SetAdSettings([](LocalAdSettings& s) { s.loadSeconds = 1.5f; });
    AdsManager* manager = AdsManager::Instance();
    Outcomes outcomes;
    manager->ShowVideoReward(outcomes.Callback());
    EXPECT_TRUE(ui.loading);
    Run(1.9f);
    EXPECT_FALSE(ads.IsShowing());
    Run(0.2f);
    EXPECT_FALSE(ui.loading);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(ui.Count("message Error! / No Ads Avalible!"), 0);
    Run(5.f);
    EXPECT_EQ(outcomes.results, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, AGrantCreditsOnceWhenWatchedAndNothingWhenClosedEarly) {
    struct Case {
        const char* name;
        bool display;  // otherwise only the mediation network is there
        const char* outcome;
        bool credited;
    };
    const Case cases[] = {
        {"display, watched: rewarded and closed both reported", true, "watched", true},
        {"display, closed early", true, "closedEarly", false},
        {"mediation, watched", false, "watched", true},
        {"mediation, closed early", false, "closedEarly", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        ui.calls.clear();
        // Without clearing, a "show" record left from the case before could satisfy HasRecord
        // below.
        ads.ClearRecords();
        // A null entry takes the display network out, so the request has to fall through to
        // mediation.
        AdNetworks::Get().display = c.display ? &display : nullptr;
        SetAdSettings([&](LocalAdSettings& s) { s.outcome = c.outcome; });

        std::vector<BoosterCommodity> credited;
        RewardVideoGrant grant([&](const BoosterCommodity& b) { credited.push_back(b); });
        AdsManager::Instance();
        Run(1.f);
        Outcomes outcomes;
        grant.RewardVideo({BoosterType::MORE_TIME, 1}, outcomes.Callback());
        Run(6.f);

        EXPECT_EQ(outcomes.results, std::vector<bool>{c.credited});
        // The caller's answer and the credit are checked apart. When display reports both rewarded
        // and closed, a size of 1 proves that the pair credits only once.
        EXPECT_EQ(credited.size(), c.credited ? 1u : 0u);
        EXPECT_TRUE(HasRecord(ads, c.display ? "display" : "mediation", LocalAdKind::RewardedVideo, "show"));
        // The world goes while credited and outcomes still exist, since the callbacks refer to
        // both.
        engine.reset();
    }
}

TEST_F(AdsManagerTest, CoinsAndDiamondsOpenTheClaimDialogOtherRewardsCreditSilently) {
    struct Case {
        BoosterType type;
        bool dialog;
    };
    const Case cases[] = {{BoosterType::COIN, true},
                          {BoosterType::DIAMOND, true},
                          {BoosterType::FLASH, false},
                          {BoosterType::DOUBLE_PROFIT, false}};
    AdsManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ui.calls.clear();
        ui.dialogData.clear();
        std::vector<BoosterCommodity> credited;
        RewardVideoGrant grant([&](const BoosterCommodity& b) { credited.push_back(b); });
        // The same manager serves all the cases, so each one needs time for the next video to load
        // after the last was used.
        Run(1.f);
        grant.RewardVideo({c.type, 50});
        Run(6.f);
        ASSERT_EQ(credited.size(), 1u);
        EXPECT_EQ(credited[0], (BoosterCommodity{c.type, 50}));
        EXPECT_EQ(ui.Count(std::string("dialog ") + RewardVideoGrant::kClaimRewardDialog), c.dialog ? 1 : 0);
        if (c.dialog) {
            // The cast needs the exact type and at(0) needs an entry, so a dialog opened without
            // its commodity throws and fails the test.
            EXPECT_EQ(std::any_cast<BoosterCommodity>(ui.dialogData.at(0)), (BoosterCommodity{c.type, 50}));
        }
    }
}

TEST_F(AdsManagerTest, AnEarlierGrantStillCreditsItsOwnCommodity) {
    // Two grants on screen at once; the second asks while the first video is on screen.
    std::vector<BoosterCommodity> credited;
    RewardVideoGrant grant([&](const BoosterCommodity& b) { credited.push_back(b); });
    AdsManager::Instance();
    Run(1.f);
    Outcomes first, second;
    grant.RewardVideo({BoosterType::COIN, 50}, first.Callback());
    grant.RewardVideo({BoosterType::DIAMOND, 2}, second.Callback());
    Run(8.f);
    // The second got the mediation network's video after the display one was taken.
    EXPECT_EQ(first.results, std::vector<bool>{true});
    ASSERT_FALSE(credited.empty());
    // If the second request replaced the commodity held for the first, this would be {DIAMOND, 2}
    // instead of {COIN, 50}.
    EXPECT_EQ(credited[0], (BoosterCommodity{BoosterType::COIN, 50}));
}

TEST_F(AdsManagerTest, AnInterstitialShowsFromTheFirstNetworkThatHasOne) {
    AdsManager* manager = AdsManager::Instance();
    // No time has run yet, so nothing is loaded and the call shows nothing. The same call a second
    // later finds an interstitial.
    manager->ShowInterstitial();
    EXPECT_FALSE(ads.IsShowing());
    Run(1.f);
    manager->ShowInterstitial();
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_TRUE(HasRecord(ads, "display", LocalAdKind::Interstitial, "show"));
    Run(6.f);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_TRUE(HasRecord(ads, "display", LocalAdKind::Interstitial, "closed"));
}

TEST_F(AdsManagerTest, WithoutIdsNoNetworkLoadsAndTheCallerIsToldNo) {
    AdIds::Get().displayNet = [] { return std::optional<AdsConfig>(); };
    AdIds::Get().videoNet = [] { return std::optional<AdsConfig>(); };
    AdsManager* manager = AdsManager::Instance();
    Outcomes outcomes;
    manager->ShowVideoReward(outcomes.Callback());
    // Three seconds outlast the two-second overlay wait, so the refusal has arrived by then.
    Run(3.f);
    EXPECT_TRUE(ads.Records().empty());
    EXPECT_EQ(outcomes.results, std::vector<bool>{false});
}

namespace {

// A display network whose video events the test fires by hand.
struct ScriptedVideo : DisplayRewardedVideo {
    bool isLoaded = true;
    int shows = 0;
    void Load(const std::string&) override {}
    bool IsLoaded() const override { return isLoaded; }
    void Show() override { ++shows; }
};

// The video is a member, so the pointer handed out is valid only while this object lives.
// Interstitials and banners are null.
struct ScriptedDisplaySdk : DisplayAdSdk {
    ScriptedVideo video;
    void Initialize(const std::string&) override {}
    DisplayRewardedVideo* RewardedVideo() override { return &video; }
    std::unique_ptr<DisplayInterstitial> CreateInterstitial(const std::string&) override { return nullptr; }
    std::unique_ptr<DisplayBanner> CreateBanner(const std::string&, BannerPosition) override {
        return nullptr;
    }
};

}  // namespace

TEST_F(AdsManagerTest, TheDisplayNetworkCreditsOnceWhateverOrderItReportsIn) {
    struct Case {
        const char* events;
        std::vector<bool> told;
    };
    const Case cases[] = {
        {"rewarded closed", {true}},
        {"closed rewarded", {true}},  // some networks close first
        {"closed", {false}},
        {"rewarded rewarded closed", {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        ScriptedDisplaySdk sdk;
        AdNetworks::Get() = {&sdk, nullptr};
        NewWorld();
        AdsManager* manager = AdsManager::Instance();
        Outcomes outcomes;
        manager->ShowVideoReward(outcomes.Callback());
        EXPECT_EQ(sdk.video.shows, 1);
        std::string events = c.events;
        // Splits on spaces and fires each word's event. For "rewarded closed", the first word ends
        // at 8, at becomes 9, no further space is found, and at becomes 15, the size, which ends
        // the loop.
        for (size_t at = 0; at < events.size();) {
            size_t end = events.find(' ', at);
            std::string e = events.substr(at, end == std::string::npos ? std::string::npos : end - at);
            (e == "closed" ? sdk.video.closed : sdk.video.rewarded).Invoke();
            at = end == std::string::npos ? events.size() : end + 1;
        }
        // The answer is held back briefly after the events, which is how "closed rewarded" can
        // still end as true although the close came first.
        Run(0.1f);
        EXPECT_TRUE(outcomes.results.empty()) << "told before the delay";
        Run(1.f);
        EXPECT_EQ(outcomes.results, c.told);
        // The sdk is local to this pass of the loop, so the world using it must be gone before the
        // pass ends.
        engine.reset();
    }
}

TEST_F(AdsManagerTest, ANewerRequestTellsThePendingCallerNo) {
    ScriptedDisplaySdk sdk;
    AdNetworks::Get() = {&sdk, nullptr};
    NewWorld();
    AdsManager* manager = AdsManager::Instance();
    Outcomes first, second;
    manager->ShowVideoReward(first.Callback());
    // No event has been fired for the first video, so its false can only come from being replaced.
    manager->ShowVideoReward(second.Callback());
    Run(0.5f);
    EXPECT_EQ(first.results, std::vector<bool>{false});
    // A reward without a close is enough for a yes, and it must reach the second caller only.
    sdk.video.rewarded.Invoke();
    Run(0.5f);
    EXPECT_EQ(second.results, std::vector<bool>{true});
    EXPECT_EQ(first.results, std::vector<bool>{false});
    engine.reset();  // the providers let go of the network before it goes
}

TEST_F(AdsManagerTest, AdIdsAndTheAppKeyNeverReachTheLog) {
    Log::ClearRecent();
    AdsManager* manager = AdsManager::Instance();
    Run(1.f);
    Outcomes outcomes;
    manager->ShowVideoReward(outcomes.Callback());
    Run(5.f);
    manager->ShowInterstitial();
    Run(6.f);
    // Makes sure a video really played to its end, since otherwise the search below could pass
    // because little had happened to log.
    ASSERT_EQ(outcomes.results, std::vector<bool>{true});
    for (const std::string& line : Log::Recent())
        for (const char* id : {"display-app", "display-interstitial", "display-video", "video-app"})
            EXPECT_EQ(line.find(id), std::string::npos) << line;
}
