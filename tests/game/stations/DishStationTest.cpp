// Supply, ingredient and holder stations, drink spots and the dish item: what a tap creates,
// which dish takes an ingredient, and serving drinks.
#include "StationTestScene.h"
#include "kitchen/stations/DIshIngredientPlacement.h"
#include "kitchen/stations/DrinkPlacement.h"
#include "kitchen/stations/FoodIngredientItem.h"
#include "kitchen/stations/IngredientPlacement.h"
#include "kitchen/stations/StationContent.h"
#include "kitchen/stations/TrayPlacement.h"
#include "platform/widgets/Image.h"

namespace pantrova::station_test {
namespace {

// No customers arrive by themselves here, so nothing is ordered until a test seats someone. That
// keeps serving out of the tests that are only about building a dish.
struct Kitchen {
    StationScene s;
    Kitchen() {
        s.NoTimelineCustomers();
        s.Play();
    }
    FoodItem* TrayFood() { return s.Station("Tray")->CurrentFood(); }
    // Taps apart enough that none pairs with the one before.
    void Tap(const std::string& name) {
        s.Tap(name);
        s.Step(0.5f);
    }
    // A second tray linked after the first, for choices between two dishes.
    TrayPlacement* SecondTray() {
        Node* n = s.table->node().CreateChild("Tray2");
        n->CreateChild("Food");
        auto* tray = n->AddComponent<TrayPlacement>();
        // The food anchor and the area are set by hand before Init, which sets the tray up from
        // them. The new tray is not linked to a bin yet; a test has to add it to the bin's
        // placements.
        tray->common.panelFood = n->Find("Food");
        tray->areaid = 711;
        tray->Init();
        return tray;
    }
};

TEST(SupplyStation, PutsItsFoodIntoTheFirstFreeLinkedStationOnly) {
    // The log is cleared first, so the message looked for below cannot be left over from an
    // earlier test.
    Log::ClearRecent();
    Kitchen k;
    k.Tap("BunBin");
    ASSERT_NE(k.TrayFood(), nullptr);
    EXPECT_EQ(k.TrayFood()->foodID(), 4);
    EXPECT_NE(dynamic_cast<FoodIngredientItem*>(k.TrayFood()), nullptr) << "a bun is a dish item";
    EXPECT_EQ(k.s.links.SoundCount("snd_Bin"), 1);
    EXPECT_EQ(k.s.links.SoundCount("snd_Refused"), 0);
    FoodItem* first = k.TrayFood();
    k.Tap("BunBin");
    // Compares the item itself and not its id, because a second bun replacing the first would have
    // the same id.
    EXPECT_EQ(k.TrayFood(), first) << "the tray is taken";
    EXPECT_TRUE(Log::Contains("KHONG CO PLACEMENT FREE"));
    EXPECT_EQ(k.s.links.SoundCount("snd_Refused"), 1) << "a tap that does nothing says so";
    EXPECT_EQ(k.s.Station("Tray")->FoodAnchor()->Children().size(), 1u) << "nothing extra was created";
}

TEST(SupplyStation, APattyGoesOntoTheCookerAndStartsCooking) {
    Kitchen k;
    k.Tap("PattyBin");
    auto* cooker = k.s.Station<CookPlacement>("Cooker");
    ASSERT_NE(cooker->CurrentFood(), nullptr);
    // The tap helper steps 0.5 s after the tap, which is well inside the 3 s cooking phase, so the
    // patty is still raw.
    EXPECT_EQ(cooker->CurrentFood()->foodID(), 1);
    EXPECT_EQ(cooker->cookState, CookerState::Cooking);
}

TEST(SupplyStation, ALockedStationTakesNoTaps) {
    StationScene s;
    s.NoTimelineCustomers();
    // Both bins depend on progress entry 302, so erasing it before Play locks the two together.
    s.links.progress.lineLevels.erase(302);
    s.Play();
    for (auto name : {"BunBin", "LettuceBin"}) {
        EXPECT_FALSE(s.Station(name)->isUnlock) << name;
        s.Tap(name);
        s.Step(0.5f);
    }
    EXPECT_EQ(s.Station("Tray")->CurrentFood(), nullptr);
    // This is the check that counts for the lettuce bin. Its tap could not have filled an empty
    // tray anyway, but an unlocked bin sounds even when its ingredient is refused.
    EXPECT_EQ(s.links.SoundCount("snd_Bin"), 0) << "no sound, no punch";
}

// The dish goes from {4} to {4, 2} to {4, 2, 5}: bun, cooked patty, lettuce. The same lettuce tap
// is refused at {4} and accepted at {4, 2}, so what is already on the dish decides, not the bin.
TEST(IngredientBin, ALowPriorityIngredientWaitsForTheLeadingOne) {
    Kitchen k;
    k.Tap("BunBin");
    FoodItem* dish = k.TrayFood();
    k.Tap("LettuceBin");
    EXPECT_EQ(dish->Ingredients(), std::vector<int>{4}) << "lettuce before the patty is refused";
    // One sound is from the bun bin and one from the refused lettuce.
    EXPECT_EQ(k.s.links.SoundCount("snd_Bin"), 2) << "the refused tap still sounds";
    k.s.Put("Holder", 2);
    k.Tap("Holder");
    EXPECT_EQ(dish->Ingredients(), (std::vector<int>{4, 2}));
    EXPECT_EQ(k.s.Station("Holder")->CurrentFood(), nullptr) << "the holder's copy is used up";
    k.Tap("LettuceBin");
    EXPECT_EQ(dish->Ingredients(), (std::vector<int>{4, 2, 5}));
}

// The holder follows a stricter rule than a bin. The last check asks DishFor about the same tray
// and the same patty under the bin's rule and gets the tray back, so the refusal comes from the
// holder's rule and not from the set-up.
TEST(PreparedIngredientHolder, AddsOnlyToADishWhoseBaseLeadsTheRecipe) {
    Kitchen k;
    // A plate leads its recipe with priority 1 below the patty's 2.
    k.s.Put("Tray", 9);
    FoodItem* patty = k.s.Put("Holder", 2);
    k.Tap("Holder");
    EXPECT_EQ(k.TrayFood()->Ingredients(), std::vector<int>{9});
    EXPECT_EQ(k.s.Station("Holder")->CurrentFood(), patty) << "refused: the holder keeps its patty";
    // The bin rule would have taken it: every leading ingredient is then on the plate.
    EXPECT_EQ(
        station_content::DishFor({k.s.Station("Tray")}, 2, station_content::DishRule::LeadingIngredients),
        k.s.Station("Tray"));
}

// Both dishes start as {4, 2}, so they are equally ready and only the order of the links can
// decide. The first tap gives the lettuce to the tray. The tray then has its lettuce, so the
// second tap falls through to the other dish.
TEST(IngredientBin, OfTwoDishesThatCanTakeItTheFirstLinkedGetsIt) {
    Kitchen k;
    TrayPlacement* second = k.SecondTray();
    ASSERT_TRUE(second->isUnlock);
    k.s.Put("Tray", 4);
    second->PutFoodIn(second->CreateFood(4));
    // The cast gives both list entries the type Placement*, which a braced list in a range-for
    // needs in order to deduce its element type.
    for (Placement* t : {k.s.Station("Tray"), static_cast<Placement*>(second)})
        t->CurrentFood()->AddIngredient(2);
    auto* bin = k.s.Station<IngredientPlacement>("LettuceBin");
    bin->placements = {k.s.Station("Tray"), second};
    k.Tap("LettuceBin");
    EXPECT_EQ(k.TrayFood()->Ingredients(), (std::vector<int>{4, 2, 5}));
    EXPECT_EQ(second->CurrentFood()->Ingredients(), (std::vector<int>{4, 2}));
    k.Tap("LettuceBin");
    EXPECT_EQ(second->CurrentFood()->Ingredients(), (std::vector<int>{4, 2, 5})) << "then the next";
}

// IsIngredient answers true when the dish cannot take the food, which covers more than having it
// already. It is false for lettuce (5) while its position is free, and true both for lettuce once
// added and for cola (6), which has no position at all.
TEST(DishItem, TakesTheSameIngredientOnceAndOnlyWhereAPositionIsFree) {
    Kitchen k;
    auto* dish = dynamic_cast<FoodIngredientItem*>(k.s.Put("Tray", 4));
    ASSERT_NE(dish, nullptr);
    ASSERT_EQ(dish->ingredientPos.size(), 2u);
    EXPECT_FALSE(dish->IsIngredient(5));
    EXPECT_TRUE(dish->IsIngredient(6)) << "no position takes a cola";
    dish->AddIngredient(5);
    dish->AddIngredient(5);
    EXPECT_EQ(dish->Ingredients(), (std::vector<int>{4, 5}));
    // A repeated ingredient must not leave a second item on the position either, even though the
    // list of ids looks right.
    EXPECT_EQ(dish->ingredientPos[1].panel->Children().size(), 1u);
    EXPECT_TRUE(dish->IsIngredient(5)) << "its position is taken";
    dish->AddIngredient(6);
    EXPECT_EQ(dish->Ingredients(), (std::vector<int>{4, 5}));
    dish->AddIngredient(12);  // a food without a template
    EXPECT_EQ(dish->Ingredients(), (std::vector<int>{4, 5}));
}

TEST(DishItem, TheOrderPictureKindShowsItOncePutIntoAStation) {
    Kitchen k;
    Node* n = k.s.engine.SceneRoot().CreateChild("Dish");
    Node* image = n->CreateChild("Image");
    auto* dish = n->AddComponent<Map2FoodIngredient>();
    // The image is bound before Init, because Init already sets its picture. Putting the dish into
    // a station then swaps that picture for the order one.
    dish->imgFood = image->AddComponent<Image>();
    dish->Init(*k.s.links.data.foods.FoodConfig(4));
    EXPECT_EQ(dish->imgFood->picture, "Art/Emoji/Bun");
    k.s.Station("Tray")->PutFoodIn(dish);
    EXPECT_EQ(dish->imgFood->picture, "Order/Bun");
}

TEST(DrinkSpot, ServesItsDrinkToACustomerWhoOrderedItAndKeepsOneNobodyWants) {
    Kitchen k;
    // The cola machine fills this spot by itself after one 2 s phase, so 5 s is ample.
    ASSERT_TRUE(k.s.StepUntil([&] { return k.s.Station("Cola0")->CurrentFood() != nullptr; }, 5));
    FoodItem* cola = k.s.Station("Cola0")->CurrentFood();
    // The count is taken just before the tap, so the check below measures what this tap adds and
    // not what was played earlier.
    int sounds = k.s.links.SoundCount("snd_Drink");
    k.Tap("Cola0");
    EXPECT_EQ(k.s.Station("Cola0")->CurrentFood(), cola) << "nobody ordered it";
    EXPECT_EQ(k.s.links.SoundCount("snd_Drink"), sounds + 1);

    CustomerPlacement* seat = k.s.Seat({6, 8});
    ASSERT_NE(seat, nullptr);
    // Uses the scene's own Tap, which leaves the clock to the test. The Kitchen helper would step
    // 0.5 s, and the flight would be over before the second tap.
    k.s.Tap("Cola0");
    // The drink is marked as served at the tap, while it still sits in the spot until its flight
    // ends. The mark is what keeps the second tap from serving it again.
    EXPECT_TRUE(cola->isServe);
    k.s.Tap("Cola0");  // during the flight: a second tap serves nothing more
    k.s.Step(0.5f);
    EXPECT_EQ(seat->foodOrders, std::vector<int>{8});
    // Compared with the old cola and not with null, because the machine refills an emptied spot by
    // itself.
    EXPECT_EQ(k.s.Station("Cola0")->CurrentFood() == cola, false) << "emptied when the flight ended";
}

}  // namespace
}  // namespace pantrova::station_test

namespace pantrova::station_test {
namespace {

// A bin with no area line follows the upgrade of the food it deals in (lettuce has one picture).
TEST(IngredientBin, WithoutAnAreaLineItFollowsItsFoodsUpgrade) {
    struct Case {
        // No value means that the food has no upgrade entry at all, which is different from an
        // entry at level 0.
        std::optional<int> level;
        bool unlocked;
        const char* picture;
    };
    // Level 0 has a picture, so the bin opens and shows it. Level 1 has none, and a missing entry
    // gives no level to look up, so both leave the bin locked with an empty picture.
    for (Case c : {Case{0, true, "Art/Up/lettuce_icon"}, Case{1, false, ""}, Case{std::nullopt, false, ""}}) {
        StationScene s;
        s.NoTimelineCustomers();
        if (c.level) {
            s.links.progress.foodLevels[5] = *c.level;
        } else {
            s.links.progress.foodLevels.erase(5);
        }
        s.Play();
        Node* n = s.table->node().CreateChild("Bin");
        Node* image = n->CreateChild("Image");
        auto* bin = n->AddComponent<IngredientPlacement>();
        // The image has to be bound before Init, which chooses the picture and the lock state
        // together.
        bin->common.imgFood = image->AddComponent<Image>();
        bin->areaid = 740;
        bin->Init();
        EXPECT_EQ(bin->isUnlock, c.unlocked) << "level " << c.level.value_or(-1);
        EXPECT_EQ(bin->common.imgFood->picture, c.picture) << "level " << c.level.value_or(-1);
    }
}

}  // namespace
}  // namespace pantrova::station_test
