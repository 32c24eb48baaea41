#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pantrova {

// Formatting and time helpers shared by the screens. Amounts and ticks are 64-bit on every
// platform (a 32-bit `long` cannot hold a file time).
class GameUtils {
public:
    // Short form for counters: 999, 1K, 12.3K, 1.5M, 2B (one decimal, truncated).
    static std::string FormatMoney(int64_t num);
    // Every digit, `separator` between groups of three from the right: 1.234.567.
    static std::string FormatMoneyDot(int64_t money, std::string_view separator = "");

    // Whole seconds since 1970-01-01 00:00 UTC, read through UtcClock::Current().
    static int64_t GetCurrentTimeSeconds();

    // A span of `second` seconds written with a time-span custom format: d..dddddddd (days),
    // h/hh (hours 0-23), m/mm, s/ss, f..fffffff and F..FFFFFFF (fractions), '...' or "..."
    // literals, \c escapes and %x for a lone specifier. Negative or not-a-number spans show
    // as zero (these are countdowns). A malformed format logs an error and gives "".
    static std::string ConvertFloatToTime(float second, std::string_view format);

    // Whole seconds elapsed from the file time `dateTime` (100 ns ticks since 1601) to now;
    // negative when `dateTime` lies in the future. `timeWait` is not used.
    static int64_t GetTimeSub(int64_t dateTime, int timeWait);
    // `timeWait` minus the seconds elapsed since `dateTime` as "hh:mm:ss"; a wait that is
    // over shows "00:00:00", and a wait of a day or more shows its total hours ("25:00:00").
    static std::string GetTimeSubString(int64_t dateTime, int timeWait);

    // A new random GUID ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case). Drawn from the
    // system's entropy, never from the seeded gameplay random, so replays do not repeat ids.
    static std::string RandomUserId();

    // "v_" and the application version: the device's when a device service is installed
    // and reports one, else the build's.
    static std::string Version();
};

}  // namespace pantrova
