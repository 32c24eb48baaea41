// The station base and the food item: taps by kitchen state, updates by pause and end, free
// stations, moving foods and the ids a food is made of.
#include "KitchenTestScene.h"
#include "kitchen/stations/Placement.h"
#include "platform/widgets/Image.h"

namespace pantrova::kitchen_test {
namespace {

// A station that takes any food and counts what reaches it.
class TestStation : public Placement {
public:
    int taps = 0, doubleTaps = 0, updates = 0;
    // Setting this to false makes the station refuse foods, while null is refused either way.
    bool accepts = true;
    bool OnClicked() override {
        ++taps;
        return true;
    }
    bool OnDoubleClicled() override {
        ++doubleTaps;
        return true;
    }
    void CustomUpdate(float) override { ++updates; }
    bool CheckPutFood(FoodItem* food) override { return accepts && food != nullptr; }
    // Unlocks without consulting any level data, so tests lock a station themselves through
    // isUnlock.
    void LoadPlacementData() override { isUnlock = true; }
};

// Builds a row of test stations, each with its own food anchor, and leaves Init to the test.
struct Stations {
    KitchenScene& s;
    std::vector<TestStation*> list;
    explicit Stations(KitchenScene& scene, int count) : s(scene) {
        Node* parent = s.engine.SceneRoot().CreateChild("Stations");
        for (int i = 0; i < count; ++i) {
            Node* n = parent->CreateChild("S" + std::to_string(i));
            // All stations share one spot and size, so tests tap them by node path and not by
            // position.
            n->size = {50.f, 50.f};
            n->CreateChild("Food");
            auto* st = n->AddComponent<TestStation>();
            st->common.panelFood = n->Find("Food");
            st->areaid = i + 1;
            list.push_back(st);
        }
    }
    TestStation* operator[](size_t i) { return list[i]; }
};

TEST(StationTaps, ReachAStationOnlyWhilePlaying) {
    KitchenScene s;
    // Build is used in place of Play so that the first tap lands before the level has started.
    s.Build();
    Stations st(s, 1);
    st[0]->Init();
    auto tap = [&] { s.engine.InjectTap("Scene/Stations/S0"); };
    tap();
    EXPECT_EQ(st[0]->taps, 0) << "before the level has started";
    ASSERT_TRUE(s.engine.StepUntil([&] { return s.km->State() == GameState::PLAYING; }, 20));
    s.Step(0.5f);
    tap();
    EXPECT_EQ(st[0]->taps, 1);
    s.Step(0.5f);  // past the double-tap window
    s.km->PauseGame();
    tap();
    EXPECT_EQ(st[0]->taps, 1) << "while paused";
    s.km->ResumeGame();
    s.Step(0.5f);
    tap();
    // No frame passes between the two taps. Both count as taps, 1 + 2 = 3, and the second one is
    // also the double tap.
    tap();
    EXPECT_EQ(st[0]->taps, 3);
    EXPECT_EQ(st[0]->doubleTaps, 1);
    // 100 coins meet the target, so FinishGame ends the level as won and makes no offer of more
    // customers.
    s.km->AddMissionTarget(LevelPassType::COIN, 100);
    s.km->FinishGame();
    s.Step(0.5f);
    tap();
    EXPECT_EQ(st[0]->taps, 3) << "after the end";
}

TEST(StationUpdates, StopDuringAPauseButNotAfterTheEnd) {
    KitchenScene s;
    s.Play();
    Stations st(s, 1);
    st[0]->Init();
    s.engine.StepFrames(2);
    EXPECT_EQ(st[0]->updates, 2);
    s.km->PauseGame();
    s.engine.StepFrames(3);
    EXPECT_EQ(st[0]->updates, 2);
    s.km->ResumeGame();
    s.km->AddMissionTarget(LevelPassType::COIN, 100);
    s.km->FinishGame();
    // A pause requested after the end must have no effect: the 3 frames below still bring the
    // count from 2 to 5.
    s.km->PauseGame();
    s.engine.StepFrames(3);
    EXPECT_EQ(st[0]->updates, 5) << "after the end a station keeps running, pause or not";
}

TEST(StationFreePlacement, SkipsLockedAndOccupiedStationsInLinkOrder) {
    KitchenScene s;
    s.Play();
    Stations st(s, 4);
    for (auto* x : st.list) x->Init();
    EXPECT_EQ(st[0]->FreePlacement(), nullptr) << "no linked stations";
    // The search follows this order: the first is locked, the second holds a food, so the third is
    // the answer.
    st[0]->placements = {st[1], st[2], st[3]};
    st[1]->isUnlock = false;
    st[2]->PutFoodIn(st[2]->CreateFood(1));
    ASSERT_NE(st[2]->CurrentFood(), nullptr);
    EXPECT_EQ(st[0]->FreePlacement(), st[3]);
    // Two stations linked to the same one: the first to act takes it, the other finds it taken.
    st[1]->isUnlock = true;
    st[1]->placements = {st[3]};
    st[2]->placements = {st[3]};
    st[1]->PutFoodIn(st[1]->CreateFood(2));
    // The free station is looked up when the food moves, not earlier, so it reflects what other
    // stations have done by then.
    st[1]->TakeFoodTo(st[1]->FreePlacement());
    EXPECT_NE(st[3]->CurrentFood(), nullptr);
    // The shared station is now occupied and there is no other link to fall back on.
    EXPECT_EQ(st[2]->FreePlacement(), nullptr);
}

TEST(StationMoves, TakeFoodToFromAnEmptyStationLeavesTheOtherAlone) {
    KitchenScene s;
    s.Play();
    Stations st(s, 2);
    for (auto* x : st.list) x->Init();
    FoodItem* held = st[1]->CreateFood(1);
    st[1]->PutFoodIn(held);
    // The giver is empty. The move must not clear or replace what the taker already holds.
    st[0]->TakeFoodTo(st[1]);
    EXPECT_EQ(st[1]->CurrentFood(), held);
    st[1]->TakeFoodTo(st[0]);
    EXPECT_EQ(st[0]->CurrentFood(), held);
    EXPECT_EQ(st[1]->CurrentFood(), nullptr);
    EXPECT_EQ(held->node().Parent(), st[0]->common.panelFood) << "the food snaps onto the taker's anchor";
}

TEST(StationMoves, ARefusedFoodLeavesTheStationUnchanged) {
    // The log is shared between tests, so old messages are dropped before searching it.
    Log::ClearRecent();
    KitchenScene s;
    s.Play();
    Stations st(s, 1);
    st[0]->Init();
    st[0]->accepts = false;
    FoodItem* food = st[0]->CreateFood(1);
    st[0]->PutFoodIn(food);
    EXPECT_EQ(st[0]->CurrentFood(), nullptr);
    EXPECT_TRUE(Log::Contains("KHONG DU DIEU KIEN"));
    EXPECT_EQ(food->node().Parent(), st[0]->common.panelFood) << "created there, held by no station";
}

TEST(StationCreateFood, NeedsAKnownFoodWithATemplate) {
    Log::ClearRecent();
    KitchenScene s;
    s.Play();
    Stations st(s, 1);
    // 999 has no config at all, while 8 has one but no template. Only the second case is logged.
    EXPECT_EQ(st[0]->CreateFood(999), nullptr);
    EXPECT_FALSE(Log::Contains("KHONG TIM THAY FOOD PREFAB")) << "an unknown id is none, silently";
    EXPECT_EQ(st[0]->CreateFood(8), nullptr);
    EXPECT_TRUE(Log::Contains("KHONG TIM THAY FOOD PREFAB: 8"));
    FoodItem* food = st[0]->CreateFood(1);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->foodID(), 1);
    EXPECT_EQ(st[0]->CurrentFood(), nullptr) << "creating does not put the food in";
}

TEST(FoodItemRecord, ACookedStageReplacesTheRawIdInPlace) {
    KitchenScene s;
    s.Play();
    // The record starts as {7}, and the added 5 makes it {7, 5}. Each new config then overwrites
    // the first entry and leaves the 5 where it is.
    FoodItem* food = s.MakeFood(7);
    food->AddFoodEntry(5, nullptr);
    food->SetConfig(*s.links.data.foods.FoodConfig(4));
    EXPECT_EQ(food->Ingredients(), (std::vector<int>{4, 5}));
    food->SetConfig(*s.links.data.foods.FoodConfig(3));
    EXPECT_EQ(food->Ingredients(), (std::vector<int>{3, 5}));
}

TEST(FoodItemRecord, APictureBeyondTheUpgradeLevelsKeepsThePreviousOne) {
    KitchenScene s;
    s.Play();
    Stations st(s, 1);
    FoodItem* food = st[0]->CreateFood(1);
    ASSERT_NE(food->imgFood, nullptr);
    EXPECT_EQ(food->imgFood->picture, "Art/Emoji/1f354");
    // A marker no config contains, so any picture loaded later would show up as a change.
    food->imgFood->picture = "shown";
    // Level 1 asks for a second picture, which this food does not have.
    s.links.progress.foodLevels[1] = 1;  // the food has one picture only
    food->LoadImage();
    EXPECT_EQ(food->imgFood->picture, "shown");
}

}  // namespace
}  // namespace pantrova::kitchen_test
