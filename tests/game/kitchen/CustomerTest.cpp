// Customers and seats: feelings from patience, matching foods to order lines, paying once,
// refilling patience, leaving, and the figures' pool and walks.
#include "KitchenTestScene.h"

#include <algorithm>

#include "platform/widgets/Image.h"

namespace pantrova::kitchen_test {
namespace {

// Plays until `count` customers sit waiting.
void WaitForCustomers(KitchenScene& s, size_t count) {
    // ASSERT_TRUE returns only from this helper, so after a timeout the test is marked failed but
    // its body goes on. More customers than asked for may be sitting.
    ASSERT_TRUE(s.StepUntil([&] { return s.WaitingSeats().size() >= count; }, 30.f));
}

TEST(CustomerFeelingTest, PatienceTwentyMapsToTheFiveFeelings) {
    KitchenScene s;
    s.Play();
    WaitForCustomers(s, 1);
    CustomerPlacement* seat = s.WaitingSeats()[0];
    struct Row {
        float timer;
        CustomerFeeling feeling;
    };
    // Each row sits on or just beside a limit: HAPPY is above 14, NORMAL from 10 to 14, SMILE from
    // 5 to below 10, UNHAPPY from 3 to below 5, ANGRY below 3. Exactly 14 is already NORMAL, while
    // 10, 5 and 3 still belong to the better feeling.
    for (Row r : {Row{20.f, CustomerFeeling::HAPPY}, Row{14.01f, CustomerFeeling::HAPPY},
                  Row{14.f, CustomerFeeling::NORMAL}, Row{10.f, CustomerFeeling::NORMAL},
                  Row{9.99f, CustomerFeeling::SMILE}, Row{5.f, CustomerFeeling::SMILE},
                  Row{4.99f, CustomerFeeling::UNHAPPY}, Row{3.f, CustomerFeeling::UNHAPPY},
                  Row{2.99f, CustomerFeeling::ANGRY}, Row{0.1f, CustomerFeeling::ANGRY}}) {
        // No frame runs between setting the timer and asking, so the feeling is worked out from
        // the timer at the moment of the call.
        seat->timer = r.timer;
        EXPECT_EQ(seat->GetCustomerFelling(), r.feeling) << r.timer;
    }
}

TEST(CustomerFeelingTest, ANewFeelingReachesThePoseOneFrameLater) {
    KitchenScene s;
    s.Play();
    WaitForCustomers(s, 1);
    CustomerPlacement* seat = s.WaitingSeats()[0];
    Customer* figure = seat->SeatedCustomer();
    // The first step moves the seat to SMILE, whose pose is "normal", but the figure does not show
    // it yet. The second step turns the seat ANGRY while the figure reaches "normal", and only the
    // third brings "angry".
    seat->timer = 9.99f;
    s.engine.FixedStep();
    EXPECT_EQ(seat->Feeling(), CustomerFeeling::SMILE);
    EXPECT_NE(figure->CurrentAnimation(), "normal");
    seat->timer = 2.f;
    s.engine.FixedStep();
    EXPECT_EQ(seat->Feeling(), CustomerFeeling::ANGRY);
    EXPECT_EQ(figure->CurrentAnimation(), "normal") << "the pose of the feeling held the frame before";
    s.engine.FixedStep();
    EXPECT_EQ(figure->CurrentAnimation(), "angry");
}

// Builds the scene, gives each figure a body, a face and an angry mark, as the shipped
// figures have, and plays.
void PlayDressed(KitchenScene& s) {
    // Build() is used in place of Play() so that the parts are on the figures before this function
    // steps the scene to PLAYING.
    s.Build();
    for (Customer* f : s.figures) {
        f->look = f->node().CreateChild("Look");
        f->body = f->look->CreateChild("Body")->AddComponent<Image>();
        f->face = f->look->CreateChild("Face")->AddComponent<Image>();
        f->mark = f->look->CreateChild("Mark");
        // The mark starts hidden, so finding it active later means that the customer's mood
        // switched it on.
        f->mark->SetActive(false);
        // The first five names run from the best feeling down to anger, the order in which the
        // mood test expects to see them.
        f->faces = {"delighted", "content", "waiting", "impatient", "angry", "walking", "served"};
        f->bodies = {"body1", "body2", "body3"};
    }
    ASSERT_TRUE(s.StepUntil([&] { return s.km->State() == GameState::PLAYING; }, 20.f));
}

TEST(CustomerMood, TheFaceFollowsPatienceDownToAnUnmistakableAnger) {
    KitchenScene s;
    PlayDressed(s);
    Customer* walker = nullptr;
    float lowest = 0.f;
    // The condition also records as it runs. Whenever somebody walks, walker becomes such a
    // figure, so the wait ends at the first step on which nobody walks after someone has. Until
    // then it keeps the lowest height of the walker's look.
    ASSERT_TRUE(s.StepUntil(
        [&] {
            for (Customer* f : s.figures)
                if (f->IsWalking()) walker = f;
            if (walker) lowest = std::min(lowest, walker->look->localPosition.y);
            return walker && !walker->IsWalking();
        },
        30.f));
    EXPECT_LT(lowest, -3.f) << "the figure bobs while it walks";
    // The bob may not go deeper than its constant; the extra thousandth allows for float rounding.
    EXPECT_GE(lowest, -Customer::kBobPixels - 1e-3f);
    EXPECT_FLOAT_EQ(walker->look->localPosition.y, 0.f) << "and stands still once seated";

    WaitForCustomers(s, 1);
    CustomerPlacement* seat = s.WaitingSeats()[0];
    Customer* figure = seat->SeatedCustomer();
    EXPECT_EQ(figure->body->picture.rfind("body", 0), 0u);
    std::vector<std::string> shown;
    bool markBeforeAnger = false;
    // A picture is added only when it differs from the last one, so the exact list expected below
    // rules out a skipped face, a return to an earlier one and a wrong order. The 25 seconds leave
    // room for the full patience of 20.
    ASSERT_TRUE(s.StepUntil(
        [&] {
            if (shown.empty() || shown.back() != figure->FacePicture())
                shown.push_back(figure->FacePicture());
            // The flag remembers a mark shown too early even if it was hidden again before the
            // wait ended.
            if (figure->FacePicture() != "angry" && figure->mark->ActiveSelf()) markBeforeAnger = true;
            return !seat->isWaiting;
        },
        25.f));
    EXPECT_EQ(shown, (std::vector<std::string>{"delighted", "content", "waiting", "impatient", "angry"}));
    EXPECT_FALSE(markBeforeAnger);
    EXPECT_TRUE(figure->mark->ActiveSelf()) << "the angry one leaves with the mark over the head";
    // The sound belongs to the change into anger: a count of 1 shows that it is not started again
    // on each angry frame.
    EXPECT_EQ(std::count(s.links.sounds.begin(), s.links.sounds.end(), Customer::kAngrySound), 1);
}

TEST(CustomerMood, AServedCustomerLeavesWithTheServedFace) {
    KitchenScene served;
    served.Timeline() = {CustomerTimeline{0.f, {1}}};
    PlayDressed(served);
    WaitForCustomers(served, 1);
    // The figure is fetched before serving because a seat lets go of its customer when the
    // customer leaves.
    Customer* happy = served.WaitingSeats()[0]->SeatedCustomer();
    ASSERT_NE(served.Serve(1), nullptr);
    served.Step(0.3f);
    EXPECT_EQ(happy->FacePicture(), "served");
}

TEST(CustomerPatience, RunningOutLeavesAngryAndCountsALostCustomer) {
    KitchenScene s;
    s.Play();
    WaitForCustomers(s, 1);
    CustomerPlacement* seat = s.WaitingSeats()[0];
    Customer* figure = seat->SeatedCustomer();
    // One second more than the full patience of 20.
    ASSERT_TRUE(s.StepUntil([&] { return !seat->isWaiting; }, 21.f));
    EXPECT_EQ(s.Rule().GetFailLevelValue(LevelFailType::NO_LEAVE), 1);
    EXPECT_EQ(seat->SeatedCustomer(), nullptr);
    EXPECT_TRUE(seat->CheckReady()) << "the seat is free at once";
    EXPECT_EQ(figure->CurrentAnimation(), "angry_walk");
    EXPECT_EQ(s.Rule().customerMoveOut(), 1);
}

TEST(CustomerServing, TheLessPatientOfTwoCustomersGetsTheFood) {
    KitchenScene s;
    // With the same order everywhere, both customers can take food 1 and only their patience
    // decides between them.
    for (auto& c : s.Timeline()) c.foods = {1};
    s.Timeline()[1].time = 1.f;
    s.Play();
    WaitForCustomers(s, 2);
    auto waiting = s.WaitingSeats();
    // The first seat in the list gets the longer patience, so a search that simply took the first
    // match would fail: 6 seconds left must win over 15.
    waiting[0]->timer = 15.f;
    waiting[1]->timer = 6.f;
    EXPECT_EQ(s.Serve(1), waiting[1]);
    EXPECT_EQ(s.Serve(2), nullptr) << "a food nobody ordered stays where it is";
}

TEST(CustomerServing, PaysOncePerCustomerOneCoinPerFoodPlusPrices) {
    for (bool doubled : {false, true}) {
        KitchenScene s;
        s.Timeline() = {CustomerTimeline{0.f, {1, 2}}};
        if (doubled) s.links.data.boosters = {BoosterType::DOUBLE_PROFIT};
        s.Play();
        WaitForCustomers(s, 1);
        ASSERT_NE(s.Serve(1), nullptr);
        s.Step(0.3f);
        EXPECT_EQ(s.Rule().GetPassLevelValue(LevelPassType::COIN), 0)
            << "nothing is paid before the last food";
        ASSERT_NE(s.Serve(2), nullptr);
        s.Step(0.3f);
        // 27 is one coin for each of the two foods plus 25 for their prices. The booster doubles
        // the whole sum, not only the prices: 2 x 27 = 54.
        EXPECT_EQ(s.Rule().GetPassLevelValue(LevelPassType::COIN), doubled ? 54 : 27);
        EXPECT_EQ(s.Rule().GetPassLevelValue(LevelPassType::GOOD_SERVE), 1);
        // SERVE counts foods, so the single customer brings it to 2.
        EXPECT_EQ(s.Rule().GetPassLevelValue(LevelPassType::SERVE), 2);
        EXPECT_EQ(s.Rule().customerMoveOut(), 1);
    }
}

TEST(CustomerServing, TwoFoodsLandingTogetherPayOnce) {
    KitchenScene s;
    // The customer due at 100 seconds keeps the level supplied. If the only customer left,
    // MoreCustomerDialog would be offered, as the second chance test shows. Other tests here use
    // the same late arrival.
    s.Timeline() = {CustomerTimeline{0.f, {1, 2}}, CustomerTimeline{100.f, {1}}};
    s.Play();
    WaitForCustomers(s, 1);
    // No step runs between the two calls, so both foods are on their way at once and neither
    // landing has been counted when the other starts. The order must still be paid only once.
    ASSERT_NE(s.Serve(1), nullptr);
    ASSERT_NE(s.Serve(2), nullptr);
    s.Step(0.5f);
    EXPECT_EQ(s.Rule().GetPassLevelValue(LevelPassType::COIN), 27);
    EXPECT_EQ(s.Rule().customerMoveOut(), 1);
}

TEST(CustomerServing, OnlyTheFirstFoodOfALargerOrderRefillsPatience) {
    struct Case {
        std::vector<int32_t> order;
        bool refills;
    };
    for (const Case& c : {Case{{1, 2}, true}, Case{{1}, false}}) {
        KitchenScene s;
        s.Timeline() = {CustomerTimeline{0.f, c.order}, CustomerTimeline{100.f, {1}}};
        s.Play();
        WaitForCustomers(s, 1);
        CustomerPlacement* seat = s.WaitingSeats()[0];
        // Far enough below 20 to tell a refill from ordinary waiting. After the hand-over a
        // refilled timer has lost at most 0.3 seconds and reads about 19.7, while one that was not
        // refilled stays under 8.
        seat->timer = 8.f;
        ASSERT_NE(s.Serve(1), nullptr);
        s.Step(0.3f);
        if (c.refills) {
            EXPECT_GT(seat->timer, 19.f);
            // Lowered again so that the second food completes the order from a low timer; the
            // customer then leaves.
            seat->timer = 8.f;
            ASSERT_NE(s.Serve(2), nullptr);
            s.Step(0.3f);
            EXPECT_FALSE(seat->isWaiting);
        } else {
            EXPECT_FALSE(seat->isWaiting) << "served and gone";
            EXPECT_LT(seat->timer, 8.f);
        }
    }
}

TEST(CustomerServing, AnIngredientSetMatchesInAnyOrderButNotWithExtras) {
    KitchenScene s;
    s.Timeline() = {CustomerTimeline{0.f, {6}}};
    s.Play();
    WaitForCustomers(s, 1);
    CustomerPlacement* seat = s.WaitingSeats()[0];
    // Food 6 is made of 4 and 3. This item holds 3, 4 and 5, and the surplus 5 is enough to refuse
    // it.
    FoodItem* withExtra = s.MakeFood(3);
    withExtra->AddFoodEntry(4, nullptr);
    withExtra->AddFoodEntry(5, nullptr);
    EXPECT_FALSE(seat->CheckPutFood(withExtra));
    // CheckPutFoods() answers with the id of the ordered food that was matched, 6 for the right
    // dish, and with -1 when nothing matches.
    EXPECT_EQ(seat->CheckPutFoods(withExtra), -1);
    FoodItem* dish = s.MakeFood(3);
    dish->AddFoodEntry(4, nullptr);
    EXPECT_TRUE(seat->CheckPutFood(dish)) << "3,4 fills an order for 4,3";
    EXPECT_EQ(seat->CheckPutFoods(dish), 6);
    FoodItem* plain = s.MakeFood(3);
    EXPECT_FALSE(seat->CheckPutFood(plain)) << "a plain food fills only its own id";
    plain->isServe = true;
    EXPECT_EQ(seat->CheckPutFoods(plain), -1) << "a food being served is never offered again";
}

TEST(CustomerServing, ACustomerWhoLeavesDuringTheHandOverIsNotPaid) {
    KitchenScene s;
    s.Timeline() = {CustomerTimeline{0.f, {1}}, CustomerTimeline{100.f, {1}}};
    s.Play();
    WaitForCustomers(s, 1);
    CustomerPlacement* seat = s.WaitingSeats()[0];
    bool taken = false;
    // The seat is chosen at once but the food lands later. The callback reports the moment at
    // which the giving station lets go of it.
    ASSERT_EQ(s.cm->OrderPlacement(s.MakeFood(1), [&] { taken = true; }), seat);
    // The patience runs out 0.05 seconds into the hand-over, before the food lands. The customer
    // must count as lost once, and the late landing must neither pay nor count a second departure.
    seat->timer = 0.05f;
    s.Step(0.3f);
    EXPECT_TRUE(taken) << "the station still lets go of the food";
    EXPECT_EQ(s.Rule().GetPassLevelValue(LevelPassType::COIN), 0);
    EXPECT_EQ(s.Rule().GetFailLevelValue(LevelFailType::NO_LEAVE), 1);
    EXPECT_EQ(s.Rule().customerMoveOut(), 1) << "left once";
}

TEST(CustomerSeats, EmptySeatsAtASecondChanceLoseNoCustomer) {
    KitchenScene s;
    s.Timeline() = {CustomerTimeline{0.f, {1}}};
    s.Play();
    WaitForCustomers(s, 1);
    // The only customer leaves without food, which empties the level and brings up the offer of
    // more customers.
    s.WaitingSeats()[0]->MoveOut();
    ASSERT_TRUE(s.StepUntil([&] { return s.links.DialogCount("MoreCustomerDialog") == 1; }, 3.f));
    s.Step(30.f);  // the offer stays open; empty seats must not run any patience
    s.links.LastDialog()->onContinue();
    EXPECT_TRUE(s.WaitingSeats().empty());
    s.Step(0.5f);
    EXPECT_EQ(s.Rule().GetFailLevelValue(LevelFailType::NO_LEAVE), 0);
}

TEST(CustomerSeats, PatienceFreezesAtTheEndAndRunsAgainWhenPlayGoesOn) {
    KitchenScene s;
    s.Play();
    WaitForCustomers(s, 1);
    CustomerPlacement* seat = s.WaitingSeats()[0];
    // The end-of-game callback is invoked directly, so the seat's reaction is tested without
    // finishing a level: true freezes the timer and false lets it run on.
    s.km->CallbackEndGames().Invoke(true);
    float frozen = seat->timer;
    s.Step(1.f);
    EXPECT_FLOAT_EQ(seat->timer, frozen);
    s.km->CallbackEndGames().Invoke(false);
    s.Step(1.f);
    EXPECT_LT(seat->timer, frozen);
}

TEST(CustomerOrderBubble, AnUnknownFoodShowsOneItemFewerButCountsInTheOrder) {
    // Cleared before the scene is built so that the message about food 7 can only come from this
    // order.
    Log::ClearRecent();
    KitchenScene s;
    s.Timeline() = {CustomerTimeline{0.f, {1, 999, 7}}};
    s.Play();
    WaitForCustomers(s, 1);
    CustomerOrder* order = s.WaitingSeats()[0]->order;
    // The total follows the three ids in the order, while the list of foods holds just the one
    // item that could be shown.
    EXPECT_EQ(order->TotalFood(), 3);
    EXPECT_EQ(order->foods.size(), 1u) << "999 is unknown, 7 has no order picture";
    EXPECT_TRUE(Log::Contains("KHONG TIMT HAY FOOD ORDER: 7"));
    EXPECT_NE(std::find(s.links.sounds.begin(), s.links.sounds.end(), "Sounds/Games/snd_OrderShow"),
              s.links.sounds.end());
}

TEST(CustomerFigures, AllBusyGivesNoneAndTheSeatStaysEmpty) {
    KitchenScene s({.seats = 3, .figures = 1});
    // All three customers are due at once and have a seat each, so the single figure is the only
    // thing in short supply.
    s.Timeline() = {CustomerTimeline{0.f, {1}}, CustomerTimeline{0.f, {2}}, CustomerTimeline{0.f, {1}}};
    s.Play();
    s.Step(2.f);
    EXPECT_EQ(s.WaitingSeats().size(), 1u);
    EXPECT_EQ(s.cm->FreeCustomer(), nullptr);
    // A customer is counted on getting a figure, not on falling due in the timeline.
    EXPECT_EQ(s.Rule().customerCount(), 1) << "the second customer waits for a figure";
}

TEST(CustomerFigures, AFigureLeavingDuringAPauseWalksOnAfterIt) {
    KitchenScene s({.seats = 1, .figures = 1});
    s.Timeline() = {CustomerTimeline{0.f, {1}}, CustomerTimeline{100.f, {1}}};
    s.Play();
    ASSERT_TRUE(s.StepUntil([&] { return s.seats[0]->isWaiting; }, 3.f));
    Customer* figure = s.figures[0];
    ASSERT_NE(s.Serve(1), nullptr);
    // The hand-over lands and the customer gets up; the kitchen pauses before the walk out.
    ASSERT_TRUE(s.StepUntil([&] { return !s.seats[0]->isWaiting; }, 1.f));
    // A leaving figure waits half a second before it walks, and the loop above stops as soon as
    // the seat is free, so the pause falls into that wait.
    s.km->PauseGame();
    s.Step(1.f);
    // The paused second is longer than the wait, so a figure that is still busy shows that the
    // walk out is held back too.
    EXPECT_TRUE(figure->isBussy);
    s.km->ResumeGame();
    EXPECT_TRUE(s.StepUntil([&] { return !figure->isBussy; }, 3.f)) << "the figure goes back to the pool";
}

TEST(CustomerFigures, WalkTwoAndAHalfUnitsPerSecond) {
    KitchenScene s;
    s.Play();
    Node* target = s.engine.SceneRoot().CreateChild("Target");
    Customer* figure = s.figures[0];
    figure->node().SetWorldPosition({0.f, 0.f});
    // Positions are in pixels and the speed is in units, so the distance is scaled by kUnitPixels:
    // 10 units at 2.5 units per second take 4 seconds.
    target->SetWorldPosition({10.f * Customer::kUnitPixels, 0.f});
    EXPECT_FLOAT_EQ(figure->getTimeByDistance(*target), 4.f);
}

TEST(CustomerFigures, WalkInFacesTheRoomAndWalkOutStartsHalfASecondLater) {
    // With one seat and one figure, index 0 is sure to be the pair under test.
    KitchenScene s({.seats = 1, .figures = 1});
    s.Timeline() = {CustomerTimeline{0.f, {1}}, CustomerTimeline{100.f, {1}}};
    s.Play();
    s.engine.Step(0.1f);
    Customer* figure = s.figures[0];
    ASSERT_TRUE(figure->isBussy);
    EXPECT_EQ(figure->node().localScale.x, 1.f) << "a left door faces the figure into the room";
    // A walking figure is drawn one layer lower than a seated one: -1 on the way in, 0 once it has
    // reached the seat.
    EXPECT_EQ(figure->node().sortingOrder, -1);
    ASSERT_TRUE(s.StepUntil([&] { return s.seats[0]->isWaiting; }, 2.f));
    EXPECT_NEAR(figure->node().WorldPosition().x, s.seats[0]->node().WorldPosition().x, 0.01f);
    EXPECT_EQ(figure->node().sortingOrder, 0);
    float x = figure->node().WorldPosition().x;
    s.seats[0]->MoveOut();
    // The figure turns round at once, although its position does not change during the next 0.4
    // seconds.
    EXPECT_EQ(figure->node().localScale.x, -1.f);
    s.Step(0.4f);
    EXPECT_FLOAT_EQ(figure->node().WorldPosition().x, x) << "still waiting to start";
    ASSERT_TRUE(s.StepUntil([&] { return !figure->isBussy; }, 2.f));
    EXPECT_NEAR(figure->node().WorldPosition().x, s.cm->doors[0]->node().WorldPosition().x, 0.01f)
        << "the figure stays at the door";
}

}  // namespace
}  // namespace pantrova::kitchen_test
