/*
 * Runs the home screen from a cold start at a chosen time and checks what a player is given, shown
 * and charged there: the daily reward, energy, the lucky wheel, the menu bar and the number
 * formats. HomeWorld sets the clock, the save and the ad outcome before it starts the game, then
 * stops at home with the first frames played. Tests that cross a day or a kill take the flushed
 * save text from one world and start the next from it. Smaller parts, such as the wheel's turn and
 * the weighted draw, are tested without the full game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/SaveCodec.h"
#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "flow/GameManager.h"
#include "flow/SceneName.h"
#include "platform/Clock.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/analytics/RemoteServices.h"
#include "platform/widgets/Text.h"
#include "screens/daily/DailyRewardDialog.h"
#include "screens/home/ButtonNoti.h"
#include "screens/home/MenuUI.h"
#include "screens/home/TextCurrency.h"
#include "screens/home/TopMenuUI.h"
#include "screens/home/UserEnergy.h"
#include "screens/rewards/ClaimRewardDialog.h"
#include "screens/wheel/LuckySpinDialog.h"
#include "screens/wheel/LuckySpinReward.h"
#include "screens/wheel/WheelCircle.h"
#include "services/analytics/RemoteServicesManager.h"
#include "support/GameWorld.h"
#include "support/Rects.h"
#include "support/TestAds.h"

using namespace pantrova;

namespace {

// struct tm counts years from 1900 and months from 0, hence the two offsets. timegm reads the
// fields as UTC, so the result does not depend on the machine's time zone. Utc(2026, 3, 2) is noon
// on 2 March.
int64_t Utc(int year, int month, int day, int hour = 12, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return static_cast<int64_t>(timegm(&tm));
}

// The game from a cold start at `now`, from the save record `save` (a new player without one),
// stopped on the home scene; rewarded videos end as `adOutcome` says ("" for none to be had).
struct HomeWorld : test::GameWorld {
    explicit HomeWorld(int64_t now, const std::optional<std::string>& save = std::nullopt,
                       const std::string& adOutcome = "watched")
        : testAds(adOutcome) {
        // The clock, the save and the analytics service have to be in place before Start, which
        // would otherwise load the game without them.
        clock.Set(now);
        if (save) store.SetText(GameDefine::USER_DATA, *save);
        // Makes the given save count as written to disk, so Durable returns it even if the game
        // saves nothing itself.
        store.Flush();
        RemoteServices::Get().analytics = &analytics;
        Start();
        // Only remembered here, because a constructor cannot use ASSERT_TRUE; tests that depend on
        // it check it themselves.
        reachedHome = ReachScene(SceneName::HOME);
        RemoteServicesManager::Instance()->servicesInitialized = true;
        analytics.SetCollectionEnabled(true);
        engine.StepFrames(30);
    }
    ~HomeWorld() {
        // The scene goes first, while the ads and the analytics it may use still exist. The
        // services are then reset, so that nothing global keeps pointing at this world's
        // analytics.
        engine.Clear();
        RemoteServices::Get() = {};
    }

    // What a kill now would leave on disk.
    std::string Durable() { return store.FlushedText(GameDefine::USER_DATA).value_or(""); }
    UserDatas& User() { return *UserDatas::Instance(); }
    int64_t Balance(BoosterType type) { return User().Balance(type); }
    template <class T>
    T* Open() {
        // Looks at the topmost dialog only. The result is null when none is open and also when a
        // dialog of another type lies on top.
        return GameManager::Instance()->TopDialog() ? dynamic_cast<T*>(GameManager::Instance()->TopDialog())
                                                    : nullptr;
    }
    // False means that the node is missing or hidden and nothing was tapped. True says only that
    // the tap was sent, not that the button acted on it.
    bool Tap(const std::string& path) {
        Node* n = engine.FindNode(path);
        if (!n || !n->ActiveInHierarchy()) return false;
        engine.TapNode(n);
        return true;
    }
    // Like Tap, but the path starts at the dialog's node; a null dialog gives false.
    bool TapIn(BaseDialog* dialog, const std::string& path) {
        Node* n = dialog ? dialog->node().Find(path) : nullptr;
        if (!n || !n->ActiveInHierarchy()) return false;
        engine.TapNode(n);
        return true;
    }
    // Compares the event's name and the name of its first parameter. Parameter values are ignored.
    int Events(const std::string& name, const std::string& parameter) {
        int n = 0;
        for (auto& e : analytics.Events())
            if (e.name == name && !e.parameters.empty() && e.parameters.front().name == parameter) ++n;
        return n;
    }

    test::TestAds testAds;
    LocalAnalyticsService analytics{""};
    bool reachedHome = false;
};

constexpr const char* kClaim = "Panel/Claim/Plain";
constexpr const char* kDouble = "Panel/Claim/Double";

}  // namespace

TEST(HomeShell, TheDailyRewardGreetsEachDayAndFollowsTheStreak) {
    std::string save;
    {
        HomeWorld w(Utc(2026, 3, 2, 9));
        ASSERT_TRUE(w.reachedHome);
        auto* daily = w.Open<DailyRewardDialog>();
        ASSERT_NE(daily, nullptr) << "a first run shows the daily reward";
        EXPECT_EQ(w.User().dailyReward.GetNumToday(), 1);
        int64_t coins = w.Balance(BoosterType::COIN);
        // Asserted, because a claim button that cannot be tapped would make the checks below
        // meaningless. The repeated tap is not, as the button may be gone by then.
        ASSERT_TRUE(w.TapIn(daily, kClaim));
        w.TapIn(daily, kClaim);  // a second tap takes nothing more
        w.engine.StepFrames(5);
        EXPECT_EQ(w.Balance(BoosterType::COIN), coins + 100);
        EXPECT_TRUE(w.User().dailyReward.IsReward());
        EXPECT_EQ(w.Events("DAILY_REWARD", "DAILY_REWARD_CLAIM"), 1);
        EXPECT_TRUE(daily->tranOk->ActiveSelf());
        // The wallet is saved at once: a kill now keeps the reward and the claim.
        save = w.Durable();
        // Parsed into a separate GameDatas, so the checks read the text on disk and not the live
        // data of the running world.
        GameDatas kept;
        JsonErrors errors;
        ASSERT_TRUE(SaveCodec::Parse(save, kept, errors));
        EXPECT_EQ(kept.userDatas.Balance(BoosterType::COIN), coins + 100);
        EXPECT_TRUE(kept.userDatas.dailyReward.isReward);
    }
    {
        // Eleven hours later but the same date, so the claim made at 09:00 still counts.
        HomeWorld w(Utc(2026, 3, 2, 20), save);
        EXPECT_EQ(w.Open<DailyRewardDialog>(), nullptr) << "claimed today: no greeting";
    }
    struct Step {
        int64_t when;
        int day;
    };
    // Day 2 the next day; a missed day restarts at day 1; after day 7 comes day 1 again.
    const Step steps[] = {{Utc(2026, 3, 3), 2},  {Utc(2026, 3, 5), 1},  {Utc(2026, 3, 6), 2},
                          {Utc(2026, 3, 7), 3},  {Utc(2026, 3, 8), 4},  {Utc(2026, 3, 9), 5},
                          {Utc(2026, 3, 10), 6}, {Utc(2026, 3, 11), 7}, {Utc(2026, 3, 12), 1}};
    // Each start uses the save of the one before, so the streak carries through. Day 2 is claimed
    // on 3 March, nothing starts on the 4th, so the 5th is day 1 again. The 6th to the 11th then
    // give days 2 to 7, and the 12th wraps round to 1.
    for (const Step& s : steps) {
        HomeWorld w(s.when, save);
        auto* daily = w.Open<DailyRewardDialog>();
        ASSERT_NE(daily, nullptr) << s.when;
        EXPECT_EQ(w.User().dailyReward.GetNumToday(), s.day) << s.when;
        ASSERT_TRUE(w.TapIn(daily, kClaim));
        w.engine.StepFrames(1);  // a frame's saves reach the store at its end
        save = w.Durable();
    }
}

TEST(HomeShell, DoubledDailyRewardPaysTwiceOnAWatchedVideoAndThePlainRewardOtherwise) {
    struct Case {
        const char* outcome;
        int64_t paid;
        bool claimDialog;
    };
    // The first day's reward is 100 coins: a video watched to the end pays 200, and one closed
    // early or not to be had still pays the 100.
    const Case cases[] = {{"watched", 200, true}, {"closedEarly", 100, false}, {"", 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        HomeWorld w(Utc(2026, 3, 2), std::nullopt, c.outcome);
        auto* daily = w.Open<DailyRewardDialog>();
        ASSERT_NE(daily, nullptr);
        int64_t coins = w.Balance(BoosterType::COIN);
        ASSERT_TRUE(w.TapIn(daily, kDouble));
        w.engine.StepFrames(2);
        // Nothing is marked before the video answers.
        EXPECT_FALSE(w.User().dailyReward.IsReward());
        // The plain claim cannot be tapped while the video's answer is pending, so the reward
        // cannot be taken a second way in the meantime.
        EXPECT_FALSE(w.TapIn(daily, kClaim));
        // Long enough for the video to end and for its result to be paid and shown.
        w.engine.StepFrames(300);
        EXPECT_EQ(w.Balance(BoosterType::COIN), coins + c.paid);
        EXPECT_TRUE(w.User().dailyReward.IsReward());
        // One claim is logged, as what was paid.
        EXPECT_EQ(w.Events("DAILY_REWARD", "DAILY_REWARD_CLAIM_X2"), c.paid == 200 ? 1 : 0);
        EXPECT_EQ(w.Events("DAILY_REWARD", "DAILY_REWARD_CLAIM"), c.paid == 200 ? 0 : 1);
        EXPECT_EQ(GameManager::Instance()->IsDialog<ClaimRewardDialog>(), c.claimDialog);
        if (!c.claimDialog) {
            // The plain reward's icons fly; at most ten.
            auto* coin = TopMenuUI::Instance()->coin;
            // The number of icons does not follow the amount: 100 coins must not send 100 of them.
            EXPECT_LE(coin->numCoin, TopMenuUI::kMaxFlyingIcons);
        }
    }
}

TEST(HomeShell, TheClaimDialogFliesAtMostTenIconsToItsCounterAndOneWithReducedMotion) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        HomeWorld w(Utc(2026, 3, 2));
        // Set before the dialog opens, so the whole effect runs under this setting.
        w.engine.Access().reducedMotion = reduced;
        GameManager::Instance()->CloseAllDialog();
        w.engine.StepFrames(20);
        auto* claim = GameManager::Instance()->OnShowDialog<ClaimRewardDialog>(
            ClaimRewardDialog::kPath, BoosterCommodity{BoosterType::DIAMOND, 500});
        ASSERT_NE(claim, nullptr);
        w.engine.StepFrames(20);
        EXPECT_EQ(claim->txtValue->text, "x 500");
        int64_t diamonds = w.Balance(BoosterType::DIAMOND);
        ASSERT_TRUE(w.TapIn(claim, "Panel/Claim"));
        w.engine.StepFrames(30);
        auto* diamond = TopMenuUI::Instance()->diamond;
        // Checked in mid-flight, 30 frames after the tap; 180 frames later every icon must have
        // landed.
        EXPECT_GT(diamond->Flying(), 0);
        w.engine.StepFrames(180);
        // numCoin keeps the number of icons sent after they have landed, while Flying falls back
        // to 0. The 500 diamonds fly as ten icons, or as one with reduced motion.
        EXPECT_EQ(diamond->numCoin, reduced ? 1 : TopMenuUI::kMaxFlyingIcons);
        EXPECT_EQ(diamond->Flying(), 0);
        EXPECT_EQ(w.Balance(BoosterType::DIAMOND), diamonds) << "the dialog shows a credit, it pays nothing";

        bool called = false;
        // No frame is stepped before the check, so the callback has to run inside the call itself.
        TopMenuUI::Instance()->ShowAnimCollectReward(BoosterType::INSTANT_COOK, &claim->node(), 3,
                                                     [&] { called = true; });
        EXPECT_TRUE(called) << "a booster shows no effect and does not hold its caller";
    }
}

TEST(HomeShell, EnergyRefillsAtHomeAndTheTimerFalls) {
    std::string save;
    {
        HomeWorld w(Utc(2026, 3, 2));
        w.User().SetValueCommodiy(BoosterType::FLASH, 3);
        // Sets the last refill to 12:01. The next start is at 14:01, exactly two hours later,
        // which makes four intervals of 30 minutes; 3 + 4 would be 7, and the cap holds it at 5.
        w.User().energyFreeTime.timeStartAdd = FileTime::FromUnixSeconds(Utc(2026, 3, 2) + 60);
        // The disk is read on the next line with no frame in between, so this save has to be
        // written at once.
        GameDataManager::Instance().SaveData(true);
        save = w.Durable();
    }
    // Two hours after its last refill: four intervals passed, the bar fills to the cap.
    HomeWorld w(Utc(2026, 3, 2, 14, 1), save);
    ASSERT_TRUE(w.reachedHome);
    auto* energy = dynamic_cast<UserEnergy*>(TopMenuUI::Instance()->energy);
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(w.Balance(BoosterType::FLASH), 5);
    EXPECT_EQ(energy->Shown(), 5);
    EXPECT_EQ(energy->textCurrency->txtValue->text, "5");
    EXPECT_EQ(energy->txtMaxEnergy->text, "/5");
    EXPECT_FALSE(energy->tranTime->ActiveSelf());

    // At 4 the timer runs down from 30:00.
    UserProfile::Instance().UserBooster(BoosterType::FLASH, 1);
    w.User().energyFreeTime.StartTimeAddEnergy();
    w.engine.StepFrames(2);
    EXPECT_TRUE(energy->tranTime->ActiveSelf());
    EXPECT_EQ(energy->txtTime->text, "30:00");
    // 30:00 is 1800 seconds; less 75 that leaves 1725, shown as 28:45.
    w.clock.Advance(75);
    w.engine.StepFrames(2);
    EXPECT_EQ(energy->txtTime->text, "28:45");
    // Together with the 75 seconds before, this completes the 1800 of one interval: the fifth
    // energy arrives and the timer hides.
    w.clock.Advance(1725);
    w.engine.StepFrames(2);
    EXPECT_EQ(w.Balance(BoosterType::FLASH), 5);
    EXPECT_FALSE(energy->tranTime->ActiveSelf());

    // A free period of two hours shows its own display, hours included, and no refill
    // countdown even below the cap.
    UserProfile::Instance().UserBooster(BoosterType::FLASH, 1);
    w.User().energyFreeTime.StartTimeAddEnergy();
    w.User().energyFreeTime.SetFreeEnergy(7200.f);
    // One second into the 7200 leaves 7199, which reads 1:59:59.
    w.clock.Advance(1);
    w.engine.StepFrames(2);
    EXPECT_TRUE(energy->tranFree->ActiveSelf());
    EXPECT_FALSE(energy->tranBooster->ActiveSelf());
    EXPECT_FALSE(energy->tranTime->ActiveSelf());
    EXPECT_EQ(energy->txtTimeFree->text, "1:59:59");
}

TEST(HomeShell, AWheelPrizeIsKeptByAKillDuringTheTurnAndTheFreeSpinComesBackNextDayOnly) {
    std::string save;
    int64_t before = 0, prize = 0;
    BoosterType prizeType = BoosterType::NONE;
    {
        HomeWorld w(Utc(2026, 3, 2, 10));
        GameManager::Instance()->CloseAllDialog();  // the daily reward stays unclaimed
        w.engine.StepFrames(20);
        ASSERT_TRUE(w.Tap("Scene/HomeScene/HomeMenu/Left/Wheel"));
        w.engine.StepFrames(20);
        auto* wheel = w.Open<LuckySpinDialog>();
        ASSERT_NE(wheel, nullptr);
        // Coins in every slot, so the top bar's counter can be watched too.
        for (LuckyReward& r : wheel->rewards) r.booster = {BoosterType::COIN, 250};
        // The prize is drawn by the tap itself: `reward` is already set before any frame has been
        // stepped.
        ASSERT_TRUE(w.TapIn(wheel, "Panel/Spin"));
        ASSERT_TRUE(wheel->IsSpinning());
        ASSERT_NE(wheel->reward, nullptr);
        prizeType = wheel->reward->booster.type;
        prize = wheel->reward->booster.value;
        w.engine.StepFrames(60);
        // The back key and the close button leave a turning wheel alone.
        EXPECT_TRUE(GameManager::Instance()->OnBackAction());
        // Gives a close time to show, so that the check after it would notice a dialog that left.
        w.engine.StepFrames(2);
        EXPECT_TRUE(GameManager::Instance()->IsDialog<LuckySpinDialog>());
        save = w.Durable();  // killed one second into the turn
        // The balance already holds the prize, since it is paid at the draw, so taking it off
        // gives the amount before the spin.
        before = w.Balance(prizeType) - prize;
        // The top bar does not give the prize away before the wheel stops on it.
        auto* counter = TopMenuUI::Instance()->CounterFor(prizeType);
        ASSERT_NE(counter, nullptr);
        // The counter shows the old amount while the balance is already higher, and catches up
        // when the wheel stops.
        EXPECT_EQ(counter->Shown(), before);
        // Carries the turn past its six seconds, so that the prize dialog is up and the counter
        // has caught up.
        w.engine.StepFrames(360);
        EXPECT_EQ(w.Balance(prizeType), before + prize) << "paid once, at the draw";
        EXPECT_EQ(counter->Shown(), before + prize);
        EXPECT_TRUE(GameManager::Instance()->IsDialog<LuckySpinReward>());
        // The prize dialog has to close by itself within these frames; nothing taps it.
        w.engine.StepFrames(150);
        EXPECT_FALSE(GameManager::Instance()->IsDialog<LuckySpinReward>());
        EXPECT_EQ(w.Events("WHEEL_SPIN", "WHEEL_SPIN_REWARD"), 1);
    }
    // Both starts fall on the day of the spin, 5 minutes later and shortly before midnight. The
    // second uses the save of the first, so a restart neither pays the prize again nor hands out a
    // spin.
    for (int64_t later : {Utc(2026, 3, 2, 10, 5), Utc(2026, 3, 2, 23, 50)}) {
        HomeWorld w(later, save);
        EXPECT_EQ(w.Balance(prizeType), before + prize);
        EXPECT_FALSE(w.User().wheelLucky.isCanSpin()) << "a restart the same day gives no free spin";
        save = w.Durable();
    }
    // Only 22 hours after the spin at 10:00, so it is the change of date that brings the free spin
    // back, not a full day's wait.
    HomeWorld w(Utc(2026, 3, 3, 8), save);
    EXPECT_TRUE(w.User().wheelLucky.isCanSpin());
}

TEST(HomeShell, TheWeightedDrawFollowsTheRatesAndGivesTheSlotInTheWheelsOrder) {
    // The draw needs only the reward list, so a bare dialog without a scene will do.
    LuckySpinDialog dialog;
    auto prize = [](BoosterType t, float rate) {
        LuckyReward r;
        r.booster = {t, 1};
        r.rate = rate;
        return r;
    };
    dialog.rewards = {prize(BoosterType::COIN, 20.f), prize(BoosterType::DIAMOND, 50.f),
                      prize(BoosterType::FLASH, 30.f)};
    struct Case {
        float r;
        int index;
    };
    // The rates are laid end to end from the largest down: diamonds, index 1, cover 0 to 50,
    // flash, index 2, up to 80, and coins, index 0, up to 100. An upper bound belongs to its own
    // slot, so 50 still draws index 1 and 50.01 draws index 2.
    const Case cases[] = {{0.f, 1}, {50.f, 1}, {50.01f, 2}, {80.f, 2}, {80.5f, 0}, {100.f, 0}};
    for (const Case& c : cases) {
        // Starts at a value that is neither a slot nor the -1 of a failed draw, so a result that
        // was never written shows up.
        int index = -2;
        const LuckyReward* drawn = dialog.Reward(index, c.r);
        EXPECT_EQ(index, c.index) << c.r;
        // The result must point into the dialog's own list, in the order of the wheel, whatever
        // order the draw went through.
        EXPECT_EQ(drawn, &dialog.rewards[c.index]) << c.r;
    }
    int index = 0;
    // 100.5 lies beyond the sum of the rates, so no slot is hit; the index then has to be set to
    // -1 and not left at 0.
    EXPECT_EQ(dialog.Reward(index, 100.5f), nullptr);
    EXPECT_EQ(index, -1);
}

TEST(HomeShell, TheWheelTurnsEightTimesAndStopsOnTheDrawnSlotAfterSixSeconds) {
    test::GameWorld w;
    Node* n = w.engine.WorldRoot().CreateChild("Wheel");
    auto* wheel = n->AddComponent<WheelCircle>();
    // The same wheel spins three times in a row, so the second and third turn start from where the
    // one before ended.
    for (int slot : {3, 0, 7}) {
        bool stopped = false;
        // End angles are measured from zero, not from the last stop: slot 0 ends at -2880 although
        // slot 3 had ended at -3015. The start therefore has to be brought back within one turn,
        // or the second spin would run backwards.
        float from = wheel->_startAngle;  // where the last spin stopped
        wheel->OnSpin(slot, 8, -1, [&] { stopped = true; });
        // At 60 frames a second this is 5.9 seconds, and the 12 frames below make it 6.1, which
        // brackets the six-second stop.
        w.engine.StepFrames(354);
        EXPECT_FALSE(stopped);
        w.engine.StepFrames(12);
        ASSERT_TRUE(stopped);
        // Eight turns are 2880 degrees and each slot adds 45: slot 3 ends at -3015, slot 0 at
        // -2880 and slot 7 at -3195.
        EXPECT_FLOAT_EQ(wheel->Angle(), -(2880.f + 45.f * slot));
        EXPECT_LE(wheel->Angle() - from, -2880.f + 360.f) << "eight full turns at least";
        // Slot i sits at 45 i degrees: the turn brings it under the pointer.
        EXPECT_NEAR(std::fmod(wheel->Angle() + 45.f * slot, 360.f), 0.f, 1e-3);
    }
}

TEST(HomeShell, TheMenuShowsOnlyScreensThatExistAndItsBadgesFollowWhatThereIsToTake) {
    HomeWorld w(Utc(2026, 3, 2));
    ASSERT_TRUE(w.reachedHome);
    // Takes a path below the home menu; a node that is missing counts as not active, the same as a
    // hidden one.
    auto active = [&](const char* path) {
        Node* n = w.engine.FindNode(std::string("Scene/HomeScene/HomeMenu/") + path);
        return n && n->ActiveInHierarchy();
    };
    EXPECT_TRUE(active("Left/Daily"));
    EXPECT_TRUE(active("Left/Wheel"));
    EXPECT_TRUE(active("Right/Rank"));
    // Compared with HasScreen and not with a fixed value, so the test holds both with and without
    // these two screens.
    EXPECT_EQ(active("Right/Shop"), MenuUI::HasScreen(MenuUI::kStorePath));
    EXPECT_EQ(active("Right/Upgrade"), MenuUI::HasScreen(MenuUI::kUpgradePath));
    EXPECT_FALSE(active("Menu/SideMenu/Rate")) << "no store link on the desktop";

    // The daily mark holds until the reward is claimed; the wheel's until the free spin is used.
    EXPECT_TRUE(active("Left/Daily/Mark"));
    EXPECT_TRUE(active("Left/Wheel/Mark"));
    auto* daily = w.Open<DailyRewardDialog>();
    ASSERT_TRUE(w.TapIn(daily, kClaim));
    w.engine.StepFrames(2);
    EXPECT_FALSE(active("Left/Daily/Mark"));
    // Uses up the free spin directly in the user's data; the mark has to notice it without the
    // wheel dialog having been open.
    w.User().wheelLucky.Spin();
    w.engine.StepFrames(2);
    EXPECT_FALSE(active("Left/Wheel/Mark"));
}

// The menu bar in both hands' layouts: every button is a thumb wide (88 px), neighbours stand
// at least 8 px apart, and each label stays under its own button, so no two buttons or labels
// touch.
TEST(HomeShell, TheBarsButtonsStandApartAThumbWideEachWithItsLabelUnderIt) {
    constexpr float kThumb = 88.f, kGap = 8.f;
    for (bool leftHanded : {false, true}) {
        SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
        HomeWorld w(Utc(2026, 3, 2));
        ASSERT_TRUE(w.reachedHome);
        // Switched while the home scene is already up, so the bar has to rearrange itself within
        // the next two frames.
        w.engine.Access().leftHanded = leftHanded;
        w.engine.StepFrames(2);
        Node* bar = w.engine.FindNode("Scene/HomeScene/HomeMenu");
        ASSERT_NE(bar, nullptr);
        std::vector<Node*> buttons;
        // Hidden buttons are left out, since they take up no place in the bar and would spoil the
        // distances between neighbours.
        for (const char* group : {"Left", "Right"})
            for (auto& child : bar->Find(group)->Children())
                if (child->ActiveSelf()) buttons.push_back(child.get());
        buttons.push_back(bar->Find("Menu"));
        // Sorted by left edge, so that entries next to each other in the list are neighbours on
        // screen in either layout.
        std::sort(buttons.begin(), buttons.end(),
                  [](Node* a, Node* b) { return test::WorldRect(*a).x < test::WorldRect(*b).x; });
        EXPECT_EQ(buttons.front()->Name(), leftHanded ? "Menu" : "Daily")
            << "the menu button is at the thumb";
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Rect r = test::WorldRect(*buttons[i]);
            // The smaller side is measured, so a button that is wide enough but too low fails as
            // well.
            EXPECT_GE(std::min(r.w, r.h), kThumb) << buttons[i]->Name();
            Node* label = buttons[i]->Find("Label");
            ASSERT_NE(label, nullptr) << buttons[i]->Name();
            const Rect l = test::WorldRect(*label);
            // The small tolerance here and below allows for rounding in the float positions.
            EXPECT_TRUE(l.x >= r.x - 0.01f && l.x + l.w <= r.x + r.w + 0.01f)
                << buttons[i]->Name() << "'s label " << test::Describe(l) << " reaches past "
                << test::Describe(r);
            if (i == 0) continue;
            // The gap runs from the right edge of the button before to the left edge of this one:
            // 88 wide at x 10 ends at 98, so the next may start at 106.
            const Rect before = test::WorldRect(*buttons[i - 1]);
            EXPECT_GE(r.x - (before.x + before.w), kGap - 0.01f)
                << buttons[i - 1]->Name() << " " << test::Describe(before) << " and " << buttons[i]->Name()
                << " " << test::Describe(r);
        }
    }
}

TEST(HomeShell, TheSideMenuMarkHoldsWhileAnyBadgeInsideIsLit) {
    test::GameWorld w;
    // Provides the user data that the spin badge reads, without starting the whole game.
    w.LoadSave();
    Node* root = w.engine.WorldRoot().CreateChild("Menu");
    Node* panel = root->CreateChild("SideMenu");
    Node* mark = root->CreateChild("Mark");
    auto* spin = panel->CreateChild("Spin")->AddComponent<SpinButton>();
    auto* menu = root->AddComponent<MenuButton>();
    // Wired by hand: the panel whose badges are watched and the mark to switch on and off.
    menu->menu = panel;
    menu->panelNotification = mark;
    w.engine.StepFrames(3);
    ASSERT_TRUE(spin->onNoti);
    // Checked after each single frame, so a mark that blinks while the badge stays lit is caught.
    for (int i = 0; i < 5; ++i) {
        w.engine.StepFrames(1);
        EXPECT_TRUE(menu->onNoti) << "frame " << i;
        EXPECT_TRUE(mark->ActiveSelf());
    }
    // Takes away the only reason for the badge inside, so the menu's own mark has to go out too.
    UserDatas::Instance()->wheelLucky.Spin();
    w.engine.StepFrames(2);
    EXPECT_FALSE(menu->onNoti);
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST(HomeShell, AmountsAndCountdownsReadAsThePlayerExpects) {
    struct Money {
        int64_t v;
        const char* text;
    };
    // Dots part the thousands, counted from the right, and a minus sign stays in front: 999 needs
    // no dot, 1234567 gets two.
    for (const Money& m : {Money{1500, "1.500"}, Money{0, "0"}, Money{999, "999"},
                           Money{1234567, "1.234.567"}, Money{-2500, "-2.500"}})
        EXPECT_EQ(TextCurrency::Format(m.v), m.text);
    struct Span {
        double s;
        const char* text;
    };
    // Part seconds round up, so 0.4 still reads 00:01 while time is left, and anything below zero
    // reads 00:00. Hours appear from 3600 seconds on and do not roll over into days: 2 * 86400 +
    // 61 is 172861 seconds, or 48 hours, 1 minute and 1 second.
    for (const Span& s :
         {Span{1, "00:01"}, Span{0.4, "00:01"}, Span{0, "00:00"}, Span{-3, "00:00"}, Span{1799, "29:59"},
          Span{3599, "59:59"}, Span{3600, "1:00:00"}, Span{2 * 86400 + 61, "48:01:01"}})
        EXPECT_EQ(UserEnergy::FormatCountdown(s.s), s.text) << s.s;
}
