/*
 * Supplies the process-wide UTC clock and its system implementation.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace pantrova {
namespace {
SystemUtcClock gSystemClock;
UtcClock* gClock = &gSystemClock;
}  // namespace

UtcClock& UtcClock::Current() { return *gClock; }
// Only the pointer is kept, so an installed clock must outlive its use.
void UtcClock::Install(UtcClock* clock) { gClock = clock ? clock : &gSystemClock; }

int64_t SystemUtcClock::NowUnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemUtcClock::LocalOffsetSeconds(int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // The offset belongs to the given moment, daylight saving included; UTC+7 gives 25200.
    return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace pantrova
