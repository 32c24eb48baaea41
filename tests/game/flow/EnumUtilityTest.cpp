/*
 * Checks the lookups between enum members and their numbers, names and type markers. A test enum
 * gets its member table through a specialization of EnumTraits, and the lookups search that table,
 * falling back to the caller's default or to nullopt when nothing matches. Table-driven cases
 * cover odd input, and the last test repeats the basics on an enum from the game's content.
 */
#include "flow/EnumUtility.h"

#include <gtest/gtest.h>

#include "config/BoosterType.h"

namespace pantrova {

// A reward kind whose members carry the type of record that pays them.
enum class FlowTestReward : int { NONE = 0, COIN = 2, SKIN = 7, FRAME = -3 };

template <>
struct EnumTraits<FlowTestReward> {
    // The array's length is deduced from the entries. The marker may be left out, as for NONE, and
    // two members may share one, as SKIN and FRAME do, so a marker does not identify a member.
    static constexpr std::array members = {
        EnumMember<FlowTestReward>{FlowTestReward::NONE, "NONE"},
        EnumMember<FlowTestReward>{FlowTestReward::COIN, "COIN", "WalletData"},
        EnumMember<FlowTestReward>{FlowTestReward::SKIN, "SKIN", "AvatarConfig"},
        EnumMember<FlowTestReward>{FlowTestReward::FRAME, "FRAME", "AvatarConfig"},
    };
};

}  // namespace pantrova

using namespace pantrova;

namespace {

TEST(EnumUtility, ByNumberGivesTheMemberOrTheDefault) {
    struct Case {
        // Wider than the enum's int, so a case can hold a number that would turn into a valid
        // member if it were cut to 32 bits.
        long long code;
        FlowTestReward expected;
    };
    const Case cases[] = {
        {2, FlowTestReward::COIN},
        {7, FlowTestReward::SKIN},
        {-3, FlowTestReward::FRAME},
        {0, FlowTestReward::NONE},
        {1, FlowTestReward::SKIN},             // no member 1: the default
        {4294967298LL, FlowTestReward::SKIN},  // 2 plus 2^32 is not 2
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnumUtility::GetEnumType(c.code, FlowTestReward::SKIN), c.expected) << c.code;
    // Zero is a real member here and must win over the default; it does not stand for a missing
    // value.
    EXPECT_EQ(EnumUtility::GetEnumType<FlowTestReward>(0, FlowTestReward::COIN), FlowTestReward::NONE);
}

TEST(EnumUtility, ByNameGivesTheMemberOrTheDefault) {
    struct Case {
        const char* code;
        FlowTestReward expected;
    };
    // Surrounding blanks are ignored and names are case-sensitive. Text may also be a number with
    // one optional sign, but it must be a number to its end and belong to a member: "+7" gives
    // SKIN, while "2abc", "+-3" and the memberless 5 give the default.
    const Case cases[] = {
        {"COIN", FlowTestReward::COIN},  {"  SKIN\t", FlowTestReward::SKIN}, {"FRAME", FlowTestReward::FRAME},
        {"7", FlowTestReward::SKIN},     {"-3", FlowTestReward::FRAME},      {"coin", FlowTestReward::NONE},
        {"", FlowTestReward::NONE},      {"5", FlowTestReward::NONE},        {"2abc", FlowTestReward::NONE},
        {"COINS", FlowTestReward::NONE}, {"+7", FlowTestReward::SKIN},       {"+-3", FlowTestReward::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnumUtility::GetEnumType(std::string(c.code), FlowTestReward::NONE), c.expected) << c.code;
    EXPECT_EQ(EnumUtility::GetEnumType("SKIN", FlowTestReward::NONE), FlowTestReward::SKIN);
}

TEST(EnumUtility, TypeMarkerOfTheMember) {
    EXPECT_EQ(EnumUtility::GetStringType(FlowTestReward::COIN), "WalletData");
    EXPECT_EQ(EnumUtility::GetStringType(FlowTestReward::FRAME), "AvatarConfig");
    EXPECT_EQ(EnumUtility::GetStringType(FlowTestReward::NONE), std::nullopt);
    // The enum has a fixed underlying type, so holding 99 is legal; the lookup must cope with a
    // value outside the table.
    EXPECT_EQ(EnumUtility::GetStringType(static_cast<FlowTestReward>(99)), std::nullopt);
}

TEST(EnumUtility, ContentEnumsWithNamesOnly) {
    EXPECT_EQ(EnumUtility::GetEnumType(11, BoosterType::NONE), BoosterType::MORE_CUSTOMERS);
    EXPECT_EQ(EnumUtility::GetEnumType(6, BoosterType::COIN), BoosterType::COIN);
    EXPECT_EQ(EnumUtility::GetEnumType("DOUBLE_PROFIT", BoosterType::NONE), BoosterType::DOUBLE_PROFIT);
    EXPECT_EQ(EnumUtility::GetStringType(BoosterType::COIN), std::nullopt);
}

}  // namespace
