#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pantrova {

// File time: 100-nanosecond ticks since 1601-01-01 00:00 UTC.
namespace FileTime {
constexpr int64_t kTicksPerSecond = 10'000'000;
// Seconds between 1601-01-01 and 1970-01-01.
constexpr int64_t kUnixEpochSeconds = 11'644'473'600;

constexpr int64_t FromUnixSeconds(int64_t unixSeconds) {
    return (unixSeconds + kUnixEpochSeconds) * kTicksPerSecond;
}
// Floors toward minus infinity so times before 1970 convert consistently.
constexpr int64_t ToUnixSeconds(int64_t fileTime) {
    int64_t q = fileTime / kTicksPerSecond;
    if (fileTime % kTicksPerSecond < 0) --q;
    return q - kUnixEpochSeconds;
}
}  // namespace FileTime

// Wall-clock UTC time. Everything that depends on the calendar (energy, daily reward,
// wheel) reads the time through this, so tests can set it.
class UtcClock {
public:
    virtual ~UtcClock() = default;
    virtual int64_t NowUnixSeconds() const = 0;
    // Offset of the player's local time zone from UTC, in seconds, at `unixSeconds`.
    virtual int32_t LocalOffsetSeconds(int64_t unixSeconds) const = 0;

    int64_t NowFileTime() const { return FileTime::FromUnixSeconds(NowUnixSeconds()); }

    // The process-wide clock; SystemUtcClock unless a test installs another.
    static UtcClock& Current();
    static void Install(UtcClock* clock);  // nullptr restores the system clock
};

class SystemUtcClock : public UtcClock {
public:
    int64_t NowUnixSeconds() const override;
    int32_t LocalOffsetSeconds(int64_t unixSeconds) const override;
};

class ManualUtcClock : public UtcClock {
public:
    explicit ManualUtcClock(int64_t unixSeconds = 1'767'225'600, int32_t localOffset = 0)
        : now_(unixSeconds), offset_(localOffset) {}
    int64_t NowUnixSeconds() const override { return now_; }
    int32_t LocalOffsetSeconds(int64_t) const override { return offset_; }
    void Set(int64_t unixSeconds) { now_ = unixSeconds; }
    void Advance(int64_t seconds) { now_ += seconds; }
    void SetLocalOffset(int32_t seconds) { offset_ = seconds; }

private:
    int64_t now_;
    int32_t offset_;
};

// A clock that starts at a set instant and advances with the game's own time, so a run over
// midnight or an energy refill plays the same on every machine (--clock, replays). A game that
// follows the real time moves it with Shift, as recorded input, when the two drift apart.
class SteppedUtcClock : public UtcClock {
public:
    SteppedUtcClock(int64_t startUnixSeconds, std::function<double()> elapsedSeconds, int32_t localOffset = 0)
        : start_(startUnixSeconds), offset_(localOffset), elapsed_(std::move(elapsedSeconds)) {}
    int64_t NowUnixSeconds() const override;
    int32_t LocalOffsetSeconds(int64_t) const override { return offset_; }
    void Shift(int64_t seconds) { start_ += seconds; }

private:
    int64_t start_;
    int32_t offset_;
    std::function<double()> elapsed_;
};

// "2026-12-31T23:59:00Z" (UTC, whole seconds) to seconds since 1970, and back.
std::optional<int64_t> ParseUtcInstant(std::string_view text);
std::string FormatUtcInstant(int64_t unixSeconds);

}  // namespace pantrova
