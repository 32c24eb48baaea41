/*
 * Puts a store-writing helper through 300 rounds of kills and expects the SQLite store to come out
 * with no failure. The other two tests guard the harness itself: its value format must expose
 * damaged text, and a store that rewrites its file in place must be caught. The seed is part of
 * the failure messages, so a bad run can be repeated.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <random>

#include "platform/crash/CrashHarness.h"

using namespace pantrova;
namespace fs = std::filesystem;

namespace {

struct CrashFolder {
    fs::path path;
    CrashFolder() {
        // mkdtemp writes the chosen name over the X characters, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "pantrova-crash-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~CrashFolder() {
        // The error_code form keeps the destructor from throwing.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

uint32_t Seed() {
    // A failing seed can be replayed with PANTROVA_CRASH_SEED.
    if (const char* seed = std::getenv("PANTROVA_CRASH_SEED"))
        return static_cast<uint32_t>(std::strtoul(seed, nullptr, 10));
    return std::random_device{}();
}

}  // namespace

TEST(StoreCrash, ValueFormatRejectsTornAndAlteredTexts) {
    std::string value = crash::MakeValue(42);
    EXPECT_GT(value.size(), 4000u);
    EXPECT_EQ(crash::ParseValue(value), 42u);
    std::string altered = value;
    // Flipping one bit keeps the length, so only a check of the content can notice it.
    altered[value.size() / 2] ^= 1;
    // The last text joins the first 3000 characters of value 41 to the rest of value 42, the mix
    // that an interrupted overwrite leaves.
    const std::string broken[] = {"", value.substr(0, value.size() / 2), value.substr(0, value.size() - 1),
                                  altered, crash::MakeValue(41).substr(0, 3000) + value.substr(3000)};
    for (const std::string& text : broken) EXPECT_EQ(crash::ParseValue(text), std::nullopt) << text.size();
}

TEST(StoreCrash, SqliteStoreSurvivesKillsMidFlush) {
    CrashFolder folder;
    uint32_t seed = Seed();
    crash::CrashReport report = crash::RunCrashRounds(PANTROVA_STORE_CRASH_HELPER, "sqlite",
                                                      (folder.path / "save.db").string(), 300, seed, false);
    EXPECT_EQ(report.failures, 0) << report.firstFailure << " (seed " << seed << ")";
    EXPECT_EQ(report.rounds, 300);
    // Most kills must come after the writer got going, or the harness proves nothing.
    EXPECT_GT(report.roundsWithAck, report.rounds / 2) << "seed " << seed;
}

TEST(StoreCrash, HarnessCatchesAWriteInPlaceStore) {
    CrashFolder folder;
    uint32_t seed = Seed();
    crash::CrashReport report = crash::RunCrashRounds(PANTROVA_STORE_CRASH_HELPER, "naive",
                                                      (folder.path / "save.txt").string(), 300, seed, true);
    EXPECT_GT(report.failures, 0) << "a store rewriting its file in place survived " << report.rounds
                                  << " kills (seed " << seed << ")";
}
