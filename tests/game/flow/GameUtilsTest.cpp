#include "flow/GameUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"

using namespace pantrova;

namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

struct MoneyCase {
    int64_t value;
    const char* expected;
};

TEST(GameUtilsFormatMoney, ShortForms) {
    const MoneyCase cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1K"},
        {1050, "1K"},  // one decimal, truncated, ".0" dropped
        {1100, "1.1K"},
        {12345, "12.3K"},
        {-1234, "-1.2K"},
        {100000, "100K"},
        {999999, "999.9K"},
        {1500000, "1.5M"},
        {1234567890, "1.2B"},
        {2000000000, "2B"},
        {999999999999, "999.9B"},
        {1000000000000000, "1000000B"},  // no unit above B
        {kMax, "9223372036.8B"},
        {kMin, "-9223372036.8B"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtils::FormatMoney(c.value), c.expected) << c.value;
}

struct DotCase {
    int64_t value;
    const char* separator;
    const char* expected;
};

TEST(GameUtilsFormatMoneyDot, GroupsOfThreeFromTheRight) {
    const DotCase cases[] = {
        {1234567, ",", "1,234,567"},
        {123, ",", "123"},
        {0, ".", "0"},
        {1000, ".", "1.000"},
        {100000, ".", "100.000"},
        {-100, ".", "-100"},
        {-1234567, ".", "-1.234.567"},
        {1234567, "", "1234567"},
        {1234567, " ' ", "1 ' 234 ' 567"},
        {kMin, ",", "-9,223,372,036,854,775,808"},
        {kMax, ".", "9.223.372.036.854.775.807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameUtils::FormatMoneyDot(c.value, c.separator), c.expected) << c.value;
}

struct TimeCase {
    float seconds;
    const char* format;
    const char* expected;
};

TEST(GameUtilsConvertFloatToTime, CustomFormats) {
    const float inf = std::numeric_limits<float>::infinity();
    const TimeCase cases[] = {
        {3725.f, "hh':'mm':'ss", "01:02:05"},
        {65.f, "mm':'ss", "01:05"},
        {3725.f, "mm':'ss", "02:05"},        // minutes of the hour, not total minutes
        {90000.f + 3600.f * 5, "hh", "06"},  // hours of the day: 30 h shows 06
        {90061.f, "d\\.hh\\:mm\\:ss", "1.01:01:01"},
        {90061.f, "dd' days'", "01 days"},
        {5.f, "h'h 'm'm 's's'", "0h 0m 5s"},
        {5.f, "%s", "5"},
        {5.f, "\"[\"ss\"]\"", "[05]"},
        {0.f, "hh':'mm':'ss", "00:00:00"},
        {2.9999998f, "ss", "03"},  // summed frame times round to the millisecond
        {1.5f, "ss\\.f", "01.5"},
        {1.25f, "ss\\.fff", "01.250"},
        {1.25f, "ss\\.FFF", "01.25"},
        {1.f, "ss\\.FF", "01."},
        {-5.f, "mm':'ss", "00:00"},  // a countdown that is over
        {std::nanf(""), "mm':'ss", "00:00"},
        {inf, "d':'hh':'mm':'ss", "10675199:02:48:05"},  // the longest span, no overflow
        {5.f, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameUtils::ConvertFloatToTime(c.seconds, c.format), c.expected)
            << c.format << " " << c.seconds;
}

TEST(GameUtilsConvertFloatToTime, MalformedFormatsLogWhereAndGiveEmpty) {
    struct Bad {
        const char* format;
        const char* where;
    };
    const Bad cases[] = {
        {"hh:mm", "character ':' must be quoted or escaped at position 2"},
        {"hhh", "more than 2 'h' at position 0"},
        {"mm':'sss", "more than 2 's' at position 5"},
        {"ddddddddd", "more than 8 'd' at position 0"},
        {"ffffffff", "more than 7 'f' at position 0"},
        {"'abc", "unclosed quote ' at position 0"},
        {"ss\\", "escape with nothing after it at position 2"},
        {"%", "'%' must be followed by a specifier at position 0"},
        {"x", "character 'x' must be quoted or escaped at position 0"},
    };
    for (const auto& c : cases) {
        Log::ClearRecent();
        EXPECT_EQ(GameUtils::ConvertFloatToTime(61.f, c.format), "") << c.format;
        EXPECT_TRUE(Log::Contains(std::string("\"") + c.format + "\": " + c.where)) << c.format;
    }
}

class GameUtilsClock : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1'767'225'600;  // 2026-01-01 00:00 UTC
    void SetUp() override { UtcClock::Install(&clock_); }
    void TearDown() override { UtcClock::Install(nullptr); }
    ManualUtcClock clock_{kNow};
};

TEST_F(GameUtilsClock, CurrentTimeFollowsTheClock) {
    EXPECT_EQ(GameUtils::GetCurrentTimeSeconds(), kNow);
    clock_.Advance(90);
    EXPECT_EQ(GameUtils::GetCurrentTimeSeconds(), kNow + 90);
}

TEST_F(GameUtilsClock, TimeSubCountsWholeSecondsTowardZero) {
    const int64_t half = FileTime::kTicksPerSecond / 2;
    struct Case {
        int64_t dateTime;
        int64_t expected;
    };
    const Case cases[] = {
        {FileTime::FromUnixSeconds(kNow), 0},
        {FileTime::FromUnixSeconds(kNow - 100), 100},
        {FileTime::FromUnixSeconds(kNow - 100) + half, 99},  // 99.5 s ago
        {FileTime::FromUnixSeconds(kNow + 10), -10},         // stamped in the future
        {FileTime::FromUnixSeconds(kNow + 10) - half, -9},
        {0, kNow + FileTime::kUnixEpochSeconds},  // 1601
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtils::GetTimeSub(c.dateTime, 0), c.expected) << c.dateTime;
    // A corrupt stamp must not overflow: far past is a large positive, far future a large negative.
    EXPECT_GT(GameUtils::GetTimeSub(kMin, 0), 900'000'000'000);
    EXPECT_LT(GameUtils::GetTimeSub(kMax, 0), -900'000'000'000);
}

TEST_F(GameUtilsClock, TimeSubStringShowsTheRemainingWait) {
    struct Case {
        int64_t agoSeconds;
        int timeWait;
        const char* expected;
    };
    const Case cases[] = {
        {100, 1800, "00:28:20"},  {0, 1800, "00:30:00"},
        {1800, 1800, "00:00:00"}, {5000, 1800, "00:00:00"},  // over: never a negative or wrapped time
        {-10, 60, "00:01:10"},    {0, 90000, "25:00:00"},    // more than a day: total hours
        {0, 0, "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameUtils::GetTimeSubString(FileTime::FromUnixSeconds(kNow - c.agoSeconds), c.timeWait),
                  c.expected)
            << c.agoSeconds << " " << c.timeWait;
}

TEST(GameUtilsRandomUserId, IsAVersion4GuidIndependentOfTheGameplaySeed) {
    const std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    Random::Shared().Seed(42);
    std::string first = GameUtils::RandomUserId();
    Random::Shared().Seed(42);
    std::string second = GameUtils::RandomUserId();
    EXPECT_TRUE(std::regex_match(first, guid)) << first;
    EXPECT_TRUE(std::regex_match(second, guid)) << second;
    EXPECT_NE(first, second);
}

class FixedVersionDevice : public Device {
public:
    explicit FixedVersionDevice(std::string version) : version_(std::move(version)) {}
    std::string UniqueId() override { return "device"; }
    Reachability InternetReachability() override { return Reachability::NotReachable; }
    std::string AppVersion() override { return version_; }
    std::string PlatformName() override { return "Desktop"; }
    void OpenUrl(const std::string&) override {}

private:
    std::string version_;
};

TEST(GameUtilsVersion, DeviceVersionElseTheBuilds) {
    Device* saved = Services::Get().device;
    Services::Get().device = nullptr;
    EXPECT_EQ(GameUtils::Version(), std::string("v_") + PANTROVA_VERSION);

    FixedVersionDevice device("2.3.4");
    Services::Get().device = &device;
    EXPECT_EQ(GameUtils::Version(), "v_2.3.4");

    FixedVersionDevice silent("");
    Services::Get().device = &silent;
    EXPECT_EQ(GameUtils::Version(), std::string("v_") + PANTROVA_VERSION);
    Services::Get().device = saved;
}

}  // namespace
