/*
 * Turns the command line into one AppOptions value, or into an error text and no value. Parse
 * walks the arguments once from left to right, filling a local copy whose defaults stand for
 * options that were not given, and stops at the first bad one. Numbers go through ParseNumber,
 * which takes a text whole or not at all. Pairs of options that exclude each other are checked
 * only after the walk, so the order they were typed in makes no difference.
 */
#include "AppOptions.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/Clock.h"

namespace pantrova {
namespace {
// Succeeds only when the whole text is one number that fits T and is at least `min`: "12x" stops
// early, "" has no digits, and a value too large for T comes back as an error in `ec`. `out` is
// written only on success, so a refused text leaves the default in place. from_chars skips no
// spaces and takes no plus sign, and takes a minus only for signed types.
template <class T>
bool ParseNumber(const std::string& text, T& out, T min) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min) return false;
    out = v;
    return true;
}
}  // namespace

// The text is a string literal, so callers must not free it. Its language list and ranges repeat
// what Parse checks; change both together.
const char* AppOptions::Usage() {
    return "usage: pantrova [options]\n"
           "  --scene NAME       open scene NAME (default: the game's loading scene, else \"demo\")\n"
           "  --frames N         run N frames of 1/60 s, then quit (without a display: 60 unless given)\n"
           "  --screenshot FILE  save the last frame as PNG (drawn offscreen when there is no display)\n"
           "  --seed S           seed the game's randomness (0 to 4294967295)\n"
           "  --tour DIR         play through the game offscreen and save screenshots into DIR\n"
           "  --language CODE    speak this language (de, en, es, fr, id, it, vi) on a first start and in "
           "the tour\n"
           "  --autoplay         play the first level with the autoplay bot and print the result line\n"
           "  --record FILE      write every input with its rules step to FILE (JSON lines, see "
           "docs/replays.md)\n"
           "  --replay FILE      play the input recorded in FILE, from the save, seed and clock it began "
           "with\n"
           "                     (headless without a display; --frames N stops after N steps)\n"
           "  --input FILE       play the events of FILE (a recording's lines) as the player's input\n"
           "                     in a normal session, on the player's own save\n"
           "  --clock INSTANT    start the UTC clock at INSTANT, e.g. 2026-12-31T23:59:00Z; it advances\n"
           "                     with the rules steps\n"
           "  --state-hash       print \"state-hash <hex>\" over the save and the screen at the end\n"
           "  --window WxH       open the window at W by H pixels, e.g. 720x1680 for a 9:21 phone\n"
           "  --help             show this text\n";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves `i` onto it, so the loop does
        // not read it again as an option. A next argument beginning with "--" is refused: in
        // "--scene --frames 5" the scene lacks its value. A single dash passes, so "--frames -5"
        // reaches the number check and fails there.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still ends in an
            // error.
            o.help = true;
        } else if (a == "--tour") {
            if (!value(o.tour)) return std::nullopt;
        } else if (a == "--language") {
            if (!value(o.language)) return std::nullopt;
            static const std::vector<std::string> kCodes = {"de", "en", "es", "fr", "id", "it", "vi"};
            if (std::find(kCodes.begin(), kCodes.end(), o.language) == kCodes.end()) {
                error = "--language needs one of de, en, es, fr, id, it, vi, not '" + o.language + "'";
                return std::nullopt;
            }
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            if (o.scene.empty()) {
                error = "--scene needs a name";
                return std::nullopt;
            }
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // The minimum is 1 because 0 in `frames` means that no count was given.
            if (!ParseNumber(v, o.frames, 1)) {
                error = "--frames needs a whole number from 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // T is named here because the literal 0 is an int and would clash with the uint32_t of
            // `seed` when T is deduced.
            if (!ParseNumber<uint32_t>(v, o.seed, 0)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
            // The value alone cannot tell "--seed 1" from the default 1, and the replay check
            // below needs to know.
            o.seedGiven = true;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--replay") {
            if (!value(o.replay)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(o.input)) return std::nullopt;
        } else if (a == "--clock") {
            if (!value(v)) return std::nullopt;
            o.clock = ParseUtcInstant(v);
            if (!o.clock) {
                error = "--clock needs a UTC instant such as 2026-12-31T23:59:00Z, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--state-hash") {
            o.stateHash = true;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            // "720x1680" splits at index 3 into 720 and 1680. A second x stays in the height's
            // text and makes it fail. The upper bounds are tested last, once both numbers have
            // been read; a width already stored does no harm on failure, since `o` is dropped.
            size_t x = v.find('x');
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.windowWidth, 64) ||
                !ParseNumber(v.substr(x + 1), o.windowHeight, 64) || o.windowWidth > 8192 ||
                o.windowHeight > 8192) {
                error = "--window needs a size such as 720x1680 (64 to 8192 pixels a side), not '" + v + "'";
                return std::nullopt;
            }
        } else {
            // Plain words without dashes end here too, as there are no positional arguments.
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // A replay brings its own seed and clock, and is not a session of its own to record.
    auto clash = [&](bool a, bool b, const char* what) {
        // Passes the condition on, so the || chain below stops at the first clash and `error`
        // keeps that one message.
        if (a && b) error = what;
        return a && b;
    };
    // Main finishes an autoplay or tour run before it would open a recorder or step through a
    // replay, so neither option could take effect there.
    bool anyRun = !o.record.empty() || !o.replay.empty();
    if (clash(!o.record.empty(), !o.replay.empty(), "--record and --replay cannot be used together") ||
        clash(!o.replay.empty(), o.seedGiven, "--replay plays with the recording's seed; leave out --seed") ||
        clash(!o.replay.empty(), o.clock.has_value(),
              "--replay plays with the recording's clock; leave out --clock") ||
        clash(anyRun, o.autoplay || !o.tour.empty(),
              "--record and --replay cannot be used with --autoplay or --tour") ||
        clash(!o.replay.empty(), !o.scene.empty(),
              "--replay starts where its recording started; leave out --scene") ||
        clash(!o.replay.empty(), !o.input.empty(), "--replay plays its own input; leave out --input"))
        return std::nullopt;
    return o;
}

}  // namespace pantrova
