/*
 * Plays placeholder ads in a headless engine and checks what the player sees and which events the
 * game hears, in order. The display and mediation front ends share one ad service, and the fixture
 * sets its load time, video length and skip delay. A test loads and shows an ad, steps frames to
 * let its seconds pass, then taps the ad's nodes by path. The last test leaves the engine out and
 * reads settings straight from JSON.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ads/LocalAdService.h"
#include "platform/ads/LocalDisplayAdSdk.h"
#include "platform/ads/LocalMediationAdSdk.h"
#include "platform/widgets/Text.h"

using namespace pantrova;

namespace {

const char* kAd = "Persistent/LocalAdService/LocalAd";

// GoogleTest builds a new fixture for each test, so the service, the engine and `events` carry
// nothing over.
class LocalAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalAdSettings s;
        s.loadSeconds = 0.f;
        s.videoSeconds = 15.f;
        s.skipAfterSeconds = 5.f;
        ads.SetSettings(s);
        engine.Step(0.f);
    }
    // Adding a half rounds to the nearest frame, so a product just under a whole number loses
    // none: 0.1 s gives 6.5, cut to 6 frames, and 4.8 s gives 288.
    void Run(float seconds) { engine.StepFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // Loads and shows the display network's video; `events` collects what it reports.
    void ShowVideo() {
        // The handlers are added before the load so that no report is missed. They stay attached,
        // so a second call in one test would record each event twice. A failed ASSERT here leaves
        // only this helper, and the test itself goes on.
        DisplayRewardedVideo* video = display.RewardedVideo();
        video->rewarded.Add([this] { events.push_back("rewarded"); });
        video->closed.Add([this] { events.push_back("closed"); });
        video->Load("unit");
        Run(0.1f);
        ASSERT_TRUE(video->IsLoaded());
        video->Show();
        Run(0.1f);
        ASSERT_NE(engine.FindNode(kAd), nullptr);
    }
    // False both for a hidden child and for an ad that is gone, so a false result alone does not
    // prove that the ad is on screen.
    bool Active(const std::string& child) {
        Node* n = engine.FindNode(std::string(kAd) + "/" + child);
        return n && n->ActiveInHierarchy();
    }
    // Call it only while the ad is on screen, since the lookup is used unchecked.
    std::string Countdown() {
        return engine.FindNode(std::string(kAd) + "/Countdown")->GetComponent<Text>()->text;
    }

    // Must stay above the two front ends, which are built from it. Members are destroyed in
    // reverse, so the engine goes while the service still exists.
    LocalAdService ads;
    LocalDisplayAdSdk display{ads};
    LocalMediationAdSdk mediation{ads};
    Engine engine{3};
    std::vector<std::string> events;
};

}  // namespace

TEST_F(LocalAdsTest, ClosingAVideoEarlyReportsOnlyTheClose) {
    ShowVideo();
    EXPECT_FALSE(Active("Skip"));
    // About 0.1 s has already played in ShowVideo, so the 14.9 s left still read as 15.
    EXPECT_EQ(Countdown(), "15");
    Run(2.f);
    ASSERT_TRUE(engine.InjectTap(std::string(kAd) + "/Close"));
    Run(0.1f);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_EQ(engine.FindNode(kAd), nullptr);
    EXPECT_FALSE(ads.IsShowing());
}

// Back on the ad is its close button and never reaches the game under it; with no ad shown
// the game's own handler takes it.
TEST_F(LocalAdsTest, BackClosesTheAdInsteadOfTheScreenBelow) {
    int gameBacks = 0;
    // Counts the press and returns true to mark it as handled.
    engine.SetBackHandler([&] { return ++gameBacks, true; });
    ShowVideo();
    InputEvent back;
    back.kind = InputEvent::Kind::Back;
    engine.QueueInput(back);
    Run(0.1f);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(gameBacks, 0);
    // The same event again, now with no ad to take it.
    engine.QueueInput(back);
    Run(0.1f);
    EXPECT_EQ(gameBacks, 1);
}

TEST_F(LocalAdsTest, ThePlaceholderSpeaksThePlayersLanguage) {
    // Keys other than the skip's come back in brackets, so the text on screen shows which key was
    // asked for.
    ads.SetLabels([](const std::string& key) { return key == "UI_ad_skip" ? "Saltar" : "[" + key + "]"; });
    ShowVideo();
    auto label = [&](const std::string& child) {
        return engine.FindNode(std::string(kAd) + "/" + child)->GetComponentInChildren<Text>()->text;
    };
    EXPECT_EQ(label("Title"), "[UI_ad_video]");
    Run(5.f);
    EXPECT_EQ(label("Skip"), "Saltar");
    // With ShowVideo's 0.1 s and the 5 s above, this reaches 15.1 s, just past the video's end.
    Run(10.f);
    EXPECT_EQ(Countdown(), "[UI_ad_reward_earned]");
}

TEST_F(LocalAdsTest, TheSkipAppearsAfterFiveSecondsAndEarnsTheReward) {
    ShowVideo();
    // Together with ShowVideo's 0.1 s this is 4.9 s, just short of the 5 s limit; the next 0.2 s
    // passes it.
    Run(4.8f);
    EXPECT_FALSE(Active("Skip"));
    Run(0.2f);
    ASSERT_TRUE(Active("Skip"));
    ASSERT_TRUE(engine.InjectTap(std::string(kAd) + "/Skip"));
    // No frames are run after the tap: both reports must be in by the time InjectTap returns, the
    // reward first.
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed"}));
}

TEST_F(LocalAdsTest, WatchedToTheEndTheRewardComesAtOnceAndTheCloseWhenThePlayerCloses) {
    ShowVideo();
    Run(15.f);
    EXPECT_EQ(events, std::vector<std::string>{"rewarded"});
    EXPECT_FALSE(Active("Skip"));
    ASSERT_TRUE(engine.InjectTap(std::string(kAd) + "/Close"));
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed"}));
}

TEST_F(LocalAdsTest, TheFillRateDecidesEveryLoad) {
    struct Case {
        float fillRate;
        bool filled;
    };
    // Rates of 0 and 1 leave nothing to chance, so the result holds whatever the seed.
    for (Case c : {Case{0.f, false}, Case{1.f, true}}) {
        SCOPED_TRACE(c.fillRate);
        // Starting from the current settings keeps the fixture's zero load time, which the 0.1 s
        // wait below relies on.
        LocalAdSettings s = ads.Settings();
        s.fillRate = c.fillRate;
        ads.SetSettings(s);
        auto interstitial = display.CreateInterstitial("unit");
        int loaded = 0, failed = 0;
        interstitial->loaded.Add([&] { ++loaded; });
        interstitial->failedToLoad.Add([&](const std::string&) { ++failed; });
        interstitial->Load();
        EXPECT_EQ(loaded + failed, 0) << "a load answers from the frame loop, not at once";
        Run(0.1f);
        EXPECT_EQ(loaded, c.filled ? 1 : 0);
        EXPECT_EQ(failed, c.filled ? 0 : 1);
        EXPECT_EQ(interstitial->IsLoaded(), c.filled);
    }
}

TEST_F(LocalAdsTest, TheMediationNetworkTriesAgainAfterNoFill) {
    LocalAdSettings s = ads.Settings();
    s.fillRate = 0.f;
    s.retrySeconds = 10.f;
    ads.SetSettings(s);
    std::vector<bool> availability;
    mediation.videoAvailabilityChanged.Add([&](bool a) { availability.push_back(a); });
    mediation.Init("key", MediationAdUnit::RewardedVideo);
    // One second short of the retry: only the first no-fill has been reported.
    Run(9.f);
    EXPECT_EQ(availability, std::vector<bool>{false});
    s.fillRate = 1.f;
    ads.SetSettings(s);
    // At 11 s the 10 s retry has come round and finds the new fill rate, without a second Init.
    Run(2.f);
    EXPECT_EQ(availability, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mediation.IsRewardedVideoAvailable());
}

TEST_F(LocalAdsTest, ASecondAdWhileOneIsOnScreenClosesUnseen) {
    ShowVideo();
    auto interstitial = display.CreateInterstitial("unit");
    int closed = 0;
    interstitial->closed.Add([&] { ++closed; });
    interstitial->Load();
    Run(0.1f);
    // The refused ad still reports its close, so a caller waiting for that is not left hanging,
    // and the first video stays up.
    interstitial->Show();
    Run(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ads.IsShowing());
}

TEST(LocalAdSettings, BadSettingsAreRefusedWithTheFieldNamed) {
    struct Case {
        const char* json;
        const char* pointer;
    };
    // One case each for a number out of range, an unknown word, a negative time and a wrong type.
    const Case cases[] = {
        {R"({"fillRate": 1.5})", "/ads/fillRate"},
        {R"({"outcome": "maybe"})", "/ads/outcome"},
        {R"({"videoSeconds": -1})", "/ads/videoSeconds"},
        {R"({"seed": "x"})", "/ads/seed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LocalAdSettings out;
        // A marker value: it must survive the failed read, even when fillRate itself is the bad
        // field.
        out.fillRate = 0.25f;
        JsonErrors errors("settings.json", "LocalAdSettings");
        EXPECT_FALSE(LocalAdSettings::Read(Json::parse(c.json), out, errors, "/ads"));
        ASSERT_FALSE(errors.Empty());
        EXPECT_NE(errors.Joined().find(c.pointer), std::string::npos) << errors.Joined();
        EXPECT_EQ(out.fillRate, 0.25f) << "left unchanged";
    }
    LocalAdSettings out;
    JsonErrors errors;
    // Zero is the lowest fill rate and must be accepted.
    ASSERT_TRUE(
        LocalAdSettings::Read(Json::parse(R"({"fillRate": 0, "outcome": "closedEarly"})"), out, errors));
    EXPECT_EQ(out.Outcome(), LocalAdOutcome::ClosedEarly);
}
