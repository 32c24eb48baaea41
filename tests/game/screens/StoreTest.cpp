/*
 * These tests drive the store from both ends: some call the purchase function directly with items
 * built in the test, others open the store dialog and tap its buttons. Test bodies build their own
 * DialogWorld, in the tables one per case, so balances and running timers do not carry over. The
 * usual path is to reach home, set exact balances, act, step some frames for dialogs and tabs to
 * settle, then compare balances, dialog state or the saved text.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/StoreConfigs.h"
#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/SaveCodec.h"
#include "data/UserEnergyFreeTime.h"
#include "flow/GameManager.h"
#include "flow/Notification.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/common/TabBase.h"
#include "screens/rewards/ClaimRewardDialog.h"
#include "screens/store/InfoBoosterDialog.h"
#include "screens/store/OneBubbleItem.h"
#include "screens/store/StoreBoosterItem.h"
#include "screens/store/StoreDialog.h"
#include "screens/store/StoreShop.h"
#include "screens/store/WantMoreDiamondDialog.h"
#include "support/DialogWorld.h"

using namespace pantrova;
using test::DialogWorld;

namespace {

// Reads the message without checking that the toast is still visible, and gives an empty string
// when there is no notification or it has no text widget.
std::string Toast() {
    auto* toast = Notification::Instance();
    return toast && toast->txtMessage ? toast->txtMessage->text : "";
}

// Builds an item in code, so the purchase tests do not depend on the prices in the configs. Fields
// other than these three keep their defaults.
ShopItemConfig Item(std::vector<BoosterCommodity> boosters, BoosterCommodity price) {
    ShopItemConfig item;
    item.name = "Test";
    item.boosters = std::move(boosters);
    item.price = price;
    return item;
}

// Looks the item up by config id. The search takes in inactive nodes, so an item on the page not
// shown is found too; an unknown id gives null, which callers must check.
StoreBoosterItem* StoreItem(StoreDialog* store, int id) {
    std::vector<StoreBoosterItem*> items;
    store->node().GetComponentsInChildren<StoreBoosterItem>(items, true);
    for (StoreBoosterItem* item : items)
        if (item->id == id) return item;
    return nullptr;
}

}  // namespace

// Calls BuyItem directly, with no dialog open. A refused purchase must leave all three balances as
// they were, and a successful one must credit both commodities of the item.
TEST(Store, APurchaseSpendsThePriceOnceAndCreditsEveryCommodityOrElseNothing) {
    struct Case {
        const char* name;
        int64_t diamonds;
        bool bought;
        int64_t diamondsAfter, instantAfter, doubleAfter;
    };
    // The price is 10, so the cases stand just below it, exactly on it and above it: 9 is refused
    // and kept, 10 leaves 0, and 25 leaves 25 - 10 = 15.
    for (const Case& c : {Case{"9 diamonds", 9, false, 9, 0, 0}, Case{"10 diamonds", 10, true, 0, 2, 1},
                          Case{"25 diamonds", 25, true, 15, 2, 1}}) {
        DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        w.SetBalance(BoosterType::DIAMOND, c.diamonds);
        ShopItemConfig item = Item({{BoosterType::INSTANT_COOK, 2}, {BoosterType::DOUBLE_PROFIT, 1}},
                                   {BoosterType::DIAMOND, 10});
        EXPECT_EQ(StoreShop::BuyItem(item), c.bought) << c.name;
        EXPECT_EQ(w.Balance(BoosterType::DIAMOND), c.diamondsAfter) << c.name;
        EXPECT_EQ(w.Balance(BoosterType::INSTANT_COOK), c.instantAfter) << c.name;
        EXPECT_EQ(w.Balance(BoosterType::DOUBLE_PROFIT), c.doubleAfter) << c.name;
        if (!c.bought) {
            EXPECT_EQ(Toast(), "You do not have enough diamonds.") << c.name;
        }
    }
}

// A FLASH commodity counts hours of free energy, not units. Two hours are 2 * 3600 = 7200 s, and
// with 1800 s still running the total is 9000 s.
TEST(Store, UnlimitedEnergyHoursStartAPeriodOrAddToTheOneRunningAndAreSavedAtOnce) {
    struct Case {
        const char* name;
        float running;  // seconds left of a period already running; 0 for none
        double expected;
    };
    for (const Case& c : {Case{"none running", 0.f, 7200.0}, Case{"half an hour left", 1800.f, 9000.0}}) {
        DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        auto* freeTime = UserEnergyFreeTime::Instance();
        if (c.running > 0) freeTime->SetFreeEnergy(c.running);
        // Kept to show that the purchase leaves the ordinary energy count alone and only moves the
        // timer.
        int64_t energy = w.Balance(BoosterType::FLASH);
        w.SetBalance(BoosterType::DIAMOND, 30);
        // Writes out what the setup changed, so that the check for pending changes further down
        // speaks only of the purchase.
        GameDataManager::Instance().FlushPending();
        ShopItemConfig item = Item({{BoosterType::FLASH, 2}}, {BoosterType::DIAMOND, 30});
        ASSERT_TRUE(StoreShop::BuyItem(item)) << c.name;
        // The period runs down with time, hence a tolerance of one second instead of an exact
        // match.
        EXPECT_NEAR(freeTime->timeFreeEnergy(), c.expected, 1.0) << c.name;
        EXPECT_EQ(w.Balance(BoosterType::FLASH), energy) << c.name;  // no units added
        // On disk by the end of the frame, not 60 s later.
        w.engine.StepFrames(1);
        EXPECT_FALSE(w.store.HasPendingChanges()) << c.name;
        GameDatas saved;
        JsonErrors errors;
        // Parses the flushed text itself, so the period is checked in what was written and not
        // only in memory.
        ASSERT_TRUE(SaveCodec::Parse(w.store.FlushedText(GameDefine::USER_DATA).value_or(""), saved, errors));
        EXPECT_NEAR(saved.userDatas.energyFreeTime.timeFull, c.expected, 1.0) << c.name;
    }
}

// With no data the store opens on the boosters, just as with StoreType::BOOSTER. Exactly one page
// is active at a time, which is why each check on one page has its opposite on the other.
TEST(Store, ItOpensOnThePageAskedForAndTheTabsSwitchPages) {
    struct Case {
        std::any data;
        bool diamonds;
    };
    for (const Case& c : {Case{{}, false}, Case{StoreType::BOOSTER, false}, Case{StoreType::DIAMOND, true}}) {
        DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        auto* store = w.Show<StoreDialog>(StoreDialog::kPath, c.data);
        ASSERT_NE(store, nullptr);
        Node* boosters = store->node().Find("Panel/Tabs/Boosters");
        Node* diamonds = store->node().Find("Panel/Tabs/Diamonds");
        ASSERT_TRUE(boosters && diamonds);
        EXPECT_EQ(diamonds->ActiveSelf(), c.diamonds);
        EXPECT_EQ(boosters->ActiveSelf(), !c.diamonds);
        // Tab index 0 is the boosters page and 1 the diamonds page.
        EXPECT_EQ(store->tabBase->tabCurrentIndex, c.diamonds ? 1 : 0);
        // A tap on the page shown changes nothing; a tap on the other one switches.
        const char* shown = c.diamonds ? "Panel/Tabs/Bar/TabDiamonds" : "Panel/Tabs/Bar/TabBoosters";
        const char* other = c.diamonds ? "Panel/Tabs/Bar/TabBoosters" : "Panel/Tabs/Bar/TabDiamonds";
        ASSERT_TRUE(w.Tap(store, shown));
        w.engine.StepFrames(2);
        EXPECT_EQ(diamonds->ActiveSelf(), c.diamonds);
        // The "On" child marks the selected tab, and it must follow the page in both directions.
        EXPECT_TRUE(store->node().Find(shown)->Find("On")->ActiveSelf());
        ASSERT_TRUE(w.Tap(store, other));
        w.engine.StepFrames(2);
        EXPECT_EQ(diamonds->ActiveSelf(), !c.diamonds);
        EXPECT_EQ(boosters->ActiveSelf(), c.diamonds);
        EXPECT_FALSE(store->node().Find(shown)->Find("On")->ActiveSelf());
        EXPECT_TRUE(store->node().Find(other)->Find("On")->ActiveSelf());
    }
}

// Uses the items of the real configs, so a change to the name, amount or price of item 10, or to
// items 1 and 8, has to be matched here.
TEST(Store, ItemsShowTheirContentAndBuyFromTheirButton) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto* store = w.Show<StoreDialog>(StoreDialog::kPath, StoreType::DIAMOND);
    ASSERT_NE(store, nullptr);
    StoreBoosterItem* diamonds = StoreItem(store, 10);
    ASSERT_TRUE(diamonds && diamonds->config);
    EXPECT_EQ(diamonds->txtName->text, "10 Diamonds");
    EXPECT_EQ(diamonds->txtValue->text, "x10");
    EXPECT_EQ(diamonds->txtDiamond->text, "600");
    EXPECT_FALSE(diamonds->btnInfo->ActiveSelf());  // a currency has nothing to explain
    // Exactly the price, so the purchase must bring the coins to 0 and the diamonds from 0 to 10.
    w.SetBalance(BoosterType::COIN, 600);
    w.SetBalance(BoosterType::DIAMOND, 0);
    ASSERT_TRUE(w.Tap(store, "Panel/Tabs/Diamonds/Items/Item10/Buy"));
    EXPECT_EQ(w.Balance(BoosterType::COIN), 0);
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), 10);

    ASSERT_TRUE(w.Tap(store, "Panel/Tabs/Bar/TabBoosters"));
    w.engine.StepFrames(2);
    StoreBoosterItem* energy = StoreItem(store, 8);
    ASSERT_TRUE(energy && energy->config);
    // Energy is sold by time, so its amount reads as hours where the diamonds read "x10".
    EXPECT_EQ(energy->txtValue->text, "2 h");
    StoreBoosterItem* cook = StoreItem(store, 1);
    ASSERT_TRUE(cook && cook->config);
    EXPECT_TRUE(cook->btnInfo->ActiveSelf());
    ASSERT_TRUE(w.Tap(store, "Panel/Tabs/Boosters/Items/Item1/Info"));
    w.engine.StepFrames(20);
    // The cast gives null when the top dialog is of another type, so the assertion below also
    // proves which dialog opened.
    auto* info = dynamic_cast<InfoBoosterDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txtName->text, "Instant Cook");
    EXPECT_FALSE(info->txtDesc->text.empty());
}

TEST(Store, ClosingTheStoreAlwaysOffersFreeDiamondsAndTheVideoPaysThem) {
    DialogWorld w("watched");
    ASSERT_TRUE(w.reachedHome);
    // The first round watches the video and the second only looks for the offer, which must come
    // back even after it has paid out.
    for (int round = 0; round < 2; ++round) {
        auto* store = w.Show<StoreDialog>(StoreDialog::kPath);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(w.Tap(store, "Panel/Close"));
        w.engine.StepFrames(30);
        auto* offer = dynamic_cast<WantMoreDiamondDialog*>(GameManager::Instance()->TopDialog());
        ASSERT_NE(offer, nullptr) << round;
        EXPECT_FALSE(GameManager::Instance()->IsDialog<StoreDialog>());
        if (round == 0) {
            int64_t before = w.Balance(BoosterType::DIAMOND);
            ASSERT_TRUE(w.Tap(offer, "Panel/Watch"));
            // Stops as soon as the balance is two higher. The outcome of the wait is not used, so
            // the comparison below is what fails if the reward never comes.
            w.engine.StepUntil([&] { return w.Balance(BoosterType::DIAMOND) == before + 2; }, 600);
            EXPECT_EQ(w.Balance(BoosterType::DIAMOND), before + 2);
            // Credited once, then shown landing in the claim dialog.
            w.engine.StepFrames(30);
            auto* claim = dynamic_cast<ClaimRewardDialog*>(GameManager::Instance()->TopDialog());
            ASSERT_NE(claim, nullptr);
            EXPECT_EQ(claim->reward.type, BoosterType::DIAMOND);
            EXPECT_EQ(claim->txtValue->text, "x 2");
            // Checked again with the claim dialog open, because showing the reward must not credit
            // it a second time.
            EXPECT_EQ(w.Balance(BoosterType::DIAMOND), before + 2);
        }
        // Either the claim dialog or the offer is still open here, and the next round has to start
        // without it.
        GameManager::Instance()->CloseAllDialog();
        w.engine.StepFrames(30);
    }
}

// The bubble is put together by hand from plain nodes, with no prefab.
TEST(Store, TheBubblePopsUpAndHides) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    Node* host = w.engine.WorldRoot().CreateChild("BubbleHost");
    Node* bubble = host->CreateChild("Bubble");
    Text* text = bubble->AddComponent<Text>();
    auto* item = host->AddComponent<OneBubbleItem>();
    item->tranBubble = bubble;
    item->txtContent = text;
    // Called only after both fields are set, and expected to leave the bubble hidden.
    item->OnEnable();
    EXPECT_FALSE(item->IsShown());
    item->ShowBubble("Hello");
    w.engine.StepFrames(20);
    EXPECT_TRUE(item->IsShown());
    // The pop animation has to end at full size within the 20 frames.
    EXPECT_FLOAT_EQ(bubble->localScale.x, 1.f);
    EXPECT_EQ(text->text, "Hello");
    item->OffBubble();
    // Hiding takes effect at once, with no frame stepped in between.
    EXPECT_FALSE(item->IsShown());
    item->OnClick();  // shows the text it already has
    w.engine.StepFrames(20);
    EXPECT_TRUE(item->IsShown());
    EXPECT_EQ(text->text, "Hello");
}
