// The cooker variants: the cooker that adds its food to a dish, the drink machine that serves
// from itself, and the machine that fills every empty dish spot.
#include "StationTestScene.h"
#include "kitchen/stations/Map1CookPlacement.h"
#include "kitchen/stations/Map4BeerMachine.h"
#include "kitchen/stations/VegetabelDishPlacement.h"
#include "kitchen/stations/VegetableMachinePlacement.h"

namespace pantrova::station_test {
namespace {

// Adds stations to a level that is already running, so each test can link a variant to exactly the
// stations it needs.
struct Variants {
    StationScene s;
    explicit Variants(std::vector<BoosterType> boosters = {}) {
        s.NoTimelineCustomers();
        s.links.data.boosters = std::move(boosters);
        s.Play();
    }
    // Builds a station of type T under the table and sets it up. The links keep the order given,
    // and the stations in them must already exist, so spots and trays are added before the machine
    // that fills them.
    template <class T>
    T* Add(const std::string& name, int areaid, std::vector<Placement*> links = {}) {
        Node* n = s.table->node().CreateChild(name);
        n->CreateChild("Food");
        auto* p = n->AddComponent<T>();
        p->common.panelFood = n->Find("Food");
        p->areaid = areaid;
        p->placements = std::move(links);
        // Init comes last because it works from the fields above: it settles whether the station
        // is unlocked, and a drink machine with INSTANT_COOK has already brewed when it returns.
        p->Init();
        return p;
    }
    void Tap(Placement* p) {
        s.engine.TapNode(&p->node());
        // This half second counts towards running phases, so the times in the tests below include
        // it for each tap.
        s.Step(0.5f);
    }
};

// The first tap takes 0.5 s and finds a raw patty, which the dish refuses. After 3 s more the
// patty has had 3.5 s, past its 3 s of cooking, and the same tap turns the dish from {4} into {4,
// 2}. The cooker's own item is used up, so its burning phase has to stop too.
TEST(DishCooker, AddsItsCookedFoodToTheDishAndUsesUpItsOwnItem) {
    Variants v;
    v.s.Put("Tray", 4);
    auto* cooker = v.Add<Map1CookPlacement>("Grill", 720, {v.s.Station("Tray")});
    ASSERT_TRUE(cooker->isUnlock);
    EXPECT_EQ(cooker->FreePlacement(), nullptr) << "an empty cooker has nothing to add";
    FoodItem* raw = cooker->CreateFood(1);
    cooker->PutFoodIn(raw);
    v.Tap(cooker);
    EXPECT_EQ(cooker->CurrentFood(), raw) << "no recipe takes a raw patty on a bun";
    v.s.Step(3.f);
    v.Tap(cooker);
    EXPECT_EQ(v.s.Station("Tray")->CurrentFood()->Ingredients(), (std::vector<int>{4, 2}));
    EXPECT_EQ(cooker->CurrentFood(), nullptr);
    EXPECT_EQ(cooker->cookState, CookerState::None);
    EXPECT_FALSE(cooker->IsBurntLoopPlaying());
}

TEST(DishCooker, ATapOnBurntFoodThrowsItAway) {
    Variants v;
    auto* cooker = v.Add<Map1CookPlacement>("Grill", 720, {v.s.Station("Tray")});
    cooker->PutFoodIn(cooker->CreateFood(1));
    // Past the 3 s of cooking and 4 s of burning, so the patty is burnt.
    v.s.Step(7.5f);
    ASSERT_EQ(cooker->CurrentFood()->foodID(), 3);
    // Called directly to read the result: true means the click did something, here throwing the
    // patty away.
    EXPECT_TRUE(cooker->OnClicked());
    EXPECT_EQ(cooker->CurrentFood(), nullptr);
    EXPECT_EQ(v.s.Fails(LevelFailType::NO_TRASH), 1);
}

TEST(ServingDrinkMachine, BrewsOntoItselfServesAndBrewsTheNext) {
    for (bool instant : {false, true}) {
        Variants v(instant ? std::vector<BoosterType>{BoosterType::INSTANT_COOK}
                           : std::vector<BoosterType>{});
        auto* machine = v.Add<Map4BeerMachine>("Tap", 706);
        // With INSTANT_COOK the drink is there as soon as the machine is set up, so only the
        // normal machine is checked for being empty and given its 2 s to brew.
        if (!instant) {
            EXPECT_EQ(machine->CurrentFood(), nullptr);
            v.s.Step(2.1f);
        }
        FoodItem* first = machine->CurrentFood();
        ASSERT_NE(first, nullptr) << "instant " << instant;
        // A raw pointer cannot tell whether its object still exists. The reference turns false
        // once the drink is destroyed, which the check after the flight relies on.
        ObjectRef<FoodItem> firstRef(first);
        EXPECT_EQ(first->foodID(), 6);
        v.Tap(machine);
        EXPECT_EQ(machine->CurrentFood(), first) << "nobody ordered it";
        CustomerPlacement* seat = v.s.Seat({6, 8});
        v.Tap(machine);
        // Only the cola (6) is crossed off; the customer goes on waiting for 8.
        EXPECT_EQ(seat->foodOrders, std::vector<int>{8});
        v.s.Step(0.5f);
        EXPECT_FALSE(firstRef) << "the served drink is gone after its flight";
        if (instant) {
            // The next drink was brewed at once; the end of the first one's flight keeps it.
            ASSERT_NE(machine->CurrentFood(), nullptr);
            EXPECT_NE(machine->CurrentFood(), first);
        } else {
            // Just 1 s has passed since the serving tap, half of it inside Tap, so the next 2 s
            // brew cannot have finished yet.
            EXPECT_EQ(machine->cookState, CookerState::Cooking) << "brewing the next";
        }
    }
}

// A machine whose area is not open yet in this level brews nothing, so it cannot serve from a
// locked station either.
TEST(ServingDrinkMachine, StaysColdWhileLocked) {
    Variants v;
    // Erased before the machine is added, because its Init reads the progress. The level itself is
    // already running.
    v.s.links.progress.lineLevels.erase(303);
    auto* machine = v.Add<Map4BeerMachine>("Tap", 706);
    ASSERT_FALSE(machine->isUnlock);
    v.s.Step(5.f);
    EXPECT_EQ(machine->cookState, CookerState::None);
    EXPECT_EQ(machine->CurrentFood(), nullptr);
    // A customer who wants exactly this drink is seated, so a refused click cannot be put down to
    // nobody having ordered it.
    CustomerPlacement* seat = v.s.Seat({6});
    EXPECT_FALSE(machine->OnClicked());
    EXPECT_EQ(seat->foodOrders, std::vector<int>{6});
}

// One run of the machine serves all its linked spots, unlike the cola machine, which fills one
// spot per phase. It runs only when tapped and its food does not go on to burn.
TEST(FillingMachine, OneTapFillsEveryEmptySpotAndNothingBurns) {
    Variants v;
    auto* a = v.Add<VegetabelDishPlacement>("SpotA", 731);
    auto* b = v.Add<VegetabelDishPlacement>("SpotB", 732);
    ASSERT_TRUE(a->isUnlock && b->isUnlock);
    EXPECT_TRUE(a->CheckReady()) << "an empty spot is ready for delivery";
    auto* machine = v.Add<VegetableMachinePlacement>("Machine", 712, {a, b});
    v.s.Step(5.f);
    EXPECT_EQ(machine->cookState, CookerState::None) << "it does not start by itself";
    v.Tap(machine);
    EXPECT_EQ(machine->cookState, CookerState::Cooking);
    v.Tap(machine);  // a tap while running starts nothing more
    v.s.Step(3.f);
    ASSERT_NE(a->CurrentFood(), nullptr);
    ASSERT_NE(b->CurrentFood(), nullptr);
    EXPECT_EQ(a->CurrentFood()->foodID(), 2);
    EXPECT_FALSE(a->CheckReady());
    // Much longer than a cooker's 4 s burning phase. The food is still 2, and the machine is idle
    // again instead of starting another run.
    v.s.Step(20.f);
    EXPECT_EQ(a->CurrentFood()->foodID(), 2);
    EXPECT_EQ(machine->cookState, CookerState::None);
    // A spot serves its food to a customer who ordered it, once.
    CustomerPlacement* seat = v.s.Seat({2});
    // The order for 2 is met by spot A alone. The machine does not refill by itself, so A stays
    // empty after its flight while B keeps its food.
    v.Tap(a);
    EXPECT_TRUE(seat->foodOrders.empty());
    EXPECT_EQ(a->CurrentFood(), nullptr);
    EXPECT_NE(b->CurrentFood(), nullptr);
}

}  // namespace
}  // namespace pantrova::station_test
