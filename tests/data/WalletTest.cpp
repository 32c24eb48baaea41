/*
 * Checks the wallet on two levels: the record reached through User(), which applies the rules on
 * entries and amounts, and UserProfile, whose calls also flush the save and tell listeners.
 * Refused changes return null or false and leave the balance as it was. The remaining tests cover
 * nickname and email texts that are not valid UTF-8, and the achievement that counts spent
 * boosters.
 */
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <list>
#include <vector>

#include "DataTestSupport.h"
#include "data/GameDefine.h"
#include "data/SaveCodec.h"

using namespace pantrova;
using namespace pantrova::test;

namespace {

class WalletTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        NewPlayer();
    }
    // Every value the type's listeners hear, in order.
    std::vector<int64_t>& Listen(BoosterType type) {
        // A list keeps its elements in place as it grows, so the pointers held by earlier
        // callbacks stay valid; a vector could move them.
        heard_.emplace_back();
        auto* sink = &heard_.back();
        // Subscribing calls the listener at once, so the returned vector already holds a value.
        // any_cast throws unless the event carries exactly an int64_t; a plain int would not do.
        UserProfile::Instance().AddCallbackBooster(
            type, [sink](const std::any& v) { sink->push_back(std::any_cast<int64_t>(v)); });
        return *sink;
    }
    std::list<std::vector<int64_t>> heard_;
};

TEST_F(WalletTest, NewPlayerWalletInItsOrder) {
    const BoosterCommodity expected[] = {{BoosterType::COIN, 0},
                                         {BoosterType::DIAMOND, 0},
                                         {BoosterType::FLASH, 5},
                                         {BoosterType::KEY, 0},
                                         {BoosterType::KEY_RECEIVED, 0}};
    ASSERT_EQ(User().boosters.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(User().boosters[i], expected[i]) << i;
    // The wallet steps flushed at once; the closing save is still 60 s away.
    EXPECT_EQ(store.FlushedText(GameDefine::USER_DATA).has_value(), true);
    // Asks for at least one, the closing save, without fixing how many others are waiting.
    EXPECT_GE(Manager().PendingFlushCount(), 1u);
    EXPECT_EQ(User().info.nickname.rfind("Player_", 0), 0u);
}

TEST_F(WalletTest, LaterTypesFollowInOrderOfFirstAdd) {
    // The starting wallet fills indexes 0 to 4, so MORE_TIME lands at 5 and PUDDING at 6. The last
    // add finds the existing entry and makes it 2 + 1 = 3 instead of adding another.
    UserProfile::Instance().AddBooster(BoosterType::MORE_TIME, 2);
    UserProfile::Instance().AddBooster(BoosterType::PUDDING, 1);
    UserProfile::Instance().AddBooster(BoosterType::MORE_TIME, 1);
    ASSERT_EQ(User().boosters.size(), 7u);
    EXPECT_EQ(User().boosters[5], BoosterCommodity(BoosterType::MORE_TIME, 3));
    EXPECT_EQ(User().boosters[6], BoosterCommodity(BoosterType::PUDDING, 1));
}

TEST_F(WalletTest, ExactBalanceIsSpentToZeroAndOneBelowIsRefused) {
    User().SetValueCommodiy(BoosterType::DIAMOND, 100);
    auto& heard = Listen(BoosterType::DIAMOND);
    // Drops the 100 heard on subscribing, so what remains comes from the spending below.
    heard.clear();
    EXPECT_FALSE(UserProfile::Instance().UserBooster(BoosterType::DIAMOND, 101));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(User().Balance(BoosterType::DIAMOND), 100);
    EXPECT_TRUE(UserProfile::Instance().UserBooster(BoosterType::DIAMOND, 100));
    EXPECT_EQ(User().Balance(BoosterType::DIAMOND), 0);
    // One event for the two attempts: the refused 101 was silent, and the accepted one reported
    // 100 - 100 = 0.
    EXPECT_EQ(heard, std::vector<int64_t>{0});
}

TEST_F(WalletTest, SpendingIsFlushedAtOnce) {
    User().SetValueCommodiy(BoosterType::COIN, 40);
    // No Update or FlushPending follows, so the 40 - 15 = 25 coins can come back only if the
    // spending flushed by itself.
    UserProfile::Instance().UserBooster(BoosterType::COIN, 15);
    store.SimulateRestart();
    Restart();
    EXPECT_EQ(User().Balance(BoosterType::COIN), 25);
}

TEST_F(WalletTest, NegativeBalancesNeverEnter) {
    User().SetValueCommodiy(BoosterType::COIN, 10);
    const int64_t max = std::numeric_limits<int64_t>::max();
    // 10 - 11 would leave -1, so nothing is changed and null comes back.
    EXPECT_EQ(User().AddValueCommodiy(BoosterType::COIN, -11), nullptr);
    EXPECT_EQ(User().UseValueCommodiy(BoosterType::COIN, -5), nullptr);  // would add 5
    EXPECT_EQ(User().SetValueCommodiy(BoosterType::COIN, -1), nullptr);
    EXPECT_EQ(User().AddBooster(BoosterType::PUDDING, -3), nullptr);
    // 10 + max does not fit in an int64_t. Signed overflow is undefined in C++, so this has to be
    // caught before the addition is made.
    EXPECT_EQ(User().AddValueCommodiy(BoosterType::COIN, max), nullptr);  // would wrap
    EXPECT_EQ(User().Balance(BoosterType::COIN), 10);
    // The refused -3 must not leave an empty PUDDING entry behind.
    EXPECT_FALSE(User().IsHasBooster(BoosterType::PUDDING));
    // A negative amount that leaves the balance at 0 or more is an ordinary correction.
    ASSERT_NE(User().AddValueCommodiy(BoosterType::COIN, -10), nullptr);
    EXPECT_EQ(User().Balance(BoosterType::COIN), 0);
}

TEST_F(WalletTest, AddBoosterNeverChangesAnExistingEntry) {
    // On the record, AddBooster only creates entries: FLASH exists, so the call returns null and
    // the 5 stays. UserProfile's method of the same name does add to an existing entry.
    EXPECT_EQ(User().AddBooster(BoosterType::FLASH, 3), nullptr);
    EXPECT_EQ(User().Balance(BoosterType::FLASH), 5);
    EXPECT_NE(User().AddBooster(BoosterType::SUPER_COOKER, 3), nullptr);
    // The opposite limit: SetValueCommodiy changes existing entries and does not create one.
    EXPECT_EQ(User().SetValueCommodiy(BoosterType::HELPING_HAND, 1), nullptr);
}

TEST_F(WalletTest, ListenersHearTheCurrentValueOnSubscribingAndEachChange) {
    // A type with no wallet entry is reported as -1, which tells it apart from a balance of 0.
    auto& missing = Listen(BoosterType::PUDDING);
    EXPECT_EQ(missing, std::vector<int64_t>{-1});
    auto& first = Listen(BoosterType::COIN);
    auto& second = Listen(BoosterType::COIN);
    // Subscribing fires the whole event, so the first listener hears the second subscription.
    EXPECT_EQ(first, (std::vector<int64_t>{0, 0}));
    EXPECT_EQ(second, std::vector<int64_t>{0});
    UserProfile::Instance().AddBooster(BoosterType::COIN, 30);
    EXPECT_EQ(second, (std::vector<int64_t>{0, 30}));
    UserProfile::Instance().AddBooster(BoosterType::PUDDING, 2);  // created by the add
    EXPECT_EQ(missing, (std::vector<int64_t>{-1, 2}));
}

TEST_F(WalletTest, ProfileChangesReachTheRecord) {
    UserProfile::Instance().ChangeNickname("Chef");
    UserProfile::Instance().ChangeAvatar("2");
    UserProfile::Instance().ChangeFrame("3");
    EXPECT_EQ(User().info.nickname, "Chef");
    EXPECT_EQ(User().info.avatar, "2");
    EXPECT_EQ(User().info.frame, "3");
}

TEST_F(WalletTest, BrokenUtf8NicknameIsKeptAsItWillReload) {
    UserProfile::Instance().ChangeNickname(std::string("Bad\xC3\x28name\xFF"));
    // Read before any save: the repair is made when the nickname changes, so the running game
    // already holds the text a restart will bring back.
    std::string stored = User().info.nickname;
    EXPECT_TRUE(SaveCodec::IsValidUtf8(stored));
    Manager().SaveData(true);
    Restart();
    EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::Stored);
    EXPECT_EQ(User().info.nickname, stored);
    // Written into the record directly, it still cannot make the save fail or unreadable.
    User().info.email = std::string("\xF0\x28\x8C\x28@x");
    Manager().SaveData(true);
    Restart();
    EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::Stored);
    EXPECT_EQ(User().info.email, SaveCodec::SanitizeUtf8(std::string("\xF0\x28\x8C\x28@x")));
}

TEST(Utf8, SanitizeReplacesEveryBrokenSequence) {
    struct Case {
        std::string in, out;
    };
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string r = "\xEF\xBF\xBD";
    // Counts the replacements as well. A sequence cut short gives one, while bytes that cannot
    // begin or continue a valid sequence give one each: two for the overlong slash, three for the
    // surrogate, four past the last code point. The literal is split before "b" because b is a hex
    // digit and would join the escape.
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x98\x95 \xF0\x9F\x8D\x95", "caf\xC3\xA9 \xE2\x98\x95 \xF0\x9F\x8D\x95"},
        {"\xC3", r},                          // cut short
        {"\xC0\xAF", r + r},                  // overlong "/"
        {"\xED\xA0\x80", r + r + r},          // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // past U+10FFFF
        {"a\xFF"
         "b",
         "a" + r + "b"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(SaveCodec::SanitizeUtf8(c.in), c.out) << c.in;
        EXPECT_TRUE(SaveCodec::IsValidUtf8(c.out));
    }
}

TEST_F(WalletTest, SpendingABoosterFeedsItsAchievement) {
    User().AddBooster(BoosterType::MORE_TIME, 5);
    // Spends 3 of 5, and the achievement counts the amount, not the call. The second attempt finds
    // 2 left, is refused, and must not count, so current stays 3.
    EXPECT_TRUE(UserProfile::Instance().UserBooster(BoosterType::MORE_TIME, 3));
    EXPECT_EQ(Datas().achievementDatas.GetAchievementData(9)->current, 3);
    EXPECT_FALSE(UserProfile::Instance().UserBooster(BoosterType::MORE_TIME, 3));
    EXPECT_EQ(Datas().achievementDatas.GetAchievementData(9)->current, 3);
}

}  // namespace
