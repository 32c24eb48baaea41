/*
 * Checks three things about the local services: how settings text is parsed, how the settings file
 * is vetted before it is read, and how a LocalServices object puts itself into the global
 * registries and leaves them when destroyed. The refusal tests judge by the return value together
 * with the recent log lines, which are shared by the whole process and so are cleared before each
 * case. The tests that touch the disk work in a temporary folder named after the process id, so
 * two runs at the same time do not share files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/Log.h"
#include "platform/ads/AdNetworks.h"
#include "platform/analytics/RemoteServices.h"
#include "platform/leaderboard/LocalLeaderboard.h"
#include "services/LocalServices.h"

using namespace pantrova;

TEST(LocalServiceSettings, BadSettingsAreRefusedNamingTheFileAndField) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Only the first case pins the whole message: file name, type, then the path of the field. The
    // last text stops in the middle of an object, so there is no field to name and just the file
    // name is expected.
    const Case cases[] = {
        {R"({"ads": {"fillRate": 3}})", "services.json: LocalServiceSettings: /ads/fillRate"},
        {R"({"ads": {"outcome": "sometimes"}})", "/ads/outcome"},
        {R"({"analyticsFile": "../elsewhere.jsonl"})", "/analyticsFile"},
        {R"({"saveDatabase": ""})", "/saveDatabase"},
        {R"({"leaderboardId": 5})", "/leaderboardId"},
        {R"({"remoteConfig": )", "services.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, the line logged by the first case, which contains "services.json", would
        // satisfy the last case as well.
        Log::ClearRecent();
        LocalServiceSettings out;
        // A marker set beforehand: a refused text must leave the caller's settings as they were,
        // neither half filled nor put back to defaults.
        out.remoteConfig = "kept";
        EXPECT_FALSE(LocalServiceSettings::Read(c.text, "services.json", out));
        EXPECT_TRUE(Log::Contains(c.says));
        EXPECT_EQ(out.remoteConfig, "kept");
    }
    LocalServiceSettings out;
    ASSERT_TRUE(LocalServiceSettings::Read(
        R"({"ads": {"outcome": "watched"}, "remoteConfig": "https://configs.invalid/game", "leaderboardId": "b"})",
        "services.json", out));
    EXPECT_EQ(out.ads.Outcome(), LocalAdOutcome::Watched);
    EXPECT_EQ(out.remoteConfig, "https://configs.invalid/game");
    // The text does not mention this field, so its default has to survive a successful read.
    EXPECT_EQ(out.analyticsFile, "analytics.jsonl");
}

TEST(LocalServices, InstallsItsServicesAndTakesThemBackWhenGone) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("pantrova-local-services-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The inner block bounds the lifetime of the services, so the checks after it see what the
        // destructor left behind.
        LocalServiceSettings settings;
        settings.leaderboardId = "board";
        LocalServices services(settings, folder.string(), "me");
        services.Install();
        EXPECT_NE(AdNetworks::Get().display, nullptr);
        EXPECT_NE(AdNetworks::Get().mediation, nullptr);
        EXPECT_NE(RemoteServices::Get().analytics, nullptr);
        EXPECT_EQ(LeaderboardService::Installed(), &services.Leaderboard());
        EXPECT_EQ(services.Leaderboard().BoardId(), "board");
        EXPECT_TRUE(services.Leaderboard().IsOpen());
    }
    EXPECT_EQ(AdNetworks::Get().display, nullptr);
    EXPECT_EQ(RemoteServices::Get().remoteConfig, nullptr);
    EXPECT_EQ(LeaderboardService::Installed(), nullptr);
    // Withdrawing clears the registry pointers but leaves the database on disk, since it holds the
    // player's data.
    EXPECT_TRUE(std::filesystem::exists(folder / "save.db"));
    std::filesystem::remove_all(folder);
}

// services.json as a player, a tool or an accident may leave it: a pipe or a device is never
// read (and never blocks the start), an oversized file is refused before it is read.
TEST(LocalServices, TheSettingsFileIsReadOnlyWhenItIsARegularFileOfItsSize) {
    namespace fs = std::filesystem;
    auto folder = fs::temp_directory_path() / ("pantrova-services-file-test-" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool read;
        const char* logged;  // null: nothing
    };
    // A missing file and a refused one both return false; the log is what tells them apart.
    // Opening a pipe that has no writer would block, and /dev/zero never ends, so a wrong read of
    // either could hang the test instead of failing it.
    const Case cases[] = {
        {"none", [](const fs::path&) {}, false, nullptr},
        {"a good file", [](const fs::path& f) { std::ofstream(f) << R"({"leaderboardId": "b"})"; }, true,
         nullptr},
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false,
         "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, false,
         "not a regular file"},
        {"oversized",
         [](const fs::path& f) {
             // One byte past the limit, the smallest size that must be refused.
             std::ofstream(f) << std::string(LocalServiceSettings::kMaxFileBytes + 1, ' ');
         },
         false, "larger than 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path is reused by each case, and mkfifo and create_symlink both fail if something
        // already exists there.
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::path file = folder / "services.json";
        c.make(file);
        Log::ClearRecent();
        LocalServiceSettings out;
        EXPECT_EQ(LocalServiceSettings::ReadFile(file, out), c.read);
        if (c.read) {
            EXPECT_EQ(out.leaderboardId, "b");
        }
        if (c.logged) {
            EXPECT_TRUE(Log::Contains(file.string() + ": refused, the defaults are used: " + c.logged));
        } else {
            EXPECT_TRUE(Log::Recent().empty());
        }
    }
    fs::remove_all(folder);
}
