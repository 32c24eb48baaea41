// Level rules played frame by frame on the fixture restaurant: arrivals, closing, targets,
// second chances and the settling of the end of a level.
#include <algorithm>
#include <cmath>

#include "KitchenTestScene.h"
#include "platform/widgets/Text.h"

namespace pantrova::kitchen_test {
namespace {

// Serves every waiting customer whatever they ordered, until `count` customers were served.
void ServeCustomers(KitchenScene& s, int count) {
    int served = 0;
    while (served < count) {
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(s.StepUntil([&] { return !s.WaitingSeats().empty(); }, 60.f))
            << "nobody came to be served";
        for (auto* seat : s.WaitingSeats()) {
            // A copy, so that the loop does not depend on the seat's own list, which serving may
            // change.
            auto orders = seat->foodOrders;
            for (int id : orders) ASSERT_NE(s.Serve(id), nullptr) << "food " << id << " was not taken";
            // Everyone waiting in this pass is served, so the total can go past count when several
            // are seated at the end.
            ++served;
        }
        // Gives the served food time to land and the customers time to leave before the seats are
        // looked at again.
        s.Step(0.3f);
    }
}

double Now(KitchenScene& s) {
    return s.engine.Time().time;
}

TEST(KitchenRuleTimeline, CustomersArriveAfterTheirGapsAndTheKitchenCloses) {
    KitchenScene s;
    s.Play();
    double start = Now(s);
    std::vector<double> arrivals;
    size_t seen = 0;
    // The condition doubles as a probe: it runs as the engine steps and notes the time whenever
    // the rule has handed out another id.
    s.StepUntil(
        [&] {
            if (s.Rule().ids().size() > seen) {
                seen = s.Rule().ids().size();
                arrivals.push_back(Now(s) - start);
            }
            return seen == 3;
        },
        20.f);
    ASSERT_EQ(arrivals.size(), 3u);
    // The gaps of the fixture's timeline are 2, 5 and 0 seconds, each counted from the previous
    // arrival. The tolerance of 0.11 s leaves room for step rounding and start-up.
    EXPECT_NEAR(arrivals[0], 2.0, 0.11);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 5.0, 0.11);
    EXPECT_NEAR(arrivals[2] - arrivals[1], Engine::kStepSeconds, 0.001)
        << "a zero gap lets the next customer in on the next step";
    EXPECT_EQ(s.Rule().currentCustomer(), nullptr);
    EXPECT_EQ(s.banner->Message(), "Close");
    // Checked on the step of the last arrival: the message is already set, but the banner has not
    // yet begun to move.
    EXPECT_FLOAT_EQ(s.banner->node().localPosition.y, TimeUp::kHiddenY);
    s.Step(0.3f);
    EXPECT_FLOAT_EQ(s.banner->node().localPosition.y, 0.f) << "the banner slides in over 0.2 s";
}

TEST(KitchenRuleTimeline, ADueCustomerWaitsForAFreeSeat) {
    KitchenScene s({.seats = 1, .figures = 3});
    s.Play();
    ASSERT_TRUE(s.StepUntil([&] { return !s.WaitingSeats().empty(); }, 5.f));
    // The second customer is due 5 s after the first; keep the only seat taken until 9 s.
    s.Step(9.f - static_cast<float>(Now(s)));
    EXPECT_EQ(s.Rule().ids().size(), 1u) << "no seat, no arrival";
    // The counter is not stopped or reset at the due time of 5 s, which is why the customer can
    // come in at once when the seat is freed.
    EXPECT_GT(s.Rule().customerTime(), 5.f) << "the waiting time keeps growing";
    ASSERT_NE(s.Serve(1), nullptr);
    double served = -1;
    ASSERT_TRUE(s.StepUntil(
        [&] {
            // Keeps the first step on which the seat is ready; the later steps leave it alone.
            if (served < 0 && s.seats[0]->CheckReady()) served = Now(s);
            return s.Rule().ids().size() == 2;
        },
        2.f));
    EXPECT_NEAR(Now(s) - served, Engine::kStepSeconds, 0.001)
        << "the waiting customer walks in on the first step the seat is free";
    EXPECT_FLOAT_EQ(s.Rule().customerTime(), 0.f) << "the next gap counts from then";
}

// Coins is the final reading of the counter, not the amount added to it.
struct WinCase {
    const char* name;
    int64_t coins;
    bool won;
};

class KitchenRuleCoinTarget : public ::testing::TestWithParam<WinCase> {};

TEST_P(KitchenRuleCoinTarget, SettlesOneSecondAfterTheLastCustomerLeaves) {
    KitchenScene s;
    s.Play();
    ServeCustomers(s, 3);
    int64_t earned = s.Rule().GetPassLevelValue(LevelPassType::COIN);
    // 11 + 16 + 27 = 54. The third customer ordered both foods, so two coins are added to 10 + 15.
    EXPECT_EQ(earned, (1 + 10) + (1 + 15) + (2 + 10 + 15)) << "one coin per food plus the prices";
    ASSERT_EQ(s.Rule().customerMoveOut(), 3);
    // The last customer left during the serving steps above; top the counter up to the case.
    s.km->AddMissionTarget(LevelPassType::COIN, GetParam().coins - earned);
    // The result is decided when the wait ends, not when the last customer leaves, so coins added
    // during it still count.
    EXPECT_TRUE(s.km->IsFinishWaitPending());
    ASSERT_TRUE(s.StepUntil([&] { return s.km->State() != GameState::PLAYING; }, 2.f));
    if (GetParam().won) {
        EXPECT_EQ(s.links.DialogCount("CompleteLevelDialog"), 1);
        EXPECT_EQ(s.links.LastDialog()->coin, GetParam().coins);
        // A win pays out keys, the coins of the counter and diamonds, and the keys are also booked
        // under KEY_RECEIVED. The empty wallet below shows that none of this happens for an offer.
        EXPECT_EQ(s.links.WalletOf(BoosterType::KEY), 2);
        EXPECT_EQ(s.links.WalletOf(BoosterType::KEY_RECEIVED), 2);
        EXPECT_EQ(s.links.WalletOf(BoosterType::COIN), GetParam().coins);
        EXPECT_EQ(s.links.WalletOf(BoosterType::DIAMOND), 5);
        ASSERT_EQ(s.links.completed.size(), 1u);
        EXPECT_EQ(s.links.events, std::vector<std::string>{"LEVEL_PLAY_WIN 1"});
        EXPECT_EQ(s.links.scores, std::vector<int>{1});
    } else {
        EXPECT_EQ(s.links.DialogCount("MoreCustomerDialog"), 1);
        EXPECT_TRUE(s.links.wallet.empty()) << "nothing is paid for an offer";
        EXPECT_EQ(s.km->State(), GameState::FINISHING);
    }
}

// One value on each side of the target of 100.
INSTANTIATE_TEST_SUITE_P(Targets, KitchenRuleCoinTarget,
                         ::testing::Values(WinCase{"Above", 120, true}, WinCase{"Below", 90, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KitchenRuleSecondChance, MoreCustomersBringsExactlyThree) {
    KitchenScene s;
    s.Level().levelPassValue = 1000;  // out of reach, so the level ends with a second offer
    s.Play();
    ServeCustomers(s, 3);
    ASSERT_TRUE(s.StepUntil([&] { return s.links.DialogCount("MoreCustomerDialog") == 1; }, 2.f));
    s.links.LastDialog()->onContinue();
    EXPECT_EQ(s.km->State(), GameState::PLAYING);
    EXPECT_EQ(s.counter->Shown(), "3");
    // The three customers of the timeline plus three from the offer; the counter above shows only
    // those still to come.
    EXPECT_EQ(s.Rule().maxCustomer(), 6);
    ServeCustomers(s, 3);
    // Long enough for another arrival if the kitchen had stayed open.
    s.Step(10.f);
    EXPECT_EQ(s.Rule().ids().size(), 6u) << "three extra customers, then the kitchen closes again";
    EXPECT_EQ(s.Rule().currentCustomer(), nullptr);
    EXPECT_EQ(s.links.DialogCount("MoreCustomerDialog"), 2)
        << "the level ends again after the extra customers";
}

TEST(KitchenRuleSecondChance, GivingUpFailsTheLevelOnce) {
    KitchenScene s;
    s.Play();
    ServeCustomers(s, 3);
    ASSERT_TRUE(s.StepUntil([&] { return s.links.DialogCount("MoreCustomerDialog") == 1; }, 2.f));
    // The action is copied because LastDialog returns the loss dialog after the first call. The
    // copy lets the offer's own action run twice, as from a double tap.
    auto giveUp = s.links.LastDialog()->onGiveUp;
    giveUp();
    giveUp();
    EXPECT_EQ(s.links.DialogCount("FailLevelDialog"), 1);
    EXPECT_EQ(s.links.events, std::vector<std::string>{"LEVEL_PLAY_LOSE 1"});
    // By now the last dialog is the loss dialog, so this is a different action from the one called
    // above.
    s.links.LastDialog()->onGiveUp();
    EXPECT_EQ(s.links.failLevelCalls, 1) << "the loss dialog's close action leaves the level";
}

// The level's own rule, and whether a NO_BURN breach stops play under it.
struct FailCase {
    const char* name;
    LevelFailType rule;
    bool stops;
};

class KitchenRuleFailRule : public ::testing::TestWithParam<FailCase> {};

TEST_P(KitchenRuleFailRule, OnlyTheLevelsOwnRuleStopsPlay) {
    KitchenScene s;
    s.Level().levelFailType = GetParam().rule;
    s.Play();
    // The breach is always NO_BURN and is counted whatever the level's rule is; only a matching
    // rule turns the count into a stop.
    s.km->AddMissionFail(LevelFailType::NO_BURN, 1);
    EXPECT_EQ(s.Rule().GetFailLevelValue(LevelFailType::NO_BURN), 1);
    if (GetParam().stops) {
        EXPECT_EQ(s.km->State(), GameState::PAUSING);
        ASSERT_EQ(s.links.DialogCount("FailMissionDialog"), 1);
        EXPECT_EQ(s.links.LastDialog()->failType, LevelFailType::NO_BURN);
        s.links.LastDialog()->onContinue();
        EXPECT_EQ(s.km->State(), GameState::PLAYING);
        // Continuing forgives the breach so far but leaves the rule in force.
        s.km->AddMissionFail(LevelFailType::NO_BURN, 1);
        EXPECT_EQ(s.links.DialogCount("FailMissionDialog"), 2) << "the next breach stops play again";
    } else {
        EXPECT_EQ(s.km->State(), GameState::PLAYING);
        EXPECT_EQ(s.links.DialogCount("FailMission"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, KitchenRuleFailRule,
                         ::testing::Values(FailCase{"NoBurn", LevelFailType::NO_BURN, true},
                                           FailCase{"NoTrash", LevelFailType::NO_TRASH, false},
                                           FailCase{"None", LevelFailType::NONE, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KitchenRuleTimed, CountsDownWholeSecondsAndOffersThirtyMore) {
    KitchenScene s;
    s.Level().timeout = 60.f;
    s.Play();
    // A timeout above zero selects the timed rule in place of the one that counts customers.
    ASSERT_NE(dynamic_cast<KitchenRuleTime*>(s.km->Rule()), nullptr);
    EXPECT_EQ(s.counter->Shown(), "60");
    s.Step(0.5f);
    // 60 - 0.5 = 59.5 is shown as 59, and a second later 58.5 as 58. Rounding would give 60 and
    // 59.
    EXPECT_EQ(s.counter->Shown(), "59") << "whole seconds, truncated";
    s.Step(1.0f);
    EXPECT_EQ(s.counter->Shown(), "58");
    // 58.5 s are left at this point, so the limit of 61 s is ample.
    ASSERT_TRUE(s.StepUntil([&] { return s.km->State() != GameState::PLAYING; }, 61.f));
    EXPECT_EQ(s.counter->Shown(), "0");
    ASSERT_EQ(s.links.DialogCount("MoreTimeDialog"), 1);
    EXPECT_EQ(s.banner->Message(), "Time's Up");
    size_t before = s.Rule().ids().size();
    EXPECT_GE(before, 3u) << "timed levels keep drawing customers once the timeline is used up";
    s.links.LastDialog()->onContinue();
    EXPECT_EQ(s.km->State(), GameState::PLAYING);
    // The count starts again from the thirty seconds bought, as nothing was left of the first
    // sixty.
    EXPECT_EQ(s.counter->Shown(), "30");
    // Free the seats so that arrivals can go on.
    for (auto* seat : s.seats)
        if (seat->SeatedCustomer()) seat->MoveOut();
    s.Step(10.f);
    EXPECT_GT(s.Rule().ids().size(), before) << "customers keep arriving after the extra time";
}

TEST(KitchenRuleTimed, ExtraTimeBoughtAfterTheKitchenClosedBringsCustomersAgain) {
    KitchenScene s;
    s.Level().timeout = 20.f;
    s.Play();
    ASSERT_TRUE(s.StepUntil([&] { return s.km->State() != GameState::PLAYING; }, 21.f));
    // A customer sat down on the step the time ran out: the rule asks for the next one with no
    // time left, and the kitchen closes.
    s.Rule().GetNextCustomer();
    for (auto* seat : s.seats)
        if (seat->SeatedCustomer()) seat->MoveOut();
    // Lets the customers sent away leave, so that a lack of seats cannot be the reason for missing
    // arrivals later.
    s.Step(3.f);
    size_t before = s.Rule().ids().size();
    ASSERT_EQ(s.links.DialogCount("MoreTimeDialog"), 1);
    s.links.LastDialog()->onContinue();  // thirty seconds bought
    ASSERT_EQ(s.km->State(), GameState::PLAYING);
    // Ten seconds lie well within the thirty bought, so time running out again cannot explain a
    // missing customer.
    s.Step(10.f);
    EXPECT_GT(s.Rule().ids().size(), before) << "the bought time must reopen the kitchen";
}

TEST(KitchenRuleTimed, RuleKindFollowsTheTimeout) {
    // Half a second already makes a timed level: the choice depends on being above zero, not on
    // whole seconds.
    for (float timeout : {0.f, 0.5f}) {
        KitchenScene s;
        s.Level().timeout = timeout;
        s.Play();
        EXPECT_EQ(s.km->gameType(), timeout > 0.f ? GameType::TIMER : GameType::CUSTOMER) << timeout;
    }
}

TEST(KitchenRuleCounters, TargetBarReadsPastTheTargetWithAFullFill) {
    KitchenScene s;
    s.Play();
    EXPECT_EQ(s.bar->Shown(), "0/100");
    // 120 against a target of 100. The text shows the true count, while the fill stops at 1.
    s.km->AddMissionTarget(LevelPassType::COIN, 120);
    s.km->MoveOutOrderCustomer(nullptr, 12345);  // an id the rule never handed out
    EXPECT_EQ(s.Rule().customerMoveOut(), 0);
    EXPECT_EQ(s.Rule().GetPassLevelValue(LevelPassType::SERVE), 0) << "an untouched counter reads 0";
    s.bar->UpdateValue(s.Rule().GetPassLevelCurrent(), s.Rule().LevelPassValue());
    EXPECT_EQ(s.bar->Shown(), "120/100");
    EXPECT_FLOAT_EQ(s.bar->Fill(), 1.f);
}

TEST(KitchenRuleCounters, TheBarCountsUpToAGainWithTicksAndShowsALossAtOnce) {
    KitchenScene s;
    s.Play();
    // The number is counted up only in a text component, so one is attached here to watch it.
    s.bar->txtValue = s.bar->node().CreateChild("Value")->AddComponent<Text>();
    // Sets the starting point of 0/100 from which the next update counts.
    s.bar->UpdateValue(0, 100);
    size_t soundsBefore = s.links.sounds.size();
    s.bar->UpdateValue(60, 100);
    EXPECT_EQ(s.bar->Shown(), "60/100") << "the value counted to";
    EXPECT_EQ(s.bar->txtValue->text, "0/100") << "the number starts where it was";
    std::vector<int64_t> shown{s.bar->Displayed()};
    for (int frame = 0; frame < 60; ++frame) {
        // The counting advances with fixed steps. Each new value is noted once, so the list holds
        // the different numbers the player would see.
        s.engine.FixedStep();
        if (s.bar->Displayed() != shown.back()) shown.push_back(s.bar->Displayed());
    }
    // The number may never fall back on its way up to 60.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown.size(), 5u) << "it counts, it does not jump";
    EXPECT_EQ(s.bar->txtValue->text, "60/100");
    // Only sounds added since the second update are counted, so ticks from before do not help to
    // reach three.
    int ticks = static_cast<int>(std::count(s.links.sounds.begin() + static_cast<long>(soundsBefore),
                                            s.links.sounds.end(), ILevelTarget::kTickSound));
    EXPECT_GE(ticks, 3);
    // No step is run after this update, so the text can read 20 only if a fall is shown without
    // counting.
    s.bar->UpdateValue(20, 100);
    EXPECT_EQ(s.bar->txtValue->text, "20/100");
}

TEST(KitchenRuleCounters, GetTimeLineCustomerOutsideTheTimelineIsNone) {
    KitchenScene s;
    s.Play();
    // The fixture's timeline has three entries, so 0 to 2 are valid, and -1 and 3 lie just outside
    // on either side.
    EXPECT_EQ(s.Rule().GetTimeLineCustomer(-1), nullptr);
    EXPECT_EQ(s.Rule().GetTimeLineCustomer(3), nullptr);
    EXPECT_NE(s.Rule().GetTimeLineCustomer(2), nullptr);
}

}  // namespace
}  // namespace pantrova::kitchen_test

namespace pantrova::kitchen_test {
namespace {

// One row per target type: the sound of scoring and the counter that one customer served with one
// food must give.
struct PassCase {
    const char* name;
    LevelPassType type;
    const char* sound;
    int64_t counter;  // the pass counter after one happy customer served one food
};

class KitchenRulePassTarget : public ::testing::TestWithParam<PassCase> {};

TEST_P(KitchenRulePassTarget, EachTargetScoresWithItsSoundAndCounter) {
    const PassCase& c = GetParam();
    KitchenScene s;
    s.Level().levelPassType = c.type;
    // The second customer is due only after 100 s, so the level is still running when the counters
    // are read.
    s.Timeline() = {CustomerTimeline{0.f, {1}}, CustomerTimeline{100.f, {1}}};
    s.Play();
    ASSERT_TRUE(s.StepUntil([&] { return !s.WaitingSeats().empty(); }, 5.f));
    CustomerPlacement* seat = s.WaitingSeats()[0];
    // The heart is checked before serving, while the customer is still seated with an order.
    Node* heart = seat->order->extra->panelFeeling;
    EXPECT_EQ(heart->ActiveSelf(), c.type == LevelPassType::GOOD_SERVE)
        << "the heart shows only for good serves";
    ASSERT_NE(s.Serve(1), nullptr);
    // Enough for the food to land, which is when the sound, the counter and the bar follow.
    s.Step(0.3f);
    EXPECT_NE(std::find(s.links.sounds.begin(), s.links.sounds.end(), c.sound), s.links.sounds.end())
        << c.sound;
    EXPECT_EQ(s.Rule().GetPassLevelCurrent(), c.counter);
    EXPECT_EQ(s.bar->Shown(), std::to_string(c.counter) + "/100");
    // The achievement pair {15, 1} goes with the good-serve target; the other targets must not
    // report it.
    bool liked = std::find(s.links.achievements.begin(), s.links.achievements.end(),
                           std::pair<int, int>{15, 1}) != s.links.achievements.end();
    EXPECT_EQ(liked, c.type == LevelPassType::GOOD_SERVE);
}

// Coin expects 11, one coin for the food plus its price of 10. The other two count the customer,
// so they expect 1.
INSTANTIATE_TEST_SUITE_P(
    Targets, KitchenRulePassTarget,
    ::testing::Values(PassCase{"Coin", LevelPassType::COIN, "Sounds/Games/snd_CoinClick", 11},
                      PassCase{"Serve", LevelPassType::SERVE, "Sounds/Games/snd_get_dish", 1},
                      PassCase{"GoodServe", LevelPassType::GOOD_SERVE, "Sounds/Games/snd_get_like", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pantrova::kitchen_test
