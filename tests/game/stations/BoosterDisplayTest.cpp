// The booster bar and the booster display items: counts, buy marks, switches and the
// collect animation of the top-bar counter.
#include "StationTestScene.h"
#include "data/GameDefine.h"
#include "data/UserProfile.h"
#include "flow/MessageBox.h"
#include "kitchen/boosters/BoosterTypes.h"
#include "kitchen/boosters/CanBuyBooster.h"
#include "kitchen/boosters/DailyBooster.h"
#include "kitchen/boosters/OneLockBoosterItem.h"
#include "kitchen/boosters/UserBoosterTopUI.h"
#include "kitchen/boosters/UsingBooster.h"
#include "kitchen/boosters/UsingBoosterManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/localization/LanguageManager.h"
#include "support/GameWorld.h"

namespace pantrova::station_test {
namespace {

// The shipped content: booster pictures, unlock levels and texts.
struct ContentScene : test::GameWorld {
    // The booster types are registered here, before a test makes its first prefab from the
    // content.
    ContentScene() : GameWorld(PANTROVA_SOURCE_CONTENT, 3) { RegisterBoosterTypes(); }
};

// FormatValue puts a dot between groups of three digits for coins alone; 999 is too short to need
// one, and the same 1234567 stays plain as diamonds.
TEST(BoosterCount, CoinsAreGroupedWithDotsAndOtherCountsArePlain) {
    struct Case {
        BoosterType type;
        int64_t value;
        const char* text;
    };
    for (Case c : {Case{BoosterType::COIN, 1234567, "1.234.567"}, Case{BoosterType::COIN, 999, "999"},
                   Case{BoosterType::DIAMOND, 1234567, "1234567"}, Case{BoosterType::INSTANT_COOK, 3, "3"}})
        EXPECT_EQ(IBooster::FormatValue(c.type, c.value), c.text);
    // ReadValue takes a count held either as int64_t or as text. Text must be a number to its end,
    // so "17x" gives 0 and not 17, and an empty value gives 0 too.
    EXPECT_EQ(IBooster::ReadValue(std::any(int64_t{42})), 42);
    EXPECT_EQ(IBooster::ReadValue(std::any(std::string("17"))), 17);
    EXPECT_EQ(IBooster::ReadValue(std::any(std::string("17x"))), 0);
    EXPECT_EQ(IBooster::ReadValue(std::any()), 0);
}

TEST(BoosterCount, FollowsTheWalletOnlyWhileShown) {
    ContentScene c;
    // The wallet is a singleton that outlives a test, so it is reset before use and again at the
    // end; otherwise coins left by one test would show up in another's counts.
    UserProfile::ResetInstance();
    auto* item = c.Make<CanBuyBooster>("GUI/Boosters/CanBuyBooster");
    ASSERT_NE(item, nullptr);
    // The node is switched off first so that booster and onCallbackBooster are in place when
    // SetActive(true) subscribes the item.
    item->node().SetActive(false);
    item->booster = {BoosterType::COIN, 0};
    item->onCallbackBooster = true;
    item->node().SetActive(true);
    EXPECT_TRUE(item->IsSubscribed());
    EXPECT_EQ(item->txtValue->text, "0") << "no wallet entry reads as none owned";
    EXPECT_TRUE(item->tranAdd->ActiveSelf());
    UserProfile::Instance().ChangeBoosterValue(BoosterType::COIN, 1234567);
    EXPECT_EQ(item->txtValue->text, "1.234.567");
    EXPECT_FALSE(item->tranAdd->ActiveSelf());
    item->node().SetActive(false);
    EXPECT_FALSE(item->IsSubscribed());
    // This change must not reach the text: an item that still listened would no longer show
    // 1.234.567.
    UserProfile::Instance().ChangeBoosterValue(BoosterType::COIN, 5);
    EXPECT_EQ(item->txtValue->text, "1.234.567") << "hidden: no longer listening";
    UserProfile::ResetInstance();
}

TEST(BoosterBar, EntriesFlyInOneFifthOfASecondApart) {
    ContentScene c;
    auto* bar = c.Make<UsingBoosterManager>("GUI/Boosters/UsingBoosterBar");
    ASSERT_NE(bar, nullptr);
    // Entries keep the order of the list, so index 0 is the one that flies first.
    bar->CreateUsingBoosters({BoosterType::DOUBLE_PROFIT, BoosterType::INSTANT_COOK});
    ASSERT_EQ(bar->Entries().size(), 2u);
    UsingBooster* first = bar->Entries()[0];
    UsingBooster* second = bar->Entries()[1];
    EXPECT_EQ(first->txtValue->text, "1");
    EXPECT_FALSE(first->imgBooster->picture.empty()) << "the booster's picture";
    EXPECT_FALSE(first->imgPanel->node().ActiveSelf()) << "the frame is off while flying";
    c.engine.StepFrames(8, 0.1f);  // 0.8 s: the first has landed, the second not yet
    EXPECT_FALSE(first->IsFlying());
    EXPECT_TRUE(first->imgPanel->node().ActiveSelf());
    EXPECT_FALSE(first->panelParticle->ActiveSelf());
    EXPECT_TRUE(second->IsFlying());
    // Two more frames bring the total to 1.0 s, a fifth of a second after the first entry was seen
    // landed, and the second must be down as well.
    c.engine.StepFrames(2, 0.1f);
    EXPECT_FALSE(second->IsFlying());
    // A landed picture rests at its parent's origin; the small tolerance allows for float rounding
    // along the flight.
    EXPECT_NEAR(second->imgBooster->node().localPosition.x, 0.f, 1e-3);
    EXPECT_NEAR(second->imgBooster->node().localPosition.y, 0.f, 1e-3);
    // An entry added later goes to the end of the list and starts a flight of its own, leaving the
    // two landed ones in place.
    bar->CreateUsingBooster(BoosterType::SUPER_COOKER);
    EXPECT_EQ(bar->Entries().size(), 3u);
    EXPECT_TRUE(bar->Entries()[2]->IsFlying());
}

// The buy mark and the count exclude each other: at 0 the mark shows and the count is hidden, at 2
// it is the other way round. The last step returns to 0 to show that the switch works in both
// directions.
TEST(CanBuyBooster, ShowsTheBuyMarkWhenNoneIsOwned) {
    ContentScene c;
    auto* item = c.Make<CanBuyDiamondBooster>("GUI/Boosters/CanBuyDiamondBooster");
    ASSERT_NE(item, nullptr);
    item->ParseBooster({BoosterType::MORE_TIME, 0});
    EXPECT_TRUE(item->tranAdd->ActiveSelf());
    item->ParseBoostValue(2);
    EXPECT_FALSE(item->tranAdd->ActiveSelf());
    EXPECT_TRUE(item->tranValue->ActiveSelf());
    EXPECT_EQ(item->txtValue->text, "2");
    // The price shown is the fixed cost in diamonds and does not follow the owned count.
    EXPECT_EQ(item->txtDiamond->text, std::to_string(GameDefine::DIAMOND_SECOND_CHANCE));
    item->ParseBoostValue(0);
    EXPECT_TRUE(item->tranAdd->ActiveSelf());
    EXPECT_FALSE(item->tranValue->ActiveSelf());
}

TEST(BoosterSwitch, ALockedSwitchShowsItsUnlockLevel) {
    ContentScene c;
    // The message is compared word for word further down, so the language is fixed before the item
    // is made.
    LanguageManager::Instance()->SetLanguage(LanguageType::en);
    auto* item = c.Make<OneLockBoosterItem>("GUI/Boosters/OneLockBoosterItem");
    ASSERT_NE(item, nullptr);
    item->ParseBooster({BoosterType::MORE_CUSTOMERS, 0});  // no wallet: never unlocked
    EXPECT_FALSE(item->IsUnlocked());
    EXPECT_TRUE(item->tranLock->ActiveSelf());
    EXPECT_FALSE(item->tranOn->ActiveSelf());
    // Clicking a locked switch turns nothing on; it raises a message that names the level to win.
    item->OnClick();
    EXPECT_EQ(item->UsedBooster(), BoosterType::NONE);
    // Checked with ASSERT because the following lines read from the message box.
    ASSERT_TRUE(MessageBox::HasInstance());
    EXPECT_EQ(MessageBox::Instance()->title, "");
    // It opens when that level is won, so it never names the level being played as the way in.
    EXPECT_EQ(MessageBox::Instance()->content, "Win level 7-1 to unlock");
}

// OnClick toggles UsedBooster between NONE and the item's type, but only with an owned count above
// 0. While the switch is on, the tick takes the place of the count.
TEST(BoosterSwitch, SwitchesOnlyWhileSomeAreOwned) {
    ContentScene c;
    auto* item = c.Make<OneLockBoosterItem>("GUI/Boosters/OneLockBoosterItem");
    ASSERT_NE(item, nullptr);
    item->ParseBooster({BoosterType::INSTANT_COOK, 0});
    // As the wallet would fill it: unlocked, with an owned count.
    item->boost = BoosterCommodity(BoosterType::INSTANT_COOK, 0);
    // This test fills no wallet that could unlock the item, so the lock is opened by hand; a click
    // that does nothing below is then due to the count of 0.
    item->Unlocked(true);
    item->ParseBoostValue(0);
    item->OnClick();
    EXPECT_EQ(item->UsedBooster(), BoosterType::NONE) << "none owned";
    item->ParseBoostValue(2);
    item->OnClick();
    EXPECT_EQ(item->UsedBooster(), BoosterType::INSTANT_COOK);
    EXPECT_TRUE(item->tranTick->ActiveSelf());
    EXPECT_FALSE(item->tranValue->ActiveSelf());
    item->OnClick();
    EXPECT_EQ(item->UsedBooster(), BoosterType::NONE);
    // The switch was turned off just before, so ParseUsed itself must turn it on, and the click
    // after it must leave it on.
    item->ParseUsed(true, true);  // already in effect in the pause dialog
    item->OnClick();
    EXPECT_EQ(item->UsedBooster(), BoosterType::INSTANT_COOK) << "switching is disabled";
}

// The last argument of ParseBooster decides both picture and number format: true keeps the picture
// already set and writes 1500 plain, false loads another picture and groups the number as 1.500.
TEST(DailyBooster, AShopPictureKeepsTheAssetsPicture) {
    ContentScene c;
    auto* item = c.Make<DailyBooster>("GUI/Boosters/DailyBooster");
    ASSERT_NE(item, nullptr);
    item->imgBooster->picture = "Art/Shop/chest";
    item->ParseBooster({BoosterType::COIN, 1500}, true);
    EXPECT_EQ(item->imgBooster->picture, "Art/Shop/chest");
    EXPECT_EQ(item->txtValue->text, "1500");
    // The same item is parsed again, which shows that an earlier true does not stick.
    item->ParseBooster({BoosterType::COIN, 1500}, false);
    EXPECT_NE(item->imgBooster->picture, "Art/Shop/chest");
    EXPECT_EQ(item->txtValue->text, "1.500");
}

TEST(TopBarCounter, CollectFliesEachIconAndCallsBackWhenAllLanded) {
    ContentScene c;
    auto* counter = c.Make<UserBoosterTopUI>("GUI/Boosters/UserBoosterTopUI");
    ASSERT_NE(counter, nullptr);
    counter->ParseValue(1234567);
    EXPECT_EQ(counter->txtDiamond->text, "1.234.567");
    Node* start = c.engine.SceneRoot().CreateChild("Start");
    start->localPosition = {300.f, 900.f};
    int done = 0;
    counter->ShowAnimationCollect(start, 3, [&] { ++done; });
    // After 0.3 s all three icons have been counted, yet the callback must still wait for the
    // landings.
    c.engine.StepFrames(3, 0.1f);
    EXPECT_EQ(counter->numCoin, 3);
    EXPECT_EQ(done, 0);
    // At 1.5 s in total every icon is down. The count is 1 and not 3, because the callback belongs
    // to the whole collect and not to each icon.
    c.engine.StepFrames(12, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(counter->Flying(), 0);
    // Without a start point the completion runs at once.
    counter->ShowAnimationCollect(nullptr, 3, [&] { ++done; });
    // No frame is stepped after the call, so the callback must have run inside
    // ShowAnimationCollect.
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace pantrova::station_test
