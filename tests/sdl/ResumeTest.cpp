// The real game killed in the middle of a level and started again: it rebuilds the level from
// the session log in its save database and shows it paused, in the state the log kept, in the
// shape of the window it now has.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "SdlTestSupport.h"
#include "platform/sdl/SdlLibraries.h"
#include "support/ReadAll.h"

#ifdef PANTROVA_GAME_EXE
namespace {

using pantrova::test::ReadAll;

// A value of the save database, read as another program would while the game runs.
std::optional<std::string> ReadKey(const std::filesystem::path& db, const char* key) {
    sqlite3* handle = nullptr;
    std::optional<std::string> out;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(handle, 200);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT value FROM kv WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW)
                out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(handle);
    return out;
}

pid_t StartGame(const std::filesystem::path& data, const std::vector<std::string>& args,
                const std::filesystem::path& output) {
    pid_t pid = fork();
    if (pid == 0) {
        setenv("PANTROVA_DATA_DIR", data.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::freopen(output.c_str(), "w", stdout);
        std::freopen((output.string() + ".err").c_str(), "w", stderr);
        std::vector<char*> argv{const_cast<char*>(PANTROVA_GAME_EXE)};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(PANTROVA_GAME_EXE, argv.data());
        _exit(127);
    }
    return pid;
}

}  // namespace

// How the level was played and how the game is started again: the level is rebuilt in the
// shape it was played in (its kept hash covers the layout), then takes the new window's shape.
struct ResumeCase {
    const char* name;
    const char* playedIn;  // a frame line of the first session's input, or none (9:16)
    std::vector<std::string> startedWith;
};

void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.name;
}

class Resume : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(Resume, AGameKilledMidLevelComesBackPausedInTheStateItKept) {
    const ResumeCase& c = GetParam();
    auto folder = std::filesystem::path(::testing::TempDir()) /
                  ("pantrova-resume-" + std::to_string(getpid()) + "-" + c.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    // Level 1 from the map, Play, then the kitchen runs on its own.
    std::ofstream(folder / "input.jsonl")
        << R"({"type":"start","version":1,"seed":1,"clock":"2026-12-31T23:59:00Z"})"
           "\n"
        << (c.playedIn ? std::string(c.playedIn) + "\n" : std::string())
        << R"({"step":200,"type":"tapPath","path":"Scene/HomeScene/Map/Content/Island5/Panel/Levels/Level1"})"
           "\n"
        << R"({"step":300,"type":"tapPath","path":"Scene/HomeScene/Dialogs/PlayLevelDialog/Panel/Play"})"
           "\n";
    auto db = folder / "data" / "save.db";

    pid_t game =
        StartGame(folder / "data", {"--input", (folder / "input.jsonl").string(), "--frames", "200000"},
                  folder / "first.log");
    ASSERT_GT(game, 0);
    nlohmann::json mark;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto text = ReadKey(db, "SESSION_MARK")) {
            mark = nlohmann::json::parse(*text, nullptr, false);
            if (mark.is_object() && mark["inLevel"] == true && mark["step"].get<uint64_t>() >= 1200) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed: "
                                     << ReadAll(folder / "first.log.err");
    // What the database kept is what the game must come back to (the kill may have come after
    // the mark read above).
    mark = nlohmann::json::parse(ReadKey(db, "SESSION_MARK").value_or(""), nullptr, false);
    ASSERT_TRUE(mark.is_object() && mark["inLevel"] == true) << "no level was kept in progress";

    auto picture = folder / "again.png";
    std::vector<std::string> args = c.startedWith;
    for (std::string extra : {"--frames", "30", "--screenshot"}) args.push_back(extra);
    args.push_back(picture.string());
    pid_t again = StartGame(folder / "data", args, folder / "second.log");
    waitpid(again, &status, 0);
    std::string out = ReadAll(folder / "second.log");
    std::string expected = "pantrova: resumed the level at step " +
                           std::to_string(mark["step"].get<uint64_t>()) + " (state-hash " +
                           mark["hash"].get<std::string>() + ")";
    EXPECT_NE(out.find(expected), std::string::npos) << out << ReadAll(folder / "second.log.err");
    // The rebuilt level goes on being kept: the next start offers it again.
    auto after = nlohmann::json::parse(ReadKey(db, "SESSION_MARK").value_or(""), nullptr, false);
    EXPECT_TRUE(after.is_object() && after["inLevel"] == true);
    EXPECT_GE(after["step"].get<uint64_t>(), mark["step"].get<uint64_t>());
    // Cut short again and started once more, it comes back once more, from the longer log.
    pid_t third = StartGame(folder / "data", {"--frames", "30"}, folder / "third.log");
    waitpid(third, &status, 0);
    out = ReadAll(folder / "third.log");
    expected = "pantrova: resumed the level at step " + std::to_string(after["step"].get<uint64_t>()) +
               " (state-hash " + after["hash"].get<std::string>() + ")";
    EXPECT_NE(out.find(expected), std::string::npos) << out << ReadAll(folder / "third.log.err");
    // It fills the window it is shown in now: no bars at the sides or above and below.
    SDL_Surface* loaded = pantrova::SdlImageLibrary::Get()->Load(picture.c_str());
    ASSERT_NE(loaded, nullptr) << "no picture " << picture;
    pantrova::test::Frame shot(loaded);
    SDL_FreeSurface(loaded);
    int bars = 0;
    for (int y = 2; y < shot.Height(); y += 40)
        for (int x : {2, shot.Width() - 3}) {
            pantrova::test::Rgb p = shot.At(x, y);
            if (p.r + p.g + p.b == 0) ++bars;
        }
    for (int x = 2; x < shot.Width(); x += 40)
        for (int y : {2, shot.Height() - 3}) {
            pantrova::test::Rgb p = shot.At(x, y);
            if (p.r + p.g + p.b == 0) ++bars;
        }
    EXPECT_EQ(bars, 0) << "the resumed level is letterboxed in " << shot.Width() << "x" << shot.Height();
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Resume,
    ::testing::Values(ResumeCase{"SameShape", nullptr, {}},
                      ResumeCase{
                          "TallThenNarrow", R"({"step":1,"type":"frame","width":720,"height":1680})", {}},
                      ResumeCase{"NarrowThenTall", nullptr, {"--window", "720x1680"}}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });
#endif
