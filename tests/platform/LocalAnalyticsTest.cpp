/*
 * Checks how LocalAnalyticsService formats events, copes with a file it cannot write, and respects
 * the collection switch. The format test calls ToLine directly with a time from a manual clock;
 * the others log events and look at the list kept in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/analytics/LocalAnalyticsService.h"

using namespace pantrova;

TEST(LocalAnalytics, EachEventIsOneJsonLine) {
    ManualUtcClock clock(1'767'225'600);  // 2026-01-01 00:00:00 UTC
    UtcClock::Install(&clock);
    struct Case {
        LocalAnalyticsService::Record record;
        const char* line;
    };
    // The value's type shows in the line: a double keeps its decimal point (5021.0), an int64_t
    // has none (0), and an event without a parameter writes null for both fields.
    const Case cases[] = {
        {{0, "LEVEL_PLAY", {{"LEVEL_PLAY_WIN", 5021.0}}},
         R"({"time":"2026-01-01T00:00:00Z","name":"LEVEL_PLAY","parameter":"LEVEL_PLAY_WIN","value":5021.0})"},
        {{0, "ADS", {{"ADS_VIDEO_CLICK", int64_t{0}}}},
         R"({"time":"2026-01-01T00:00:00Z","name":"ADS","parameter":"ADS_VIDEO_CLICK","value":0})"},
        {{0, "login", {}}, R"({"time":"2026-01-01T00:00:00Z","name":"login","parameter":null,"value":null})"},
    };
    for (const Case& c : cases) {
        LocalAnalyticsService::Record r = c.record;
        r.unixSeconds = clock.NowUnixSeconds();
        EXPECT_EQ(LocalAnalyticsService::ToLine(r), c.line);
    }
    // The installed clock is a local variable, so it has to be taken out before the test returns.
    // EXPECT failures do not skip this line.
    UtcClock::Install(nullptr);
}

TEST(LocalAnalytics, AnUnwritableFileIsReportedOnceAndEventsAreStillKept) {
    auto folder = std::filesystem::temp_directory_path() / "pantrova-analytics-test";
    std::filesystem::create_directories(folder / "analytics.jsonl");  // a folder where the file should be
    LocalAnalyticsService analytics((folder / "analytics.jsonl").string());
    analytics.SetCollectionEnabled(true);
    Log::ClearRecent();
    analytics.LogEvent("ENERGY", AnalyticsParameter{"ENERGY_REWARD", int64_t{0}});
    analytics.LogEvent("ENERGY", AnalyticsParameter{"ENERGY_REWARD", int64_t{0}});
    int errors = 0;
    // Each matching line adds 1, as the comparison yields a bool.
    for (auto& line : Log::Recent()) errors += line.find("analytics file") != std::string::npos;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(analytics.Events().size(), 2u);
    std::filesystem::remove_all(folder);
}

TEST(LocalAnalytics, NothingIsCollectedUntilCollectionIsOn) {
    LocalAnalyticsService analytics("");
    analytics.LogEvent("PLAYGAME", std::nullopt);
    EXPECT_TRUE(analytics.Events().empty());
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("PLAYGAME", std::nullopt);
    // One event, not two: what was logged before the switch is dropped, not held back for later.
    EXPECT_EQ(analytics.Events().size(), 1u);
}
