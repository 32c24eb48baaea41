/*
 * Supplies the current UTC time through a replaceable clock and converts between Unix seconds and
 * text such as "2024-03-01T00:00:00Z". ParseUtcInstant checks the text and counts days with
 * DaysFromCivil; FormatUtcInstant goes back through CivilFromDays. Both take a day as 86400
 * seconds, so leap seconds do not exist here.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace pantrova {
namespace {
SystemUtcClock gSystemClock;
UtcClock* gClock = &gSystemClock;
}  // namespace

UtcClock& UtcClock::Current() {
    return *gClock;
}
void UtcClock::Install(UtcClock* clock) {
    // The clock is not owned, so it must outlive its time as the installed one. Null brings back
    // the system clock.
    gClock = clock ? clock : &gSystemClock;
}

int64_t SystemUtcClock::NowUnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemUtcClock::LocalOffsetSeconds(int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // The offset is in seconds east of UTC at that instant, daylight saving included: one hour
    // ahead gives 3600.
    return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace pantrova

namespace pantrova {
namespace {
// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // March 1 is then day 0 of the year and January 1 is day 306.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 gives 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    // Integer division rounds towards zero, so a negative day is shifted first to land in the era
    // below.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days, so the last day of an era, 146096, still gives year
    // 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}
bool Digits(std::string_view s, size_t at, size_t n, int& out) {
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}
}  // namespace

int64_t SteppedUtcClock::NowUnixSeconds() const {
    double e = elapsed_ ? elapsed_() : 0.0;
    // The small addition absorbs rounding errors in the summed time: 2.9999999 counts as 3
    // seconds, not 2.
    return start_ + static_cast<int64_t>(std::floor(e + 1e-6));
}

std::optional<int64_t> ParseUtcInstant(std::string_view s) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (s.size() != 20 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' ||
        s[19] != 'Z')
        return std::nullopt;
    int y, mo, d, h, mi, se;
    if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, mo) || !Digits(s, 8, 2, d) || !Digits(s, 11, 2, h) ||
        !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, se))
        return std::nullopt;
    // The month must be in range before it indexes kDays below.
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || se > 59) return std::nullopt;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // February 29 passes in 2024 and 2000 but not in 2023 or 1900.
    if (d > kDays[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 +
           mi * 60 + se;
}

std::string FormatUtcInstant(int64_t t) {
    // Rounds down for times before 1970 too, so rest is never negative: -1 gives day -1 and rest
    // 86399, which is 1969-12-31T23:59:59Z.
    int64_t days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
    int64_t rest = t - days * 86400;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ", static_cast<long long>(y), m,
                  d, static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                  static_cast<long long>(rest % 60));
    return text;
}

}  // namespace pantrova
