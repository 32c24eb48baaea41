/*
 * Runs the career command: options are read into CareerOptions, CareerRunner plays the days and
 * calls back with a CareerDay to print, and the CareerResult gives the last line and the exit
 * status. Results go to stdout as a table or as JSON lines, while faults and errors go to stderr.
 * A bad argument returns 2 before anything is played.
 */
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "game/CareerRunner.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "sim/SimCommands.h"

namespace pantrova {

namespace {

constexpr const char* kCareerUsage =
    "pantrova-sim career [--seed S] [--days N] [--sessions-per-day K] [--no-videos] [--casual] [--json]";

// Accepts a leading minus but no plus sign or spaces. Text left over after the digits, as in
// "12x", and values too big for long long give nullopt.
std::optional<long long> WholeNumber(const char* text) {
    long long value = 0;
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end || ptr == text) return std::nullopt;
    return value;
}

int CareerUsage(const std::string& message) {
    std::fprintf(stderr, "pantrova-sim career: %s\nusage: %s\n", message.c_str(), kCareerUsage);
    return 2;
}

// Widths must match the header in RunCareerCommand: stars over total levels takes 5 + 1 + 4 = 10
// columns, under a %10s title. The margin is cut, not rounded, so 0.129 shows as 12%. The
// temporary string behind the last argument lives until printf returns.
void PrintTableDay(const CareerDay& d) {
    std::printf("%4d %5d/%-4d %4d %4d %4d %5d %4d %8lld %6lld %4lld %5lld %5d %4d %s\n", d.day, d.stars,
                d.totalLevels, d.levelsByState[0], d.levelsByState[1], d.levelsByState[2], d.playedToday,
                d.lostToday, static_cast<long long>(d.coins), static_cast<long long>(d.diamonds),
                static_cast<long long>(d.keys), static_cast<long long>(d.energy), d.upgradesTotal,
                d.videosWatched,
                d.hardestLevel ? (std::to_string(d.hardestLevel) + " " +
                                  std::to_string(static_cast<int>(d.hardestMargin * 100.0)) + "%")
                                     .c_str()
                               : "-");
}

}  // namespace

int RunCareerCommand(int argc, char** argv) {
    CareerOptions options;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option. A missing
        // value, a malformed one and one outside least to most all come back as nullopt, and the
        // caller's one message covers them.
        auto number = [&](long long least, long long most) -> std::optional<long long> {
            if (i + 1 >= argc) return std::nullopt;
            auto n = WholeNumber(argv[++i]);
            if (!n || *n < least || *n > most) return std::nullopt;
            return n;
        };
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: %s\n", kCareerUsage);
            return 0;
        } else if (arg == "--seed") {
            // The upper bound is the largest uint32_t, so the cast below loses nothing.
            auto n = number(0, 4294967295LL);
            if (!n) return CareerUsage("--seed needs a whole number");
            options.seed = static_cast<uint32_t>(*n);
        } else if (arg == "--days") {
            auto n = number(1, 3650);
            if (!n) return CareerUsage("--days needs a number of days, 1 to 3650");
            options.days = static_cast<int>(*n);
        } else if (arg == "--sessions-per-day") {
            auto n = number(1, 24);
            if (!n) return CareerUsage("--sessions-per-day needs a number, 1 to 24");
            options.sessionsPerDay = static_cast<int>(*n);
        } else if (arg == "--no-videos") {
            options.videos = false;
        } else if (arg == "--casual") {
            options.casual = true;
        } else if (arg == "--json") {
            json = true;
        } else {
            return CareerUsage("unknown argument '" + arg + "'");
        }
    }
    // Done after the loop so that --casual wins in either order: "--casual --sessions-per-day 5"
    // still plays one session.
    if (options.casual) options.sessionsPerDay = 1;
    Log::SetMinEchoLevel(LogLevel::Error);
    if (!json)
        std::printf("%4s %10s %4s %4s %4s %5s %4s %8s %6s %4s %5s %5s %4s %s\n", "day", "stars", "s1", "s2",
                    "s3", "play", "lost", "coins", "diam", "keys", "enrg", "upgr", "vids", "hardest");
    CareerResult result =
        CareerRunner(Resources::DefaultRoot()).Run(options, [&](const CareerDay& d, const std::string&) {
            if (json)
                std::printf("%s\n", d.ToJson().c_str());
            else
                PrintTableDay(d);
            // Stdout to a pipe is buffered in blocks; flushing lets a reader follow a long run as
            // it goes.
            std::fflush(stdout);
        });
    Log::SetMinEchoLevel(LogLevel::Debug);
    if (json) {
        std::printf("%s\n", result.FinalJson(options).c_str());
    } else if (result.finishedDay > 0) {
        std::printf("every level won in all its states on day %d\n", result.finishedDay);
    } else {
        std::printf("not finished: %s (%s)\n", result.stuckAt.c_str(), result.stuckWhy.c_str());
    }
    for (const std::string& fault : result.faults)
        std::fprintf(stderr, "pantrova-sim career: %s\n", fault.c_str());
    if (!result.error.empty()) std::fprintf(stderr, "pantrova-sim career: %s\n", result.error.c_str());
    // Tested before finishedDay, so a career that won everything but recorded a fault still
    // returns 3.
    if (!result.started || !result.faults.empty()) return 3;
    return result.finishedDay > 0 ? 0 : 1;
}

}  // namespace pantrova
