/*
 * Turns amounts, time spans and file times into display text, and makes user ids and the version
 * string. The money formatters work on the digits of the magnitude and add the sign separately, so
 * the full 64-bit range prints. Time arithmetic clamps at the 64-bit limits instead of wrapping,
 * and the current time comes through UtcClock, so an installed clock decides it. The countdown
 * text builds on the elapsed-seconds helper. The only state kept between calls is the id
 * generator, one per thread.
 */
#include "flow/GameUtils.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Services.h"

#ifndef PANTROVA_VERSION
// Used when the build defines no version, and shown only if the device reports none either.
#define PANTROVA_VERSION "0.0.0"
#endif

namespace pantrova {
namespace {

// Digits of |value|; through unsigned so the most negative value has a magnitude too.
std::string AbsDigits(int64_t value) {
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return std::to_string(magnitude);
}

// A tick is 100 ns, so 10,000 make a millisecond; the larger units are built up from the second.
constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
// The longest span a 64-bit tick count holds, in whole milliseconds.
constexpr int64_t kMaxMilliseconds = std::numeric_limits<int64_t>::max() / kTicksPerMillisecond;

// `digits` is a minimum width, not a limit: 7 with 2 digits gives "07", while 123 stays "123".
// Values must not be negative, since the zeros would land in front of the minus sign.
std::string Padded(int64_t value, int digits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

// Counts how often the character at `at` repeats from there on. `at` must lie inside `format`; the
// result is then at least 1, which keeps the format loop moving forward.
int RunLength(std::string_view format, size_t at) {
    size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

void FormatError(std::string_view format, const std::string& what, size_t position) {
    Log::Error("Time format \"" + std::string(format) + "\": " + what + " at position " +
               std::to_string(position));
}

// The sign of `b` alone tells which end was passed: taking away a negative can only overflow
// upwards, taking away a positive only downwards.
int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t out;
    if (__builtin_sub_overflow(a, b, &out))
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return out;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return out;
}

std::mt19937_64 SeedIdSource() {
    std::array<uint32_t, 8> seed{};
    try {
        std::random_device device;
        for (auto& s : seed) s = device();
    } catch (...) {
        // No entropy device: the clock and an address still differ from run to run.
        Log::Warning("RandomUserId: no system random source, seeding from the clock");
    }
    // XOR mixes the clock and address into the words already drawn instead of replacing them, so
    // device entropy is kept, and a device that fails partway still leaves a varying seed.
    auto now = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    seed[0] ^= static_cast<uint32_t>(now);
    seed[1] ^= static_cast<uint32_t>(now >> 32);
    seed[2] ^= static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&seed));
    std::seed_seq sequence(seed.begin(), seed.end());
    return std::mt19937_64(sequence);
}

}  // namespace

std::string GameUtils::FormatMoney(int64_t num) {
    std::string digits = AbsDigits(num);
    const int n = static_cast<int>(digits.size());
    // Number of three-digit groups to drop, at most three. 12345 has n = 5 and k = 1, keeps "123"
    // and becomes "12.3K"; 1000 keeps "10" and becomes "1K". Past billions the number just grows:
    // 1234567890123 gives "1234.5B".
    const int k = std::min(3, (n - 1) / 3);
    std::string text;
    if (k == 0) {
        text = digits;
    } else {
        // The kept digits with a point before the last one; a ".0" is dropped.
        std::string kept = digits.substr(0, n - 3 * k + 1);
        char tenth = kept.back();
        kept.pop_back();
        text = kept;
        if (tenth != '0') (text += '.') += tenth;
        static constexpr const char* kSuffix[] = {"", "K", "M", "B"};
        text += kSuffix[k];
    }
    return num < 0 ? "-" + text : text;
}

std::string GameUtils::FormatMoneyDot(int64_t money, std::string_view separator) {
    std::string digits = AbsDigits(money);
    std::string text;
    text.reserve(digits.size() + (digits.size() / 3) * separator.size() + 1);
    if (money < 0) text += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits still to come number a multiple of three, and i
        // > 0 keeps one off the front. For 1234567 that is before i = 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}

int64_t GameUtils::GetCurrentTimeSeconds() {
    return UtcClock::Current().NowUnixSeconds();
}

std::string GameUtils::ConvertFloatToTime(float second, std::string_view format) {
    double seconds = second;
    if (std::isnan(seconds) || seconds < 0.0) seconds = 0.0;
    // Nearest millisecond, as spans are built from seconds: 2.9999998 accumulated frame
    // times reads as 3, not 2.
    double millis = std::floor(seconds * 1000.0 + 0.5);
    // The limit is tested while the value is still a double, because converting an infinite or too
    // large double to int64_t is undefined. The clamp also keeps the multiplication into ticks
    // within 64 bits.
    int64_t ms =
        millis >= static_cast<double>(kMaxMilliseconds) ? kMaxMilliseconds : static_cast<int64_t>(millis);
    const int64_t ticks = ms * kTicksPerMillisecond;
    // Days are not wrapped, the smaller units are: 90061 seconds split into 1 day, 1 hour, 1
    // minute and 1 second.
    const int64_t days = ticks / kTicksPerDay;
    const int64_t hours = ticks / kTicksPerHour % 24;
    const int64_t minutes = ticks / kTicksPerMinute % 60;
    const int64_t secs = ticks / kTicksPerSecond % 60;
    const int64_t fraction = ticks % kTicksPerSecond;

    std::string out;
    size_t i = 0;
    // Literal text must be quoted or escaped, ':' included: 75 seconds with mm\:ss gives "01:15",
    // while mm:ss ends in the default case. An error discards whatever was built so far.
    while (i < format.size()) {
        const char c = format[i];
        switch (c) {
            case 'd':
            case 'h':
            case 'm':
            case 's':
            case 'f':
            case 'F': {
                int n = RunLength(format, i);
                // Eight places hold the longest clamped span, 10675199 days; seven fraction digits
                // reach down to a single tick.
                int maxRun = c == 'd' ? 8 : (c == 'f' || c == 'F') ? 7 : 2;
                if (n > maxRun) {
                    FormatError(format, "more than " + std::to_string(maxRun) + " '" + c + "'", i);
                    return "";
                }
                if (c == 'd') out += Padded(days, n);
                if (c == 'h') out += Padded(hours, n);
                if (c == 'm') out += Padded(minutes, n);
                if (c == 's') out += Padded(secs, n);
                if (c == 'f' || c == 'F') {
                    // Dividing by 10^(7 - n) keeps the first n decimals without rounding. 0.05 s
                    // is 500000 ticks: "fff" divides by 10000 and pads 50 to "050", and "FFF"
                    // trims that to "05".
                    int64_t scale = 1;
                    for (int p = n; p < 7; ++p) scale *= 10;
                    std::string part = Padded(fraction / scale, n);
                    if (c == 'F') {
                        while (!part.empty() && part.back() == '0') part.pop_back();
                    }
                    out += part;
                }
                i += n;
                break;
            }
            case '\'':
            case '"': {
                size_t j = i + 1;
                bool closed = false;
                while (j < format.size()) {
                    // The character after a backslash is copied as it is, so an escaped quote does
                    // not close the literal.
                    if (format[j] == '\\' && j + 1 < format.size()) {
                        out += format[j + 1];
                        j += 2;
                        continue;
                    }
                    if (format[j] == c) {
                        closed = true;
                        break;
                    }
                    out += format[j++];
                }
                if (!closed) {
                    FormatError(format, std::string("unclosed quote ") + c, i);
                    return "";
                }
                i = j + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) {
                    FormatError(format, "escape with nothing after it", i);
                    return "";
                }
                out += format[i + 1];
                i += 2;
                break;
            case '%':
                // "%h" is a lone specifier; the next character is read as usual.
                if (i + 1 >= format.size() || format[i + 1] == '%') {
                    FormatError(format, "'%' must be followed by a specifier", i);
                    return "";
                }
                ++i;
                break;
            default:
                FormatError(format, std::string("character '") + c + "' must be quoted or escaped", i);
                return "";
        }
    }
    return out;
}

int64_t GameUtils::GetTimeSub(int64_t dateTime, int /*timeWait*/) {
    // now - dateTime in ticks, truncated to whole seconds, without forming the tick
    // difference (a corrupt stamp would overflow it).
    const int64_t nowFileSeconds =
        SaturatingAdd(UtcClock::Current().NowUnixSeconds(), FileTime::kUnixEpochSeconds);
    // The exact span is d seconds minus r ticks, and r has the sign of `dateTime`. With a stamp at
    // 100.5 s and now at 103 s, d is 3 and the true 2.5 s must truncate to 2. In the mirrored case
    // a negative d moves up by one; otherwise d is already right.
    const int64_t q = dateTime / FileTime::kTicksPerSecond;
    const int64_t r = dateTime % FileTime::kTicksPerSecond;
    const int64_t d = SaturatingSub(nowFileSeconds, q);
    if (r > 0 && d > 0) return d - 1;
    if (r < 0 && d < 0) return d + 1;
    return d;
}

std::string GameUtils::GetTimeSubString(int64_t dateTime, int timeWait) {
    // A stamp in the future has negative elapsed time, so more than `timeWait` is left. With 30 of
    // 90 seconds gone the text is "00:01:00".
    int64_t left = SaturatingSub(timeWait, GetTimeSub(dateTime, timeWait));
    if (left < 0) left = 0;
    // Total hours rather than hours of the day, so a wait of more than a day stays readable.
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                  static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60));
    return text;
}

std::string GameUtils::RandomUserId() {
    // Each thread seeds its own generator on first use, so calls need no lock.
    thread_local std::mt19937_64 source = SeedIdSource();
    uint64_t high = source();
    uint64_t low = source();
    // Bits 12 to 15 of `high` print as the first digit of the third group. The top two bits of
    // `low` make the fourth group start with 8, 9, a or b.
    high = (high & ~0xF000ull) | 0x4000ull;                       // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10xx
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

std::string GameUtils::Version() {
    std::string version;
    // An empty version from the device counts as none, so the build's takes over.
    if (Device* device = Services::Get().device) version = device->AppVersion();
    if (version.empty()) version = PANTROVA_VERSION;
    return "v_" + version;
}

}  // namespace pantrova
