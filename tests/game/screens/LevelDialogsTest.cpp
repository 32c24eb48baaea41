/*
 * Drives the dialogs around a level (play, pause, broken rule, win, loss, energy, upgrade) and
 * checks what they show, what they charge and where they lead. A test either shows a dialog
 * itself, with a hand-made level record and a KitchenDialogRequest whose callbacks count the
 * answers, or taps its way into a running kitchen and lets that open the dialog. State is shared
 * through singletons such as GameManager and JoinGameHelper and through the booster balances, so
 * balances are set before the tap that depends on them. Answers often count within the tap, while
 * hiding a dialog or changing scene needs stepped frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/GameAssetConfigs.h"
#include "config/MapConfigs.h"
#include "data/GameDefine.h"
#include "data/LevelDatas.h"
#include "data/UserDatas.h"
#include "data/UserEnergyFreeTime.h"
#include "data/UserProfile.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/boosters/IBooster.h"
#include "kitchen/boosters/OneLockBoosterItem.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/common/TabBase.h"
#include "screens/dialogs/CompleteLevelDialog.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/dialogs/FailLevelDialog.h"
#include "screens/dialogs/FailMissionDialog.h"
#include "screens/dialogs/LevelTargetItems.h"
#include "screens/dialogs/MoreCustomersOrTimeDialog.h"
#include "screens/dialogs/MoreEnergyDialog.h"
#include "screens/dialogs/PauseGameDialog.h"
#include "screens/dialogs/PlayLevelDialog.h"
#include "screens/store/InfoBoosterDialog.h"
#include "screens/store/StoreDialog.h"
#include "screens/store/WantMoreDiamondDialog.h"
#include "screens/upgrade/LockUpgradeItemDialog.h"
#include "screens/upgrade/NotEnoughCoinsDialog.h"
#include "screens/upgrade/UpgradeDialog.h"
#include "screens/upgrade/UpgradeItemDialog.h"
#include "services/ads/AdIds.h"
#include "support/DialogWorld.h"

using namespace pantrova;
using test::DialogWorld;

namespace {

// The 5 is the map and the last number the state. Played, this schedule leads to level 5011, and
// its dialogs are titled "Level 1-1".
const ScheduleLevel kFirstLevel(1, 5, 1, 1, 1);

// A level being played, as the level entry leaves it, with the given record values.
void EnterLevelRecord(int bonusDiamond, LevelFailType failType = LevelFailType::NONE) {
    // A new record replaces any earlier one, so a loop may call this again in the same world
    // without values left over from the previous round.
    auto* join = JoinGameHelper::Instance();
    join->currentLevel = std::make_unique<LevelCurrentData>();
    join->currentLevel->current = kFirstLevel;
    LevelConfig level;
    level.levelId = 5011;
    level.mapId = 5;
    level.bonusDiamond = bonusDiamond;
    level.levelFailType = failType;
    level.levelPassType = LevelPassType::COIN;
    // The loss dialog prints this target as "/100" next to the amount reached.
    level.levelPassValue = 100;
    join->currentLevel->level = level;
}

}  // namespace

TEST(LevelDialogs, EveryDialogPathOpensItsOwnClassOnTheCurrentScene) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto* gm = GameManager::Instance();
    struct Case {
        const char* path;
        // A lambda without captures converts to a plain function pointer, so one table can hold a
        // different dynamic_cast for every row. The customer and time paths share
        // MoreCustomersOrTimeDialog, which is why the class cannot serve as the key.
        bool (*isRight)(BaseDialog*);
    };
    const Case cases[] = {
        {DialogCommon::kPlayLevelPath,
         [](BaseDialog* d) { return dynamic_cast<PlayLevelDialog*>(d) != nullptr; }},
        {DialogCommon::kCompleteLevelPath,
         [](BaseDialog* d) { return dynamic_cast<CompleteLevelDialog*>(d) != nullptr; }},
        {DialogCommon::kFailLevelPath,
         [](BaseDialog* d) { return dynamic_cast<FailLevelDialog*>(d) != nullptr; }},
        {DialogCommon::kFailMissionPath,
         [](BaseDialog* d) { return dynamic_cast<FailMissionDialog*>(d) != nullptr; }},
        {DialogCommon::kMoreCustomerPath,
         [](BaseDialog* d) { return dynamic_cast<MoreCustomersOrTimeDialog*>(d) != nullptr; }},
        {DialogCommon::kMoreTimePath,
         [](BaseDialog* d) { return dynamic_cast<MoreCustomersOrTimeDialog*>(d) != nullptr; }},
        {DialogCommon::kPauseGamePath,
         [](BaseDialog* d) { return dynamic_cast<PauseGameDialog*>(d) != nullptr; }},
        {DialogCommon::kExitLevelPath,
         [](BaseDialog* d) { return dynamic_cast<ExitLevelDialog*>(d) != nullptr; }},
        {DialogCommon::kMoreEnergyPath,
         [](BaseDialog* d) { return dynamic_cast<MoreEnergyDialog*>(d) != nullptr; }},
        {DialogCommon::kUpgradePath,
         [](BaseDialog* d) { return dynamic_cast<UpgradeDialog*>(d) != nullptr; }},
        {UpgradeItemDialog::kPath,
         [](BaseDialog* d) { return dynamic_cast<UpgradeItemDialog*>(d) != nullptr; }},
        {UpgradeItemDialog::kNotEnoughCoinsPath,
         [](BaseDialog* d) { return dynamic_cast<NotEnoughCoinsDialog*>(d) != nullptr; }},
        {LockUpgradeItemDialog::kPath,
         [](BaseDialog* d) { return dynamic_cast<LockUpgradeItemDialog*>(d) != nullptr; }},
        {DialogCommon::kStorePath, [](BaseDialog* d) { return dynamic_cast<StoreDialog*>(d) != nullptr; }},
        {InfoBoosterDialog::kPath,
         [](BaseDialog* d) { return dynamic_cast<InfoBoosterDialog*>(d) != nullptr; }},
        {WantMoreDiamondDialog::kPath,
         [](BaseDialog* d) { return dynamic_cast<WantMoreDiamondDialog*>(d) != nullptr; }},
    };
    // No request or level is passed here, so these dialogs must also open without data. The loop
    // does not close them either, so a later path opens while earlier ones were never told to go.
    for (const Case& c : cases) {
        // Cleared for every row, so that a load failure logged for one path is not blamed on the
        // next.
        Log::ClearRecent();
        BaseDialog* d = gm->ShowDialog(c.path);
        ASSERT_NE(d, nullptr) << c.path;
        EXPECT_TRUE(c.isRight(d)) << c.path;
        EXPECT_FALSE(Log::Contains("CAN NOT LOAD")) << c.path;
    }
}

TEST(LevelDialogs, PlayWithNoEnergyOpensTheEnergyDialogAndSpendsNoBooster) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    // FLASH is the balance that pays for playing. At zero the Play button has to lead to the
    // energy dialog instead of the level.
    w.SetBalance(BoosterType::FLASH, 0);
    w.SetBalance(BoosterType::INSTANT_COOK, 2);
    auto* play = w.Show<PlayLevelDialog>(DialogCommon::kPlayLevelPath, kFirstLevel);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->IsFilled());
    // The booster is switched on before Play to show that choosing is not paying: the balance of 2
    // must still be 2 after the refusal.
    ASSERT_TRUE(w.Tap(play, "Panel/Boosters/InstantCook"));
    ASSERT_EQ(play->boosters.front()->UsedBooster(), BoosterType::INSTANT_COOK);
    ASSERT_TRUE(w.Tap(play, "Panel/Play"));
    // Gives the play dialog time to hide and the energy dialog time to open, since both are
    // checked next.
    w.engine.StepFrames(30);
    EXPECT_TRUE(GameManager::Instance()->IsDialog<MoreEnergyDialog>());
    EXPECT_FALSE(GameManager::Instance()->IsDialog<PlayLevelDialog>());
    EXPECT_EQ(w.Balance(BoosterType::INSTANT_COOK), 2);
    EXPECT_FALSE(GameManager::Instance()->IsLoadingScene());
    EXPECT_EQ(w.engine.ActiveSceneName(), SceneName::HOME);
}

TEST(LevelDialogs, PlaySpendsEachSwitchedOnBoosterOnceAndEntersTheLevelWithThem) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    // Two different starting amounts: 2 goes down to 1 and 1 goes down to 0, so spending the last
    // unit is covered as well.
    w.SetBalance(BoosterType::INSTANT_COOK, 2);
    w.SetBalance(BoosterType::DOUBLE_PROFIT, 1);
    auto* play = w.Show<PlayLevelDialog>(DialogCommon::kPlayLevelPath, kFirstLevel);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(w.Tap(play, "Panel/Boosters/InstantCook"));
    ASSERT_TRUE(w.Tap(play, "Panel/Boosters/DoubleProfit"));
    ASSERT_TRUE(w.Tap(play, "Panel/Play"));
    // A second tap while the dialog closes takes nothing more.
    w.Tap(play, "Panel/Play");
    ASSERT_TRUE(w.ReachScene(SceneName::GAME));
    EXPECT_EQ(w.Balance(BoosterType::INSTANT_COOK), 1);
    EXPECT_EQ(w.Balance(BoosterType::DOUBLE_PROFIT), 0);
    EXPECT_EQ(w.Balance(BoosterType::FLASH), GameDefine::DEFAULT_MAX_LIVE);  // charged only on a loss
    auto* level = JoinGameHelper::Instance()->LevelData();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level->levelId, 5011);
    // Comparing the whole list checks the order and also that the second tap on Play did not add a
    // booster twice.
    EXPECT_EQ(level->boosters,
              (std::vector<BoosterType>{BoosterType::INSTANT_COOK, BoosterType::DOUBLE_PROFIT}));
}

TEST(LevelDialogs, PlayDialogTitleAndStageRowsFollowTheStateBeingPlayed) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto map = MapConfigs::GetMapConfig(1, 5);
    ASSERT_TRUE(map);
    // With state 2 being played, row 1 shows star and bar, row 2 shows the bar without a star, and
    // row 3 shows neither. The target picture follows another rule: it appears on rows not yet won
    // whose stage gives a fragment or diamonds, so row 3 may show it although its bar is hidden.
    for (int state : {1, 2, 3}) {
        ScheduleLevel schedule(1, 5, 1, 1, state);
        auto* play = w.Show<PlayLevelDialog>(DialogCommon::kPlayLevelPath, schedule);
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->txtLevel->text, "Level 1-" + std::to_string(state));
        ASSERT_EQ(play->states.size(), 3u);
        for (PlayLevelStateStar* row : play->states) {
            const LevelConfig* stage = map->levels.GetLevelConfig(5, 1, row->state);
            ASSERT_NE(stage, nullptr);
            bool won = row->state < state;
            EXPECT_EQ(row->panelStar->ActiveSelf(), won) << "state " << state << " row " << row->state;
            EXPECT_EQ(row->panelBar->ActiveSelf(), row->state <= state)
                << "state " << state << " row " << row->state;
            bool reward = !won && (stage->unlockFragment > 0 || stage->bonusDiamond > 0);
            EXPECT_EQ(row->imgTarget->node().ActiveSelf(), reward)
                << "state " << state << " row " << row->state;
            // A fragment takes precedence: a stage that gives both a fragment and diamonds must
            // show the key picture.
            if (reward && stage->unlockFragment > 0) {
                EXPECT_EQ(row->imgTarget->picture, GameAssetConfigs::BoosterPicture(BoosterType::KEY));
            }
        }
        // The next round shows the same path again, so this dialog is closed and given frames to
        // hide first.
        play->OnCloseDialog();
        w.engine.StepFrames(20);
    }
}

TEST(LevelDialogs, AnUnknownLevelLeavesThePlayDialogUnfilledAndOffersNoPlay) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    // Shown for a real level first, then from the cache for one that does not exist.
    auto* play = w.Show<PlayLevelDialog>(DialogCommon::kPlayLevelPath, kFirstLevel);
    ASSERT_NE(play, nullptr);
    play->OnCloseDialog();
    w.engine.StepFrames(20);
    // The configs have no level for 77. The dialog opens all the same, so a non-null result does
    // not mean it has content; IsFilled tells the two apart.
    play = w.Show<PlayLevelDialog>(DialogCommon::kPlayLevelPath, ScheduleLevel(1, 5, 77, 77, 1));
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->IsFilled());
    // The first showing wrote "Level 1-1" into this cached dialog, so the old title has to be
    // wiped and not merely left unset.
    EXPECT_EQ(play->txtLevel->text, "");
    for (PlayLevelStateStar* row : play->states) EXPECT_FALSE(row->imgTarget->node().ActiveSelf());
    // The tap must find nothing to press, which is stricter than a press that has no effect.
    EXPECT_FALSE(w.Tap(play, "Panel/Play"));
    w.engine.StepFrames(10);
    EXPECT_FALSE(GameManager::Instance()->IsLoadingScene());
}

TEST(LevelDialogs, FailRuleOfferSpendsTheBoosterElseDiamondsElseSendsToTheStore) {
    struct Case {
        const char* name;
        int64_t secondChance, diamonds;
        bool continues;
        int64_t secondChanceAfter, diamondsAfter;
    };
    // Going on costs one booster or 67 diamonds. Exactly 67 pays and leaves 0, while 66 pays
    // nothing and leads to the store. With one booster and 100 diamonds the booster goes and the
    // diamonds stay at 100.
    for (const Case& c :
         {Case{"booster", 1, 0, true, 0, 0}, Case{"diamonds", 0, 67, true, 0, 0},
          Case{"66 diamonds", 0, 66, false, 0, 66}, Case{"booster first", 1, 100, true, 0, 100}}) {
        // A new world for each case, so that balances, the level record and open dialogs do not
        // carry over to the next row.
        DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        EnterLevelRecord(0, LevelFailType::NO_BURN);
        w.SetBalance(BoosterType::SECOND_CHANCE, c.secondChance);
        w.SetBalance(BoosterType::DIAMOND, c.diamonds);
        int continued = 0, failed = 0;
        KitchenDialogRequest request;
        request.failType = LevelFailType::NO_BURN;
        request.onContinue = [&] { ++continued; };
        request.onGiveUp = [&] { ++failed; };
        auto* dialog = w.Show<FailMissionDialog>(DialogCommon::kFailMissionPath, request);
        ASSERT_NE(dialog, nullptr) << c.name;
        EXPECT_EQ(dialog->txtTitle->text, "You burnt the food!");
        Log::ClearRecent();
        ASSERT_TRUE(w.Tap(dialog, "Panel/Continue"));
        w.Tap(dialog, "Panel/Continue");  // a second tap is not a second answer
        w.engine.StepFrames(20);
        EXPECT_EQ(continued, c.continues ? 1 : 0) << c.name;
        // Being sent to the store is not an answer: neither callback runs, and the mission dialog
        // stays open so that the player can still decide afterwards.
        EXPECT_EQ(failed, 0) << c.name;
        EXPECT_EQ(w.Balance(BoosterType::SECOND_CHANCE), c.secondChanceAfter) << c.name;
        EXPECT_EQ(w.Balance(BoosterType::DIAMOND), c.diamondsAfter) << c.name;
        EXPECT_EQ(GameManager::Instance()->IsDialog<FailMissionDialog>(), !c.continues) << c.name;
        // Short of diamonds, the store opens on its diamond page.
        auto* store = dynamic_cast<StoreDialog*>(GameManager::Instance()->TopDialog());
        EXPECT_EQ(store != nullptr, !c.continues) << c.name;
        if (store) {
            EXPECT_EQ(store->tabBase->tabCurrentIndex, StoreTabIndex(StoreType::DIAMOND)) << c.name;
        }
    }
}

TEST(LevelDialogs, GivingUpASecondChanceRunsOnlyTheGiveUpAction) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    for (const char* path : {DialogCommon::kFailMissionPath, DialogCommon::kMoreCustomerPath}) {
        int continued = 0, failed = 0;
        KitchenDialogRequest request;
        request.onContinue = [&] { ++continued; };
        request.onGiveUp = [&] { ++failed; };
        // Asked for as BaseDialog because the two paths open different classes; the test needs
        // nothing beyond what they share.
        auto* dialog = w.Show<BaseDialog>(path, request);
        ASSERT_NE(dialog, nullptr) << path;
        ASSERT_TRUE(w.Tap(dialog, "Panel/Close")) << path;
        // The count must still be 1 after this, so a dialog that is already closing may not run
        // onGiveUp a second time.
        w.Tap(dialog, "Panel/Close");
        w.engine.StepFrames(20);
        EXPECT_EQ(continued, 0) << path;
        EXPECT_EQ(failed, 1) << path;
    }
}

TEST(LevelDialogs, MoreCustomersOrTimeFillsItsNumberAndSendsToTheStoreWhenNothingCanPay) {
    struct Case {
        const char* path;
        BoosterType booster;
        const char* text;
    };
    for (const Case& c :
         {Case{DialogCommon::kMoreCustomerPath, BoosterType::MORE_CUSTOMERS,
               "No customers left! Let 3 more in?"},
          Case{DialogCommon::kMoreTimePath, BoosterType::MORE_TIME, "Time's up! Add 30 more seconds?"}}) {
        DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        w.SetBalance(c.booster, 0);
        // With no booster and 66 diamonds neither way of paying is open, so Ok must change no
        // balance and call nothing.
        w.SetBalance(BoosterType::DIAMOND, 66);
        int continued = 0;
        KitchenDialogRequest request;
        request.onContinue = [&] { ++continued; };
        auto* dialog = w.Show<MoreCustomersOrTimeDialog>(c.path, request);
        ASSERT_NE(dialog, nullptr) << c.path;
        EXPECT_EQ(dialog->txtContent->text, c.text);
        ASSERT_TRUE(w.Tap(dialog, "Panel/Ok"));
        w.engine.StepFrames(20);
        EXPECT_EQ(continued, 0);
        EXPECT_EQ(w.Balance(BoosterType::DIAMOND), 66);
        // The dialog stays open along with the store. The second half of the test relies on that,
        // because it taps the same pointer again.
        EXPECT_TRUE(GameManager::Instance()->IsDialog<MoreCustomersOrTimeDialog>());
        auto* store = dynamic_cast<StoreDialog*>(GameManager::Instance()->TopDialog());
        ASSERT_NE(store, nullptr) << c.path;
        EXPECT_EQ(store->tabBase->tabCurrentIndex, StoreTabIndex(StoreType::DIAMOND));
        // With its booster it goes on and spends just that.
        w.SetBalance(c.booster, 1);
        ASSERT_TRUE(w.Tap(dialog, "Panel/Ok"));
        // Checked without stepping a frame: onContinue runs inside the tap. The count is 1 and not
        // 2 because the refused first tap did not call it.
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(w.Balance(c.booster), 0);
        EXPECT_EQ(w.Balance(BoosterType::DIAMOND), 66);
    }
}

TEST(LevelDialogs, WinShowsDiamondThenCoinAndTheWatchedDoublePaysTheListOnceMore) {
    struct Case {
        const char* outcome;
        int64_t diamondsAfter, coinsAfter;
    };
    // The win itself has already been paid, so the balances start at 5 and 250. A rewarded video
    // pays the same list again, giving 10 and 500. Closing it early pays nothing, and 5 and 250
    // remain.
    for (const Case& c :
         {Case{"watched", 10, 500}, Case{"interactive", 10, 500}, Case{"closedEarly", 5, 250}}) {
        // The outcome is handed to the world before anything opens, and decides how the rewarded
        // video ends in this round.
        DialogWorld w(c.outcome);
        ASSERT_TRUE(w.reachedHome);
        EnterLevelRecord(5);
        // As the kitchen paid them.
        w.SetBalance(BoosterType::DIAMOND, 5);
        w.SetBalance(BoosterType::COIN, 250);
        KitchenDialogRequest request;
        request.coin = 250;
        // Appears in the combo text as "+12" and nowhere else: the coin reward below stays 250 and
        // does not become 262.
        request.bonusCoin = 12;
        auto* dialog = GameManager::Instance()->OnShowDialog<CompleteLevelDialog>(
            DialogCommon::kCompleteLevelPath, request);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->rewards.size(), 2u);
        // The two rewards have different sources: the diamonds come from bonusDiamond in the level
        // record, the coins from the request. The diamonds must come first, because the rewards
        // are revealed in list order.
        EXPECT_EQ(dialog->rewards[0].type, BoosterType::DIAMOND);
        EXPECT_EQ(dialog->rewards[0].value, 5);
        EXPECT_EQ(dialog->rewards[1].type, BoosterType::COIN);
        EXPECT_EQ(dialog->rewards[1].value, 250);
        EXPECT_EQ(dialog->txtCombo->text, "+12");
        EXPECT_EQ(dialog->txtLevel->text, "Level 1-1");
        IBooster* diamond = dialog->dicRewards.at(BoosterType::DIAMOND);
        IBooster* coin = dialog->dicRewards.at(BoosterType::COIN);
        // After one frame the diamond alone is visible, and the coin follows within the next ten.
        // Checking the gap proves that the rewards appear in turn and not together.
        w.engine.StepFrames(1);
        EXPECT_TRUE(diamond->node().ActiveSelf());
        EXPECT_FALSE(coin->node().ActiveSelf());
        w.engine.StepFrames(10);
        EXPECT_TRUE(coin->node().ActiveSelf());
        EXPECT_EQ(coin->txtValue->text, "250");
        EXPECT_EQ(coin->imgBooster->picture, "Art/Emoji/1fa99");
        EXPECT_EQ(diamond->txtValue->text, "5");

        ASSERT_TRUE(w.Tap(dialog, "Panel/Buttons/Double"));
        w.Tap(dialog, "Panel/Buttons/Next");  // the answer is taken: no second way home
        // A watched double is seen arriving: coins fly into the rewards, which count up to
        // the doubled values, before the dialog moves on. Nothing waits for a closed video.
        bool flew = false, arrived = false, leftEarly = false;
        // Sounds up to here belong to the dialog's opening. Remembering how many there were lets
        // the checks below look at the doubling alone.
        size_t heard = w.audio.PlayedPaths().size();
        // The dialog may be destroyed while the frames below run, once the game goes home. The
        // reference then yields null, whereas the raw pointer would give no sign of it.
        ObjectRef<CompleteLevelDialog> live(dialog);
        bool watched = std::string(c.outcome) != "closedEarly";
        if (std::string(c.outcome) == "interactive") {
            // Rewarded while the video is still up: paid, but nothing flies behind it.
            for (int frame = 0; frame < 60 * 3 && w.Balance(BoosterType::COIN) != 500; ++frame)
                w.engine.StepFrames(1);
            // Sixty more frames with the video still up, so that the missing coin below is not
            // just the result of looking too soon.
            w.engine.StepFrames(60);
            EXPECT_TRUE(w.testAds.ads.IsShowing());
            EXPECT_EQ(w.Balance(BoosterType::COIN), 500);
            ASSERT_NE(live.Get(), nullptr);
            EXPECT_EQ(dialog->tranRewards->Find("FlyingCoin"), nullptr);
            // The balance already holds 500 while the label still says 250. Payment and display
            // are separate steps, and the display waits until the video is gone.
            EXPECT_EQ(coin->txtValue->text, "250");
            // Closing the video lets the coins fly, so from here on the interactive case has to
            // show the same signs as the watched one.
            w.testAds.ads.Close();
        }
        for (int frame = 0; frame < 60 * 3; ++frame) {
            w.engine.StepFrames(1);
            auto* shown = live.Get();
            // Also protects the reads further down: the coin and diamond pointers came from this
            // dialog and must not be touched once it is gone.
            if (!shown || !shown->IsShowingDouble()) continue;
            // A scene load that begins while the double is still being shown would cut the
            // count-up short, so it is recorded here and must not happen.
            if (GameManager::Instance()->IsLoadingScene()) leftEarly = true;
            if (shown->tranRewards && shown->tranRewards->Find("FlyingCoin")) flew = true;
            // Both labels have to stand at their doubled values in the same frame, so one reward
            // finishing on its own is not enough.
            if (coin->txtValue->text == "500" && diamond->txtValue->text == "10") arrived = true;
        }
        std::vector<std::string> played = w.audio.PlayedPaths();
        // Drops the sounds heard before the tap. The min keeps the erase within range should the
        // list now be shorter than the earlier count.
        played.erase(played.begin(), played.begin() + static_cast<long>(std::min(heard, played.size())));
        auto count = [&](const char* path) { return std::count(played.begin(), played.end(), path); };
        EXPECT_EQ(flew, watched) << c.outcome;
        EXPECT_EQ(arrived, watched) << c.outcome;
        EXPECT_FALSE(leftEarly);
        // The closed video must also stay silent, so the comparison is with watched and does not
        // simply ask for a sound.
        EXPECT_EQ(count(CompleteLevelDialog::kCoinSound) > 0, watched) << c.outcome;
        EXPECT_EQ(count(CompleteLevelDialog::kTickSound) > 0, watched) << c.outcome;
        EXPECT_EQ(w.Balance(BoosterType::DIAMOND), c.diamondsAfter) << c.outcome;
        EXPECT_EQ(w.Balance(BoosterType::COIN), c.coinsAfter) << c.outcome;
        // A video closed early leads home as well: the tap on Double was the player's answer,
        // whether or not it paid.
        EXPECT_TRUE(w.ReachScene(SceneName::HOME));
        EXPECT_EQ(w.Balance(BoosterType::FLASH), GameDefine::DEFAULT_MAX_LIVE);  // a win, not a loss
        // Asked again after arriving home, so that a second payout on the way there would show up.
        EXPECT_EQ(w.Balance(BoosterType::DIAMOND), c.diamondsAfter) << c.outcome;
    }
}

// A win shows the stars of the state just won, one after another, out of three slots.
TEST(LevelDialogs, WinRevealsTheStarsOfTheStateWonOneByOne) {
    for (int state : {1, 3}) {
        DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        EnterLevelRecord(0);
        // EnterLevelRecord leaves the state at 1, so it is overwritten here to make the second
        // round a win of state 3.
        JoinGameHelper::Instance()->currentLevel->current.state = state;
        auto* dialog = GameManager::Instance()->OnShowDialog<CompleteLevelDialog>(
            DialogCommon::kCompleteLevelPath, KitchenDialogRequest{});
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->tranStars, nullptr);
        // There are three slots whatever the state; the state decides how many of them light up.
        ASSERT_EQ(dialog->tranStars->Children().size(), 3u);
        EXPECT_EQ(dialog->StarsShown(), state);
        // Counts the slots whose "On" node is active, so it reports what the player sees, while
        // StarsShown gives the dialog's own number.
        auto lit = [&] {
            int n = 0;
            for (const auto& slot : dialog->tranStars->Children())
                if (slot->Find("On")->ActiveSelf()) ++n;
            return n;
        };
        EXPECT_EQ(lit(), 0) << "none before the dialog has popped in";
        // A value is added whenever the count changes, which leaves a history without repeats. For
        // state 3 it must read 0, 1, 2, 3. Two stars lit in the same frame would leave out a
        // number, and a star going dark again would add one.
        std::vector<int> seen{0};
        for (int frame = 0; frame < 120; ++frame) {
            w.engine.StepFrames(1);
            if (lit() != seen.back()) seen.push_back(lit());
        }
        std::vector<int> oneByOne{0};
        for (int i = 1; i <= state; ++i) oneByOne.push_back(i);
        EXPECT_EQ(seen, oneByOne) << "state " << state;
    }
}

TEST(LevelDialogs, LossLeavesOnceWhenHiddenAndRetryPaysTheLossOnlyOnce) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    EnterLevelRecord(0, LevelFailType::NO_TRASH);
    int leaves = 0;
    KitchenDialogRequest request;
    // Forty coins against the record's target of 100, hence the texts "40" and "/100" below.
    request.coin = 40;
    request.passCurrent = 40;
    request.onGiveUp = [&] { ++leaves; };
    auto* dialog = w.Show<FailLevelDialog>(DialogCommon::kFailLevelPath, request);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtCoin->text, "40");
    EXPECT_EQ(dialog->passItem->txtValuePass->text, "/100");
    EXPECT_TRUE(dialog->failItem->tranX->ActiveSelf());
    EXPECT_FALSE(dialog->failItem->tranTick->ActiveSelf());

    // Retry pays the loss at once and offers the same level again.
    ASSERT_TRUE(w.Tap(dialog, "Panel/Retry"));
    w.engine.StepFrames(20);
    EXPECT_EQ(w.Balance(BoosterType::FLASH), GameDefine::DEFAULT_MAX_LIVE - 1);
    EXPECT_TRUE(GameManager::Instance()->IsDialog<PlayLevelDialog>());
    // Going home from the loss afterwards charges nothing more.
    ASSERT_TRUE(w.Tap(dialog, "Panel/Home"));
    w.engine.StepFrames(20);
    // Once Retry has settled the loss, Home does not run the give-up action, yet the game must
    // still get back to the home scene.
    EXPECT_EQ(leaves, 0);
    EXPECT_EQ(w.Balance(BoosterType::FLASH), GameDefine::DEFAULT_MAX_LIVE - 1);
    EXPECT_TRUE(w.ReachScene(SceneName::HOME));
}

TEST(LevelDialogs, TheLossShowsItsTargetsCentredWhetherOrNotTheLevelHasAFailRule) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    for (LevelFailType rule : {LevelFailType::NONE, LevelFailType::NO_TRASH}) {
        // Adds the rule's number to any failure in this round, since the checks below do not name
        // it themselves.
        SCOPED_TRACE(static_cast<int>(rule));
        EnterLevelRecord(0, rule);
        KitchenDialogRequest request;
        auto* dialog = w.Show<FailLevelDialog>(DialogCommon::kFailLevelPath, request);
        ASSERT_NE(dialog, nullptr);
        // Positions are read from the nodes afterwards, so a couple of frames pass first to let
        // the layout settle.
        w.engine.StepFrames(2);
        // The parent's position serves as the centre line. Without a rule the pass item stands on
        // it alone. With a rule the two items lie equally far from it, pass on the left: with the
        // centre at 100 and pass at 60, for instance, the fail item belongs at 140. One unit of
        // difference is allowed.
        float middle = dialog->passItem->node().Parent()->WorldPosition().x;
        float pass = dialog->passItem->node().WorldPosition().x;
        if (rule == LevelFailType::NONE) {
            EXPECT_FALSE(dialog->failItem->node().ActiveSelf());
            EXPECT_NEAR(pass, middle, 1.f);
        } else {
            EXPECT_NEAR(middle - pass, dialog->failItem->node().WorldPosition().x - middle, 1.f);
            EXPECT_LT(pass, middle);
        }
        dialog->OnCloseDialog();
        w.engine.StepFrames(20);
    }
}

TEST(LevelDialogs, HomeFromTheLossRunsTheLeaveActionOnceTheDialogHasHidden) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    EnterLevelRecord(0);
    int leaves = 0;
    KitchenDialogRequest request;
    request.onGiveUp = [&] { ++leaves; };
    auto* dialog = w.Show<FailLevelDialog>(DialogCommon::kFailLevelPath, request);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->failItem->node().ActiveSelf());  // no fail rule
    ASSERT_TRUE(w.Tap(dialog, "Panel/Home"));
    // No frame has run yet: the tap starts the hiding, and the leave action waits for it to
    // finish. Calling it earlier would fail here.
    EXPECT_EQ(leaves, 0);
    w.engine.StepFrames(20);
    EXPECT_EQ(leaves, 1);
}

TEST(LevelDialogs, MoreEnergyRefillAddsFiveForAHundredDiamondsAndTheVideoAddsOne) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    w.SetBalance(BoosterType::FLASH, 3);
    // One diamond short of the price, so the first tap on Refill is accepted as a tap but must
    // move neither balance.
    w.SetBalance(BoosterType::DIAMOND, 99);
    auto* dialog = w.Show<MoreEnergyDialog>(DialogCommon::kMoreEnergyPath);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtEnergy->text, "3/5");
    ASSERT_TRUE(w.Tap(dialog, "Panel/Refill"));
    EXPECT_EQ(w.Balance(BoosterType::FLASH), 3);
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), 99);
    ASSERT_TRUE(w.Tap(dialog, "Panel/Video"));
    // Enough frames for the video to run to its end and pay one unit, taking the balance from 3 to
    // 4.
    w.engine.StepFrames(60 * 3);
    EXPECT_EQ(w.Balance(BoosterType::FLASH), 4);
    EXPECT_EQ(dialog->txtEnergy->text, "4/5");
    w.SetBalance(BoosterType::DIAMOND, 100);
    ASSERT_TRUE(w.Tap(dialog, "Panel/Refill"));
    EXPECT_EQ(w.Balance(BoosterType::FLASH), 9);  // added, not filled to the cap
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), 0);
    w.engine.StepFrames(20);
    // A paid refill closes the dialog. The refused refill and the video left it open, which is why
    // the taps before this could go to the same pointer.
    EXPECT_FALSE(GameManager::Instance()->IsDialog<MoreEnergyDialog>());
}

TEST(LevelDialogs, PauseContinuesWithTheNewlySwitchedBoostersAndExitAsksFirst) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    EnterLevelRecord(0);
    w.SetBalance(BoosterType::SUPER_COOKER, 1);
    std::vector<std::vector<BoosterType>> continues;
    int leaves = 0;
    KitchenDialogRequest request;
    // Every call keeps its own list, so the size counts how often the level resumed and the
    // entries show with which boosters.
    request.onContinueWithBoosters = [&](const std::vector<BoosterType>& b) { continues.push_back(b); };
    request.onGiveUp = [&] { ++leaves; };
    auto* pause = w.Show<PauseGameDialog>(DialogCommon::kPauseGamePath, request);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->txtLevel->text, "Level 1-1");
    ASSERT_TRUE(w.Tap(pause, "Panel/Boosters/SuperCooker"));
    ASSERT_TRUE(w.Tap(pause, "Panel/Continue"));
    // Checked before any frame is stepped: the level gets its answer inside the tap and not after
    // the dialog has hidden.
    ASSERT_EQ(continues.size(), 1u);
    EXPECT_EQ(continues[0], std::vector<BoosterType>{BoosterType::SUPER_COOKER});
    w.engine.StepFrames(20);

    // Exit, then No: the level just resumes.
    pause = w.Show<PauseGameDialog>(DialogCommon::kPauseGamePath, request);
    // The callbacks stay untouched by Exit itself; it brings up a question, and the frames after
    // it let that dialog become the top one.
    ASSERT_TRUE(w.Tap(pause, "Panel/Exit"));
    w.engine.StepFrames(20);
    auto* exit = dynamic_cast<ExitLevelDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(w.Tap(exit, "Panel/No"));
    ASSERT_EQ(continues.size(), 2u);
    // The answer No resumes with an empty list. The booster taken in the first pause must not be
    // handed over again.
    EXPECT_TRUE(continues[1].empty());
    EXPECT_EQ(leaves, 0);
    w.engine.StepFrames(20);

    // Exit, then Yes: the leave action.
    pause = w.Show<PauseGameDialog>(DialogCommon::kPauseGamePath, request);
    ASSERT_TRUE(w.Tap(pause, "Panel/Exit"));
    w.engine.StepFrames(20);
    exit = dynamic_cast<ExitLevelDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(w.Tap(exit, "Panel/Yes"));
    EXPECT_EQ(leaves, 1);
    // Still two resumes: Yes runs the leave action and must not let the level continue as well.
    EXPECT_EQ(continues.size(), 2u);
}

TEST(LevelDialogs, TheHomeMapReachesTheKitchenByTapsOnNodePaths) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    // InjectTap takes the full path from the scene root, where w.Tap takes one below a dialog.
    // Renaming a node anywhere along the way breaks this test, which is its purpose.
    ASSERT_TRUE(w.engine.InjectTap("Scene/HomeScene/Map/Content/Island5/Panel/Levels/Level1"));
    w.engine.StepFrames(20);
    auto* play = dynamic_cast<PlayLevelDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(play, nullptr);
    // The next tap spells out this same path, so a mismatch is reported here first and not as a
    // failed tap.
    EXPECT_EQ(play->node().Path(), "Scene/HomeScene/Dialogs/PlayLevelDialog");
    EXPECT_EQ(play->level.levelLegion, 1);
    EXPECT_EQ(play->level.state, 1);
    ASSERT_TRUE(w.engine.InjectTap("Scene/HomeScene/Dialogs/PlayLevelDialog/Panel/Play"));
    ASSERT_TRUE(w.ReachScene(SceneName::GAME));
    EXPECT_EQ(JoinGameHelper::Instance()->LevelData()->level->levelId, 5011);
}

namespace {

// From the home list into level 5011 until its kitchen plays.
KitchenManager* EnterFirstLevelAndPlay(DialogWorld& w) {
    // Every step that fails returns null instead of asserting, because an ASSERT in a helper would
    // not stop the calling test. Callers have to check the pointer before using it.
    if (!w.engine.InjectTap("Scene/HomeScene/Map/Content/Island5/Panel/Levels/Level1")) return nullptr;
    w.engine.StepFrames(20);
    if (!w.engine.InjectTap("Scene/HomeScene/Dialogs/PlayLevelDialog/Panel/Play")) return nullptr;
    if (!w.ReachScene(SceneName::GAME)) return nullptr;
    // Reaching the scene is not enough, as the kitchen may not exist or play yet. The null test
    // comes first so that isPlaying is not called too soon. The result of the wait is not used
    // here, because the lines below ask again after the limit of 600 frames.
    w.engine.StepUntil([] { return KitchenManager::Current() && KitchenManager::Current()->isPlaying(); },
                       600);
    KitchenManager* kitchen = KitchenManager::Current();
    return kitchen && kitchen->isPlaying() ? kitchen : nullptr;
}

}  // namespace

TEST(LevelDialogs, TheKitchensLossOpensTheLossDialogAndHomeChargesOneEnergyOnce) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    KitchenManager* kitchen = EnterFirstLevelAndPlay(w);
    ASSERT_NE(kitchen, nullptr);
    // Ends the level directly, so the test does not depend on guests, orders or a clock running
    // out.
    kitchen->FailLevel();
    w.engine.StepFrames(20);
    auto* loss = dynamic_cast<FailLevelDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(loss, nullptr);
    // The dialog now hangs below GameScene: dialogs open under the scene that is current, so paths
    // starting at HomeScene do not work here.
    EXPECT_EQ(loss->node().Path(), "Scene/GameScene/Dialogs/FailLevelDialog");
    ASSERT_TRUE(w.engine.InjectTap("Scene/GameScene/Dialogs/FailLevelDialog/Panel/Home"));
    ASSERT_TRUE(w.ReachScene(SceneName::HOME));
    // One unit below the maximum: going home from the loss pays for it, and hiding the dialog and
    // leaving the kitchen must not charge it again.
    EXPECT_EQ(w.Balance(BoosterType::FLASH), GameDefine::DEFAULT_MAX_LIVE - 1);
}

// The upgrade grid plays its own music and, closed, gives back the music of the scene below.
TEST(LevelDialogs, TheUpgradeGridGivesBackTheMusicOfTheSceneBelowIt) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    // Walks the played paths from newest to oldest and returns the first that is music, skipping
    // taps and other effects. A find result of 0 means the path starts with that text. An empty
    // string comes back when no music has been played.
    auto lastMusic = [&] {
        std::vector<std::string> played = w.audio.PlayedPaths();
        for (auto it = played.rbegin(); it != played.rend(); ++it)
            if (it->find("Sounds/UI/Home/bg") == 0 || *it == UpgradeDialog::kMusic) return *it;
        return std::string();
    };
    GameManager::Instance()->ShowDialog(DialogCommon::kUpgradePath, std::pair<int, int>(1, 5));
    w.engine.StepFrames(20);
    EXPECT_EQ(lastMusic(), UpgradeDialog::kMusic);
    GameManager::Instance()->CloseDialog<UpgradeDialog>();
    w.engine.StepFrames(20);
    EXPECT_EQ(lastMusic(), UpgradeDialog::kHomeMusic);
    KitchenManager* kitchen = EnterFirstLevelAndPlay(w);
    ASSERT_NE(kitchen, nullptr);
    kitchen->FailLevel();
    w.engine.StepFrames(20);
    auto* loss = dynamic_cast<FailLevelDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(loss, nullptr);
    ASSERT_TRUE(w.Tap(loss, "Panel/Upgrade"));
    w.engine.StepFrames(20);
    EXPECT_EQ(lastMusic(), UpgradeDialog::kMusic);
    // The same dialog closed over the kitchen must bring back the kitchen's music, so the track
    // has to depend on the scene and cannot be fixed to the home one.
    GameManager::Instance()->CloseDialog<UpgradeDialog>();
    w.engine.StepFrames(20);
    EXPECT_EQ(lastMusic(), UpgradeDialog::kKitchenMusic);
}

// Energy refills by the clock in the kitchen as well, with no top bar shown: a unit due while
// the loss dialog waits is there for the retry, and the energy dialog sees it come in.
TEST(LevelDialogs, EnergyDueDuringALevelIsThereForItsRetry) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    KitchenManager* kitchen = EnterFirstLevelAndPlay(w);
    ASSERT_NE(kitchen, nullptr);
    // The balance is emptied before the timer starts, so the next unit falls due one full interval
    // later and the first retry finds nothing to pay with.
    w.SetBalance(BoosterType::FLASH, 0);
    UserEnergyFreeTime::Instance()->StartTimeAddEnergy();
    kitchen->FailLevel();
    w.engine.StepFrames(20);
    const std::string loss = "Scene/GameScene/Dialogs/FailLevelDialog/Panel/";
    ASSERT_TRUE(w.engine.InjectTap(loss + "Retry"));
    w.engine.StepFrames(20);
    auto* more = dynamic_cast<MoreEnergyDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(more, nullptr) << "no energy: the retry asks for some";
    EXPECT_EQ(more->txtEnergy->text, "0/5");

    // Time moves by hand and no real waiting is needed. The frames after it let the open dialog
    // notice the new unit, taking its text from "0/5" to "1/5".
    w.clock.Advance(GameDefine::DEFAULT_TIME_ADD_LIVE);
    w.engine.StepFrames(2);
    EXPECT_EQ(more->txtEnergy->text, "1/5");
    // Back closes the energy dialog, and the loss dialog below it can then take the second tap on
    // Retry.
    GameManager::Instance()->OnBackAction();
    w.engine.StepFrames(20);
    ASSERT_TRUE(w.engine.InjectTap(loss + "Retry"));
    w.engine.StepFrames(20);
    EXPECT_TRUE(GameManager::Instance()->IsDialog<PlayLevelDialog>());
    // One unit came in and the loss took one, so 0 is right. The play dialog opens nevertheless,
    // since energy is asked for again when Play is pressed.
    EXPECT_EQ(w.Balance(BoosterType::FLASH), 0) << "the unit that came in paid the loss";

    // The same when no dialog watched the clock.
    GameManager::Instance()->CloseAllDialog();
    w.engine.StepFrames(20);
    // Started anew after the dialogs are gone, so that exactly one interval lies between this
    // moment and the next check.
    UserEnergyFreeTime::Instance()->StartTimeAddEnergy();
    w.clock.Advance(GameDefine::DEFAULT_TIME_ADD_LIVE);
    // No frame runs between moving the clock and this question, so the due unit has to be credited
    // without help from any per-frame update. The balance then reads 1.
    EXPECT_TRUE(DialogCommon::HasEnergyToPlay());
    EXPECT_EQ(w.Balance(BoosterType::FLASH), 1);
}

TEST(LevelDialogs, TheKitchensPauseSpendsTheBoostersSwitchedOnAndResumes) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    KitchenManager* kitchen = EnterFirstLevelAndPlay(w);
    ASSERT_NE(kitchen, nullptr);
    w.SetBalance(BoosterType::DOUBLE_PROFIT, 2);
    kitchen->ClickPauseGame();
    w.engine.StepFrames(20);
    EXPECT_EQ(kitchen->State(), GameState::PAUSING);
    const std::string pause = "Scene/GameScene/Dialogs/PauseGameDialog/Panel/";
    ASSERT_TRUE(w.engine.InjectTap(pause + "Boosters/DoubleProfit"));
    ASSERT_TRUE(w.engine.InjectTap(pause + "Continue"));
    // The state changes within the tap, before the dialog has hidden. Here the kitchen's own
    // callback does the spending, so 2 becomes 1.
    EXPECT_EQ(kitchen->State(), GameState::PLAYING);
    EXPECT_TRUE(kitchen->IsHasBooster(BoosterType::DOUBLE_PROFIT));
    EXPECT_EQ(w.Balance(BoosterType::DOUBLE_PROFIT), 1);
    w.engine.StepFrames(20);

    // Shown again, the booster in effect is locked on and not taken twice.
    kitchen->ClickPauseGame();
    w.engine.StepFrames(20);
    auto* dialog = dynamic_cast<PauseGameDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(dialog, nullptr);
    // Double profit is the last item in the pause dialog. Adding another booster behind it would
    // make this check look at the wrong one.
    OneLockBoosterItem* item = dialog->boosterItems.back();
    EXPECT_TRUE(item->noClick);
    EXPECT_TRUE(item->onUse);
    ASSERT_TRUE(w.engine.InjectTap(pause + "Continue"));
    // The locked item still shows as in use, but Continue must not count it as newly chosen: the
    // balance stays at 1.
    EXPECT_EQ(w.Balance(BoosterType::DOUBLE_PROFIT), 1);
    EXPECT_EQ(kitchen->State(), GameState::PLAYING);
}

TEST(LevelDialogs, TheKitchensBrokenRuleIsForgivenForDiamondsAndPlayResumes) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    KitchenManager* kitchen = EnterFirstLevelAndPlay(w);
    ASSERT_NE(kitchen, nullptr);
    w.SetBalance(BoosterType::SECOND_CHANCE, 0);
    // With no second chance left the diamonds have to pay: 70 minus the price of 67 leaves the 3
    // checked at the end.
    w.SetBalance(BoosterType::DIAMOND, 70);
    kitchen->MissionFail(LevelFailType::NO_BURN);
    w.engine.StepFrames(20);
    // Breaking a rule pauses the kitchen and does not end the level. The player's answer decides
    // which of the two follows.
    EXPECT_EQ(kitchen->State(), GameState::PAUSING);
    ASSERT_TRUE(w.engine.InjectTap("Scene/GameScene/Dialogs/FailMissionDialog/Panel/Continue"));
    EXPECT_EQ(kitchen->State(), GameState::PLAYING);
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), 3);
}

TEST(LevelDialogs, TheTargetShowsItsBubbleOnATapAndATapBesideHidesIt) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto* play = w.Show<PlayLevelDialog>(DialogCommon::kPlayLevelPath, kFirstLevel);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->passItem, nullptr);
    EXPECT_FALSE(play->failItem->node().ActiveSelf());  // 5011 has no fail rule
    EXPECT_FALSE(play->timeItem->ActiveSelf());         // nor a clock
    EXPECT_FALSE(play->passItem->bubble->ActiveSelf());
    ASSERT_TRUE(w.Tap(play, "Panel/Targets/Pass"));
    EXPECT_TRUE(play->passItem->bubble->ActiveSelf());
    EXPECT_EQ(play->passItem->txtBubble->text, "Earn the coins");
    // The tap goes to the panel around the target, so the bubble must close on a tap elsewhere and
    // not just on a second tap on the target.
    ASSERT_TRUE(w.Tap(play, "Panel"));
    EXPECT_FALSE(play->passItem->bubble->ActiveSelf());
}

TEST(LevelDialogs, TheUpgradeButtonShowsOncePastTheFourthLevelAndPlayAloneStandsInTheMiddle) {
    DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    // The values 4 and 5 stand on either side of the limit. The final 1 checks that the button
    // goes away again after it has been shown, and that Play returns to the middle.
    for (auto [progress, shown] :
         {std::pair{1, false}, std::pair{4, false}, std::pair{5, true}, std::pair{1, false}}) {
        // Progress is set directly while the dialog always opens for the first level, so the
        // button has to follow how far the player has come and not the level on show.
        LevelDatas::Instance()->current.levelLegion = progress;
        auto* play = w.Show<PlayLevelDialog>(DialogCommon::kPlayLevelPath, kFirstLevel);
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->panelUpgrade->ActiveSelf(), shown) << progress;
        float playX = play->panelPlay->WorldPosition().x;
        // The upgrade node's position plus half its width is its right edge. At 100 with a width
        // of 80, for instance, Play has to stand beyond 140, so that its centre does not lie over
        // the other button.
        if (shown)
            EXPECT_GT(playX, play->panelUpgrade->WorldPosition().x + play->panelUpgrade->size.x * 0.5f)
                << progress;
        else
            EXPECT_NEAR(playX, play->panelPlay->Parent()->WorldPosition().x, 1.f) << progress;
        play->OnCloseDialog();
        w.engine.StepFrames(20);
    }
}
