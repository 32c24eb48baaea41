/*
 * Plays one level, or the levels of one restaurant, through LevelRunner and reports on stdout.
 * Both commands first turn their arguments into RunOptions, and a usage error returns 2 before a
 * level starts. LevelRunner then plays with the log held down by QuietLog, and the LevelResult is
 * printed and turned into the exit status. With PANTROVA_SIM_SDL defined, the play command can
 * also save a picture through a frame callback.
 */
#include "sim/SimCommands.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/SaveCodec.h"
#include "game/LevelRunner.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/Resources.h"

#ifdef PANTROVA_SIM_SDL
#include "platform/Engine.h"
#include "platform/sdl/SdlBackend.h"
#endif

namespace pantrova {

namespace {

// The whole text must be the number; "12x" and "" are refused.
template <class T>
std::optional<T> ParseNumber(const char* text) {
    // The range is that of T: for uint32_t, "-1" and "4294967296" are both refused, so callers
    // need no check before storing the value.
    T value{};
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end || ptr == text) return std::nullopt;
    return value;
}

std::optional<float> ParseSeconds(const char* text) {
    // from_chars for float is there in GCC 11+, but keep the check strict and simple.
    char* end = nullptr;
    float value = std::strtof(text, &end);
    // Empty text needs its own test: strtof reads nothing from it and gives 0 with end at the
    // terminator, which would pass as zero seconds. Writing the comparison as !(value >= 0)
    // refuses NaN along with negatives.
    if (!*text || *end || !(value >= 0.f)) return std::nullopt;
    return value;
}

// Returns the usage status so that callers can return the call itself. A null message prints the
// usage line alone.
int Usage(const char* message, const char* usage) {
    if (message) std::fprintf(stderr, "pantrova-sim: %s\n", message);
    std::fprintf(stderr, "usage: %s\n", usage);
    return 2;
}

// The run's log lines go to stderr only from warnings up, so stdout stays the result.
struct QuietLog {
    // The floor stays at Error while the object lives, and the destructor lifts it on any way out
    // of the block.
    QuietLog() { Log::SetMinEchoLevel(LogLevel::Error); }
    // Goes to Debug, not to a remembered level, so an inner QuietLog would end the quiet of an
    // outer one.
    ~QuietLog() { Log::SetMinEchoLevel(LogLevel::Debug); }
};

constexpr const char* kPlayUsage =
    "pantrova-sim play LEVEL_ID [--seed S] [--save FILE] [--screenshot-at SECONDS FILE] [--trace]\n"
    "                           [--tap-rate R] [--relaxed]";
constexpr const char* kLevelsUsage = "pantrova-sim levels MAP [--seed S] [--json] [--upgrades LEVEL]";

}  // namespace

// Reads the arguments, sets up the screenshot callback if one is asked for, plays the level, then
// prints the JSON line before any error text. Options may stand before or after the level id.
int RunPlayCommand(int argc, char** argv) {
    std::optional<int> level;
    uint32_t seed = 1;
    RunOptions options;
    std::optional<float> shotAt;
    std::string shotFile;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: %s\n", kPlayUsage);
            return 0;
        } else if (arg == "--seed") {
            if (i + 1 >= argc) return Usage("--seed needs a number", kPlayUsage);
            // The index moves on here, so argv[i] in the message below is the refused value, not
            // the option.
            auto s = ParseNumber<uint32_t>(argv[++i]);
            if (!s)
                return Usage(("--seed: '" + std::string(argv[i]) + "' is not a whole number").c_str(),
                             kPlayUsage);
            seed = *s;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--relaxed") {
            options.relaxed = true;
        } else if (arg == "--tap-rate") {
            // ParseSeconds serves as a parser for any non-negative number. It lets 0 through, so
            // the next test refuses that itself; 1 is allowed.
            auto r = i + 1 < argc ? ParseSeconds(argv[++i]) : std::nullopt;
            if (!r || *r <= 0.f || *r > 1.f)
                return Usage("--tap-rate needs a share of the full rate, above 0 and at most 1", kPlayUsage);
            options.tapRate = *r;
        } else if (arg == "--save") {
            if (i + 1 >= argc) return Usage("--save needs a FILE holding a save record", kPlayUsage);
            std::string error;
            auto read = RegularFile::Read(argv[++i], SaveCodec::MAX_TEXT_BYTES, options.saveRecord, error);
            // Only a missing file gets its text here; for other failures the message is what Read
            // left in error.
            if (read == RegularFile::Outcome::Missing) error = std::string(argv[i]) + ": no such file";
            if (read != RegularFile::Outcome::Read) {
                std::fprintf(stderr, "pantrova-sim play: --save: %s\n", error.c_str());
                return 2;
            }
            // Checked here as the game reads it, so a bad record is named, not played as a new player.
            GameDatas checked;
            JsonErrors errors(argv[i], "save record");
            // The parsed data is dropped after the check. The run gets the text itself, in
            // options.saveRecord.
            if (!SaveCodec::Parse(options.saveRecord, checked, errors)) {
                std::fprintf(stderr, "pantrova-sim play: --save: %s\n", errors.Joined().c_str());
                return 2;
            }
        } else if (arg == "--screenshot-at") {
            // Two values must follow, hence i + 2; both are consumed below.
            if (i + 2 >= argc) return Usage("--screenshot-at needs SECONDS and FILE", kPlayUsage);
            shotAt = ParseSeconds(argv[++i]);
            if (!shotAt)
                return Usage(
                    ("--screenshot-at: '" + std::string(argv[i]) + "' is not a number of seconds").c_str(),
                    kPlayUsage);
            shotFile = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            // Comes before the level id test, so "-5" is reported as an unknown option and not as
            // a bad id.
            return Usage(("unknown option '" + arg + "'").c_str(), kPlayUsage);
        } else if (!level) {
            // A failed parse returns at once, so an empty level at this branch means that no id
            // has been seen yet, and a second one falls to the branch below.
            level = ParseNumber<int>(argv[i]);
            if (!level) return Usage(("'" + arg + "' is not a level id").c_str(), kPlayUsage);
        } else {
            return Usage(("unexpected argument '" + arg + "'").c_str(), kPlayUsage);
        }
    }
    if (!level) return Usage("a level id is needed", kPlayUsage);
    options.seed = seed;
#ifdef PANTROVA_SIM_SDL
    // These live at function scope because onFrame captures the window and both flags by reference
    // and runs inside Play. The window is declared after the resources it is initialised with, so
    // it is destroyed before them.
    std::unique_ptr<Resources> shotResources;
    std::unique_ptr<SdlBackend> window;
    bool shotTaken = false, shotFailed = false;
    if (shotAt) {
        shotResources = std::make_unique<Resources>(Resources::DefaultRoot());
        window = std::make_unique<SdlBackend>();
        SdlBackend::Options w;
        w.offscreen = true;
        w.software = true;
        w.audio = false;
        w.vsync = false;
        w.windowWidth = static_cast<int>(Engine::kDesignSize.x);
        w.windowHeight = static_cast<int>(Engine::kDesignSize.y);
        if (!window->Init(w, *shotResources)) {
            std::fprintf(stderr, "pantrova-sim play: no offscreen renderer for the screenshot\n");
            return 3;
        }
        options.onFrame = [&](Engine& engine, double played, bool last) {
            // Picks the first frame at or past the wanted time, or the last frame if the level
            // ends sooner. With 12 s asked and an end at 9.5 s, the picture shows 9.5 s and the
            // message below says so.
            if (shotTaken || (played < *shotAt && !last)) return;
            // Set before saving, so a failed save is not tried again on later frames; shotFailed
            // carries the failure to the end of the run.
            shotTaken = true;
            if (played < *shotAt)
                std::fprintf(stderr,
                             "pantrova-sim play: the level ended at %.2f s, the picture shows its end\n",
                             played);
            if (!window->SaveScreenshot(engine, shotFile)) shotFailed = true;
        };
    }
#else
    // Refused before playing, with the usage status, since no run of this build could give the
    // picture.
    if (shotAt) {
        std::fprintf(stderr, "pantrova-sim play: this build has no renderer for --screenshot-at\n");
        return 2;
    }
#endif

    LevelResult result;
    {
        QuietLog quiet;
        result = LevelRunner(Resources::DefaultRoot()).Play(*level, options);
    }
    // Printed for a level that could not be played as well, and flushed so that it is out before
    // the stderr lines.
    std::printf("%s\n", result.ToJson().c_str());
    std::fflush(stdout);
#ifdef PANTROVA_SIM_SDL
    // A level that was not played skips this and reports its own error below. For a played one, a
    // missing picture returns 3 whether the level was won or lost.
    if (shotAt && result.played) {
        if (!shotTaken || shotFailed) {
            std::fprintf(stderr, "pantrova-sim play: the screenshot %s was not written\n", shotFile.c_str());
            return 3;
        }
        std::fprintf(stderr, "pantrova-sim play: wrote %s\n", shotFile.c_str());
    }
#endif
    if (!result.played) {
        std::fprintf(stderr, "pantrova-sim play: %s\n", result.error.c_str());
        return 3;
    }
    return result.won ? 0 : 1;
}

// Plays the restaurant's levels one after another with the same seed and upgrade level, printing
// each as it ends. A level that is lost or cannot be played does not stop the rest.
int RunLevelsCommand(int argc, char** argv) {
    std::optional<int> map;
    uint32_t seed = 1;
    bool json = false;
    int upgrades = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: %s\n", kLevelsUsage);
            return 0;
        } else if (arg == "--seed") {
            if (i + 1 >= argc) return Usage("--seed needs a number", kLevelsUsage);
            auto s = ParseNumber<uint32_t>(argv[++i]);
            if (!s)
                return Usage(("--seed: '" + std::string(argv[i]) + "' is not a whole number").c_str(),
                             kLevelsUsage);
            seed = *s;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--upgrades") {
            auto level = i + 1 < argc ? ParseNumber<int>(argv[++i]) : std::nullopt;
            if (!level || *level < 0)
                return Usage("--upgrades needs an upgrade level, 0 or more", kLevelsUsage);
            upgrades = *level;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage(("unknown option '" + arg + "'").c_str(), kLevelsUsage);
        } else if (!map) {
            map = ParseNumber<int>(argv[i]);
            // Zero parses as a number but is refused here. A negative number never gets this far,
            // as its minus sign makes it an unknown option.
            if (!map || *map <= 0)
                return Usage(("'" + arg + "' is not a restaurant number").c_str(), kLevelsUsage);
        } else {
            return Usage(("unexpected argument '" + arg + "'").c_str(), kLevelsUsage);
        }
    }
    if (!map) return Usage("a restaurant number is needed", kLevelsUsage);

    LevelRunner runner(Resources::DefaultRoot());
    std::string error;
    std::vector<int> ids;
    {
        QuietLog quiet;
        ids = runner.LevelIds(*map, &error);
    }
    // Covers both a failed lookup and a restaurant without levels; the error text tells them
    // apart.
    if (ids.empty()) {
        std::fprintf(stderr, "pantrova-sim levels: %s\n",
                     error.empty() ? "the restaurant has no levels" : error.c_str());
        return 3;
    }
    RunOptions options;
    options.seed = seed;
    options.upgradeLevel = upgrades;
    // Column widths must match the row format below. The margin's seven are six for the signed
    // number and one for the percent sign, so 0.25 prints as +25%.
    if (!json)
        std::printf("%-6s %-10s %-8s %6s %7s %7s %-4s %5s %5s %4s %7s\n", "level", "pass", "fail", "target",
                    "counter", "margin", "won", "coins", "serv", "lost", "seconds");
    int status = 0;
    for (int id : ids) {
        LevelResult r;
        {
            QuietLog quiet;
            r = runner.Play(id, options);
        }
        if (json) {
            std::printf("%s\n", r.ToJson().c_str());
        } else if (!r.played) {
            std::printf("%-6d not played: %s\n", id, r.error.c_str());
        } else {
            std::printf("%-6d %-10s %-8s %6lld %7lld %+6.0f%% %-4s %5lld %5lld %4lld %7.1f\n", id,
                        r.passType.c_str(), r.failType.c_str(), static_cast<long long>(r.target),
                        static_cast<long long>(r.PassCounter()), r.Margin() * 100.0, r.won ? "yes" : "no",
                        static_cast<long long>(r.coins), static_cast<long long>(r.customersServed),
                        static_cast<long long>(r.customersLost), r.seconds);
        }
        // Lets a reader of a pipe see each level as soon as it is done.
        std::fflush(stdout);
        // The worst outcome wins: 3 replaces anything, while 1 is set only over 0. Won, lost, not
        // played, lost gives 0, 1, 3, 3.
        if (!r.played)
            status = 3;
        else if (!r.won && status == 0)
            status = 1;
    }
    return status;
}

}  // namespace pantrova
