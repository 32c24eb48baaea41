/*
 * Checks that money amounts are grouped in threes from the right with a separator of any length,
 * including none.
 */
#include "flow/GameUtils.h"

#include <gtest/gtest.h>

#include <limits>

using namespace pantrova;

namespace {

struct DotCase {
    int64_t value;
    const char* separator;
    const char* expected;
};

TEST(GameUtilsFormatMoneyDot, GroupsOfThreeFromTheRight) {
    // The smallest value has no positive counterpart in int64_t, so formatting cannot simply
    // negate it. The sign also takes no part in the grouping: -100 gets no separator.
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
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

}  // namespace
