/*
 * Drives the upgrade screens headless and compares what they show with the wallet, the upgrade
 * record in memory and the saved text. Most tests build a DialogWorld, set balances or records,
 * open the grid of restaurant 5, tap a card and follow the dialogs that this brings up. Setup
 * comes before the grid opens, and frames are stepped after a tap before the top dialog is read.
 * The column, recommendation and rounding tests need no world and call UpgradeRules or
 * UpgradeItemPrice on handmade values. One test hands the save left by a purchase to LevelRunner,
 * to show that cooking follows what the screen sold.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/MapConfigs.h"
#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/LevelDatas.h"
#include "data/SaveCodec.h"
#include "data/UpgradeDatas.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/Notification.h"
#include "game/LevelRunner.h"
#include "platform/Log.h"
#include "platform/widgets/GridLayout.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/dialogs/FailLevelDialog.h"
#include "screens/dialogs/PlayLevelDialog.h"
#include "screens/store/StoreDialog.h"
#include "screens/upgrade/LockUpgradeItemDialog.h"
#include "screens/upgrade/NotEnoughCoinsDialog.h"
#include "screens/upgrade/UpgradeDialog.h"
#include "screens/upgrade/UpgradeItem.h"
#include "screens/upgrade/UpgradeItemDialog.h"
#include "screens/upgrade/UpgradeItemPrice.h"
#include "screens/upgrade/UpgradeRules.h"
#include "support/DialogWorld.h"

using namespace pantrova;
using test::DialogWorld;

namespace {

constexpr int kGrill = 201;     // area line of the first restaurant, open from the start
constexpr int kLemonade = 204;  // area line that opens at level 6
constexpr int kPepper = 104;    // food line whose food first appears at level 4
constexpr int kSteak = 101;     // food line of the steak

// The shipped record of restaurant 5, changed for one test. The loader made it as a mutable
// object and keeps it for the run of the test world only.
UpgradeConfig& ShippedRecord(int line, int level) {
    auto map = MapConfigs::GetMapConfig(1, 5);
    // Levels count from 0, the state before a purchase, so the level 1 record holds the price of
    // the first upgrade.
    for (const UpgradeConfig& c : map->upgrades.upgrades)
        if (c.id == line && c.level == level) return const_cast<UpgradeConfig&>(c);
    // Throwing ends the test at once; otherwise it would go on with a record it never changed.
    throw std::runtime_error("no such upgrade record");
}

int SavedLevel(DialogWorld& w, int line) {
    // What a restart would read back, not the record in memory.
    GameDatas saved;
    JsonErrors errors;
    auto text = w.store.GetText(GameDefine::USER_DATA);
    // -100 means no save or one that does not parse, and -1 below means a readable save without
    // this line. Neither is a real level, so a check for 0 or 1 fails in both cases.
    if (text.empty() || !SaveCodec::Parse(text, saved, errors)) return -100;
    const UpgradeFoodData* entry = saved.upgradeDatas.GetFoodDataById(1, 5, line);
    return entry ? entry->level : -1;
}

// Reads the record in memory, to be set beside SavedLevel: a purchase that was made but not
// written shows up as a difference between the two.
int LiveLevel(int line) {
    const UpgradeFoodData* entry = UpgradeDatas::Instance()->GetFoodDataById(1, 5, line);
    return entry ? entry->level : -1;
}

UpgradeDialog* OpenGrid(DialogWorld& w, int map = 5) {
    // The pair is island first, then restaurant; the grid keeps them as islandid and mapid.
    return w.Show<UpgradeDialog>(UpgradeDialog::kPath, std::pair<int, int>(1, map));
}

std::string Toast() {
    auto* toast = Notification::Instance();
    // A missing notification reads as empty text, so a test expecting a message fails on the
    // comparison and does not crash.
    return toast && toast->txtMessage ? toast->txtMessage->text : "";
}

}  // namespace

// The upgrade costs 1000 and the player has 250 coins, so 750 are short; at 50 coins a diamond
// that is 15 diamonds. The purchase takes the 250 coins and the 15 diamonds together, or leaves
// both balances as they were.
TEST(UpgradeScreens, TheShortfallIsPaidInDiamondsAtTheRateOrNothingIsBought) {
    struct Case {
        const char* name;
        int64_t coins, diamonds;
        bool bought;
        int64_t coinsAfter, diamondsAfter;
    };
    // The cases stand around the limit of 15 diamonds: exactly enough, 5 to spare, and one too
    // few.
    for (const Case& c : {Case{"15 diamonds", 250, 15, true, 0, 0}, Case{"20 diamonds", 250, 20, true, 0, 5},
                          Case{"14 diamonds", 250, 14, false, 250, 14}}) {
        // A new world for each case, because the balances, the bought level and the changed record
        // would otherwise carry over to the next one.
        DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        // The price is set before the grid opens, because the card's text is checked right after
        // opening.
        ShippedRecord(kGrill, 1).cash = 1000;
        w.SetBalance(BoosterType::COIN, c.coins);
        w.SetBalance(BoosterType::DIAMOND, c.diamonds);
        UpgradeDialog* grid = OpenGrid(w);
        ASSERT_NE(grid, nullptr);
        UpgradeItem* card = grid->Item(kGrill);
        ASSERT_NE(card, nullptr);
        // The dot separates thousands: this is one thousand, not one.
        EXPECT_EQ(card->panelUnlock->txtCurrency->text, "1.000");
        w.engine.TapNode(card->GetNode());
        w.engine.StepFrames(20);
        // The cast gives null for a dialog of another type as well as for none, so the assertion
        // below also catches the wrong dialog on top.
        auto* detail = dynamic_cast<UpgradeItemDialog*>(GameManager::Instance()->TopDialog());
        ASSERT_NE(detail, nullptr) << c.name;
        EXPECT_TRUE(detail->tranPrice->ActiveSelf());
        EXPECT_EQ(detail->coinPrice->text, "1.000");
        // The coin part of the split is the whole balance, and the diamonds cover the rest.
        EXPECT_EQ(detail->coinBuy->text, "250");
        EXPECT_EQ(detail->diamondBuy->text, "15");
        // With coins short this button leads to NotEnoughCoinsDialog; the purchase waits for the
        // confirming tap there.
        ASSERT_TRUE(w.Tap(detail, "Panel/Upgrade"));
        w.engine.StepFrames(20);
        auto* ask = dynamic_cast<NotEnoughCoinsDialog*>(GameManager::Instance()->TopDialog());
        ASSERT_NE(ask, nullptr) << c.name;
        EXPECT_EQ(ask->coin->text, "250");
        EXPECT_EQ(ask->diamond->text, "15");
        ASSERT_TRUE(w.Tap(ask, "Panel/Upgrade"));
        // The result is left unchecked because it does not matter whether this tap still lands;
        // the balances and levels below decide.
        w.Tap(ask, "Panel/Upgrade");  // a second tap while it closes buys nothing more
        w.engine.StepFrames(20);
        EXPECT_EQ(w.Balance(BoosterType::COIN), c.coinsAfter) << c.name;
        EXPECT_EQ(w.Balance(BoosterType::DIAMOND), c.diamondsAfter) << c.name;
        EXPECT_EQ(LiveLevel(kGrill), c.bought ? 1 : 0) << c.name;
        // In the refused case the save must hold the line at level 0. A save without the line
        // would give -1 and fail.
        EXPECT_EQ(SavedLevel(w, kGrill), c.bought ? 1 : 0) << c.name;
        if (c.bought) {
            // The bought card shows its next price at once.
            EXPECT_EQ(card->panelUnlock->txtCurrency->text, "600") << c.name;
        } else {
            EXPECT_EQ(Toast(), "You do not have enough diamonds.") << c.name;
        }
    }
}

// A balance equal to the price counts as enough. The detail dialog then shows a single cost in
// place of the coin and diamond split, and its button buys without asking again.
TEST(UpgradeScreens, EnoughCoinsHideThePriceBlockAndBuyForCoinsAlone) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    w.SetBalance(BoosterType::COIN, 250);  // the grill's level 2 costs exactly 250
    // These diamonds are here to be found untouched after the purchase.
    w.SetBalance(BoosterType::DIAMOND, 9);
    UpgradeDialog* grid = OpenGrid(w);
    UpgradeItem* card = grid->Item(kGrill);
    ASSERT_NE(card, nullptr);
    w.engine.TapNode(card->GetNode());
    w.engine.StepFrames(20);
    auto* detail = dynamic_cast<UpgradeItemDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->tranPrice->ActiveSelf());
    EXPECT_EQ(detail->txtCost->text, "250");
    // The grill's second level opens its third station and cooks faster.
    UpgradeValueItem* areas = detail->Row(UpgradeValueType::NUMBER_AREA);
    // Rows are looked up by value type and may be present but hidden, which is why the checks
    // below test both the pointer and the active state.
    UpgradeValueItem* time = detail->Row(UpgradeValueType::PHASE_TIME);
    ASSERT_TRUE(areas && time);
    EXPECT_TRUE(areas->GetNode()->ActiveSelf());
    EXPECT_EQ(areas->txtLeft->text + ">" + areas->txtRight->text, "2>3");
    EXPECT_TRUE(time->GetNode()->ActiveSelf());
    // Here it is enough that the two times differ; the seconds themselves, 6.0 falling to 5.0, are
    // checked by the simulator test.
    EXPECT_NE(time->txtLeft->text, time->txtRight->text);
    // A dish price belongs to food lines, so the grill's row for it stays hidden. The steak test
    // checks the reverse.
    EXPECT_FALSE(detail->Row(UpgradeValueType::PRICE_COIN)->GetNode()->ActiveSelf());
    ASSERT_TRUE(w.Tap(detail, "Panel/Upgrade"));
    w.engine.StepFrames(20);
    EXPECT_EQ(w.Balance(BoosterType::COIN), 0);
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), 9);
    EXPECT_EQ(LiveLevel(kGrill), 1);
    EXPECT_FALSE(GameManager::Instance()->IsDialog<NotEnoughCoinsDialog>());
}

// What the screen bought is what the next level cooks with: the simulator plays the first
// level on the save the purchase left, and on a new player's.
TEST(UpgradeScreens, ABoughtGrillCooksFasterAndOpensItsThirdStationInTheNextLevel) {
    // Declared outside the block so that the text outlives the dialog world; nothing else passes
    // from the purchase to the simulator.
    std::string save;
    {
        DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        w.SetBalance(BoosterType::COIN, 250);
        UpgradeDialog* grid = OpenGrid(w);
        UpgradeItem* card = grid ? grid->Item(kGrill) : nullptr;
        ASSERT_NE(card, nullptr);
        w.engine.TapNode(card->GetNode());
        w.engine.StepFrames(20);
        ASSERT_TRUE(w.Tap(GameManager::Instance()->TopDialog(), "Panel/Upgrade"));
        w.engine.StepFrames(20);
        // Asserted before the save is copied, so a purchase that failed stops here and does not
        // turn up later as a wrong cooking time.
        ASSERT_EQ(SavedLevel(w, kGrill), 1);
        save = w.store.GetText(GameDefine::USER_DATA);
    }
    auto grills = [](const LevelResult& r) {
        std::vector<std::pair<int, double>> found;  // level, cooking seconds
        // Searching backwards from position 0 can match only at the start, so rfind is a prefix
        // test here: stations whose names begin with Grill are kept.
        for (const LevelResult::Cooker& c : r.cookers)
            if (c.station.rfind("Grill", 0) == 0) found.emplace_back(c.level, c.cookSeconds);
        return found;
    };
    LevelRunner runner(PANTROVA_SOURCE_CONTENT);
    RunOptions options;
    // No save record is set yet, so this run is the new player's. 5011 is the id the other tests
    // form as map * 1000 + 11 for restaurant 5.
    LevelResult fresh = runner.Play(5011, options);
    options.saveRecord = save;
    LevelResult upgraded = runner.Play(5011, options);
    ASSERT_TRUE(fresh.played && upgraded.played) << fresh.error << upgraded.error;
    using Grills = std::vector<std::pair<int, double>>;
    EXPECT_EQ(grills(fresh), (Grills{{0, 6.0}, {0, 6.0}}));
    // Three entries against two is the third station opening, the same 2>3 the detail dialog
    // showed. The level and the time change on the older stations too.
    EXPECT_EQ(grills(upgraded), (Grills{{1, 5.0}, {1, 5.0}, {1, 5.0}}));
    // The report written as JSON must carry the new time as well as the result object.
    EXPECT_NE(upgraded.ToJson().find("\"cookSeconds\":5.0"), std::string::npos) << upgraded.ToJson();

    // A save that does not read is named, not played as a new player's.
    options.saveRecord = "{\"userDatas\":1}";
    LevelResult refused = runner.Play(5011, options);
    EXPECT_FALSE(refused.played);
    EXPECT_NE(refused.error.find("save"), std::string::npos) << refused.error;
}

// A food line shows the opposite rows to the grill: the dish price is visible, here 5 coins now
// and 6 after the upgrade, and the cooking time is hidden.
TEST(UpgradeScreens, AFoodLineShowsItsDishPriceNowAndNext) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    UpgradeDialog* grid = OpenGrid(w);
    UpgradeItem* card = grid->Item(kSteak);
    ASSERT_NE(card, nullptr);
    w.engine.TapNode(card->GetNode());
    w.engine.StepFrames(20);
    auto* detail = dynamic_cast<UpgradeItemDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(detail, nullptr);
    UpgradeValueItem* price = detail->Row(UpgradeValueType::PRICE_COIN);
    ASSERT_TRUE(price && price->GetNode()->ActiveSelf());
    EXPECT_EQ(price->txtLeft->text + ">" + price->txtRight->text, "5>6");
    EXPECT_FALSE(detail->Row(UpgradeValueType::PHASE_TIME)->GetNode()->ActiveSelf());
}

// A record priced only in diamonds, with 0 coins, counts as having no price. The card stays
// without one and a tap ends in a message.
TEST(UpgradeScreens, ALevelWithoutACoinPriceShowsNoPriceAndCannotBeBought) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    ShippedRecord(kGrill, 1).cash = 0;
    ShippedRecord(kGrill, 1).diamond = 30;
    // Both balances lie far above the 30 diamonds in the record, so the refusal cannot come from a
    // lack of money.
    w.SetBalance(BoosterType::COIN, 5000);
    w.SetBalance(BoosterType::DIAMOND, 500);
    UpgradeDialog* grid = OpenGrid(w);
    UpgradeItem* card = grid->Item(kGrill);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->price.has_value());
    EXPECT_FALSE(card->panelUnlock->panelPrize->ActiveSelf());
    // Having no price must not be mistaken for being at the top level, so the max panel stays
    // hidden too.
    EXPECT_FALSE(card->panelUnlock->panelMaxLevel->ActiveSelf());
    w.engine.TapNode(card->GetNode());
    w.engine.StepFrames(20);
    EXPECT_FALSE(GameManager::Instance()->IsDialog<UpgradeItemDialog>());
    EXPECT_EQ(Toast(), "This upgrade cannot be bought yet.");
    // Called directly as well, so that the refusal does not depend on how the tap was handled.
    EXPECT_FALSE(card->ClickUpgrade());
    EXPECT_EQ(w.Balance(BoosterType::COIN), 5000);
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), 500);
    EXPECT_EQ(LiveLevel(kGrill), 0);
}

TEST(UpgradeScreens, ATopLevelCardShowsMaxIgnoresTapsAndIsNeverRecommended) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto* progress = UpgradeDatas::Instance();
    // Raised through the progress record before the grid opens, so that the card is built with the
    // top level already reached.
    for (int i = 0; i < 3; ++i) progress->UpgradeFoodData(1, 5, kGrill);  // to level 3 of 0-3
    UpgradeDialog* grid = OpenGrid(w);
    UpgradeItem* card = grid->Item(kGrill);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isMax);
    EXPECT_TRUE(card->panelUnlock->panelMaxLevel->ActiveSelf());
    EXPECT_FALSE(card->panelUnlock->panelPrize->ActiveSelf());
    EXPECT_NE(grid->RecommendedId(), kGrill);
    // -1 stands for no recommendation. Ruling it out shows that another line was chosen, so the
    // check above does not pass merely because there was no choice.
    EXPECT_NE(grid->RecommendedId(), -1);
    // Counting the open dialogs, and not looking for one type, catches a tap that opens anything
    // at all.
    size_t open = GameManager::Instance()->OpenDialogCount();
    w.engine.TapNode(card->GetNode());
    w.engine.StepFrames(20);
    EXPECT_EQ(GameManager::Instance()->OpenDialogCount(), open);
}

TEST(UpgradeScreens, ALockedCardNamesTheLevelThatOpensItsLine) {
    struct Case {
        int line;
        const char* text;
    };
    // One food line and one area line, so both kinds are covered; the level in the text is the one
    // named beside each constant.
    for (const Case& c : {Case{kPepper, "Unlocks at level 4-1"}, Case{kLemonade, "Unlocks at level 6-1"}}) {
        DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        UpgradeDialog* grid = OpenGrid(w);
        UpgradeItem* card = grid->Item(c.line);
        ASSERT_NE(card, nullptr) << c.line;
        // A locked line still has its card, but the card holds no progress data.
        EXPECT_FALSE(card->data.has_value());
        EXPECT_TRUE(card->panelLock->GetNode()->ActiveSelf());
        w.engine.TapNode(card->GetNode());
        w.engine.StepFrames(20);
        auto* notice = dynamic_cast<LockUpgradeItemDialog*>(GameManager::Instance()->TopDialog());
        ASSERT_NE(notice, nullptr) << c.line;
        EXPECT_EQ(notice->txtContent->text, c.text);
    }
}

TEST(UpgradeScreens, TheGridHasOneCardPerLineAndWithoutARestaurantNone) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    UpgradeDialog* grid = OpenGrid(w);
    // Groups the records by line id. The levels of a line share that id, so the grid is expected
    // to have a card per line and not per record.
    auto lines = MapConfigs::GetMapConfig(1, 5)->upgrades.GetUpgradeConfigById();
    EXPECT_EQ(grid->dicItems.size(), lines.lines.size());
    EXPECT_FALSE(grid->emptyNotice->ActiveSelf());
    GameManager::Instance()->CloseAllDialog();
    w.engine.StepFrames(20);
    // Opened without a restaurant, the grid has no cards, shows its notice and falls back to 3
    // columns. The pointer is taken anew because the first dialog was closed.
    grid = w.Show<UpgradeDialog>(UpgradeDialog::kPath);
    EXPECT_TRUE(grid->dicItems.empty());
    EXPECT_EQ(grid->gridLayout->columns, 3);
    EXPECT_TRUE(grid->emptyNotice->ActiveSelf());
}

TEST(UpgradeScreens, GridColumnsFollowTheNumberOfLines) {
    struct Case {
        int lines, columns;
        float spacing;
    };
    // The cases sit on both sides of each change: 9 lines still fit 3 columns and 10 need 4, 12
    // still fit 4 and 13 need 5. Spacing shrinks as columns are added.
    for (const Case& c :
         {Case{0, 3, 55}, Case{9, 3, 55}, Case{10, 4, 35}, Case{12, 4, 35}, Case{13, 5, 10}}) {
        UpgradeConfigs configs;
        // Two records are added per line, so 9 lines make 18 records; a shape based on the record
        // count would no longer give 3 columns for them.
        for (int i = 0; i < c.lines; ++i) {
            UpgradeConfig record;
            record.id = 100 + i;
            configs.upgrades.push_back(record);
            record.level = 1;  // a line's second level is the same line
            configs.upgrades.push_back(record);
        }
        UpgradeData progress;
        UpgradeRules::GridShape shape = UpgradeRules::GridFor(&progress, configs.GetUpgradeConfigById());
        EXPECT_EQ(shape.columns, c.columns) << c.lines;
        EXPECT_EQ(shape.spacingX, c.spacing) << c.lines;
        EXPECT_EQ(shape.spacingY, 73.f);
    }
    // 13 lines gave 5 columns above, so getting 3 here shows that missing progress alone brings
    // the fallback.
    UpgradeConfigs many;
    for (int i = 0; i < 13; ++i) {
        many.upgrades.emplace_back();
        many.upgrades.back().id = i;
    }
    EXPECT_EQ(UpgradeRules::GridFor(nullptr, many.GetUpgradeConfigById()).columns, 3);
}

TEST(UpgradeScreens, TheRecommendationTakesTheLowestRankThenTheHighestPriorityThenLineOrder) {
    // Line id, level, recommendLevel, recommendPriority.
    auto record = [](int id, int level, int rank, int priority) {
        UpgradeConfig c;
        c.id = id;
        c.level = level;
        c.recommendLevel = rank;
        c.recommendPriority = priority;
        return c;
    };
    UpgradeConfigs configs;
    configs.upgrades = {record(1, 0, 1, 1), record(1, 1, 2, 1), record(2, 0, 1, 3), record(2, 1, 2, 3),
                        record(3, 0, 1, 3), record(3, 1, 2, 3), record(4, 0, 0, 9)};
    auto lines = configs.GetUpgradeConfigById();
    UpgradeData progress;
    progress.foods = {{1, 0, {}}, {2, 0, {}}, {3, 0, {}}, {4, 0, {}}};
    // Line 4 ranks lowest but has no level above its own; 2 and 3 tie, 2 comes first.
    EXPECT_EQ(UpgradeRules::GetIdRecommend(lines, &progress), 2);
    progress.foods[1].level = 1;  // line 2 at its top
    EXPECT_EQ(UpgradeRules::GetIdRecommend(lines, &progress), 3);
    progress.foods = {{4, 0, {}}};
    EXPECT_EQ(UpgradeRules::GetIdRecommend(lines, &progress), -1);
    EXPECT_EQ(UpgradeRules::GetIdRecommend(lines, nullptr), -1);
}

TEST(UpgradeScreens, TheDiamondsForAShortfallRoundUp) {
    struct Case {
        int64_t cash, balance, rate, diamonds;
    };
    // With 260 coins 740 are short, which is 14.8 diamonds and rounds up to 15; 1001 short is
    // 20.02 and becomes 21. A balance above the price gives 0, not a negative amount.
    for (const Case& c : {Case{1000, 250, 50, 15}, Case{1000, 260, 50, 15}, Case{1000, 1000, 50, 0},
                          Case{1000, 2000, 50, 0}, Case{1000, 0, 50, 20}, Case{1001, 0, 50, 21}}) {
        UpgradeItemPrice price(c.cash, c.balance, c.rate);
        EXPECT_EQ(price.coinPrice.value, c.cash);
        EXPECT_EQ(price.diamondBuy.value, c.diamonds) << c.cash << " " << c.balance;
    }
}

// The home menu's Upgrade opens the lines of the restaurant the player is at, and its Shop the
// store.
TEST(UpgradeScreens, TheHomeMenuOpensTheGridOfThePlayersRestaurantAndTheStore) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto tapMenu = [&](const char* entry) {
        Node* button = w.engine.FindNode(std::string("Scene/HomeScene/HomeMenu/") + entry);
        // A missing or hidden entry returns false, so the assertion at the call fails before the
        // dialog is looked at.
        if (!button || !button->ActiveInHierarchy()) return false;
        w.engine.TapNode(button);
        w.engine.StepFrames(30);
        return true;
    };
    // Both restaurants are visited in one world, so the second pass shows that the grid follows
    // the current level and does not keep the first restaurant.
    for (int map : {5, 1}) {
        // The fourth argument is the running number, which goes on across restaurants: level 1 of
        // restaurant 5 is number 1, and level 1 of restaurant 1 is number 21.
        LevelDatas::Instance()->current = ScheduleLevel(1, map, 1, map == 5 ? 1 : 21, 1);
        UpgradeDatas::Instance()->CreateUpgradeData(1, map, map * 1000 + 11);
        ASSERT_TRUE(tapMenu("Right/Upgrade"));
        auto* grid = dynamic_cast<UpgradeDialog*>(GameManager::Instance()->TopDialog());
        ASSERT_NE(grid, nullptr) << map;
        EXPECT_EQ(grid->mapid, map);
        EXPECT_FALSE(grid->dicItems.empty()) << map;
        GameManager::Instance()->CloseAllDialog();
        w.engine.StepFrames(30);
    }
    ASSERT_TRUE(tapMenu("Right/Shop"));
    EXPECT_NE(dynamic_cast<StoreDialog*>(GameManager::Instance()->TopDialog()), nullptr);
}

TEST(UpgradeScreens, TheLevelDialogsOpenTheGridOfTheLevelsRestaurant) {
    struct Case {
        int map;
        int firstLine;
    };
    for (const Case& c : {Case{5, 101}, Case{1, 101}}) {
        DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        auto* join = JoinGameHelper::Instance();
        // The level is set on the join helper, and LevelDatas' current is left as it was.
        join->currentLevel = std::make_unique<LevelCurrentData>();
        join->currentLevel->current = ScheduleLevel(1, c.map, 1, c.map == 5 ? 1 : 21, 1);
        // The kitchen opens the level's lines when it starts it.
        UpgradeDatas::Instance()->CreateUpgradeData(1, c.map, c.map * 1000 + 11);
        auto* loss = w.Show<FailLevelDialog>(DialogCommon::kFailLevelPath);
        ASSERT_NE(loss, nullptr);
        // Cleared just before the click, so a load error found below belongs to opening this grid.
        Log::ClearRecent();
        loss->OnClickUpgrade();
        w.engine.StepFrames(20);
        auto* grid = dynamic_cast<UpgradeDialog*>(GameManager::Instance()->TopDialog());
        ASSERT_NE(grid, nullptr) << c.map;
        EXPECT_FALSE(Log::Contains("CAN NOT LOAD"));
        EXPECT_EQ(grid->mapid, c.map);
        EXPECT_EQ(grid->dicItems.size(),
                  MapConfigs::GetMapConfig(1, c.map)->upgrades.GetUpgradeConfigById().lines.size());
        ASSERT_NE(grid->Item(c.firstLine), nullptr);
        // The card is there and its line is open too, unlike the locked cards, whose data is
        // empty.
        EXPECT_TRUE(grid->Item(c.firstLine)->data.has_value()) << c.map;
        // Closed before the second half, or the grid opened from the loss dialog could be taken
        // for the one opened from the play dialog.
        GameManager::Instance()->CloseAllDialog();
        w.engine.StepFrames(20);

        // This dialog is handed the level as its argument; its upgrade button must lead to the
        // same restaurant.
        auto* play = w.Show<PlayLevelDialog>(DialogCommon::kPlayLevelPath, join->currentLevel->current);
        ASSERT_NE(play, nullptr);
        play->OnClickUpdate();
        w.engine.StepFrames(20);
        grid = dynamic_cast<UpgradeDialog*>(GameManager::Instance()->TopDialog());
        ASSERT_NE(grid, nullptr) << c.map;
        EXPECT_EQ(grid->mapid, c.map);
    }
}
