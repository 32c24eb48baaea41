// The station pieces shipped with the game load, bind their parts and are the right kinds.
#include "StationTestScene.h"
#include "kitchen/stations/BeerMachinePlacement.h"
#include "kitchen/stations/BeerPlacementItem.h"
#include "kitchen/stations/CookerClock.h"
#include "kitchen/stations/DIshIngredientPlacement.h"
#include "kitchen/stations/DrinkPlacement.h"
#include "kitchen/stations/IngredientPlacement.h"
#include "kitchen/stations/Map1CookPlacement.h"
#include "kitchen/stations/Map4BeerMachine.h"
#include "kitchen/stations/TrayPlacement.h"
#include "kitchen/stations/VegetabelDishPlacement.h"
#include "kitchen/stations/VegetableMachinePlacement.h"
#include "platform/anim/AnimationClips.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/widgets/Image.h"
#include "support/GameWorld.h"

namespace pantrova::station_test {
namespace {

// Runs on the game's own content instead of the small fixture restaurant. The kitchen and station
// types are registered here, before a test makes its first piece, so that the components named in
// the pieces can be created.
struct Shipped : test::GameWorld {
    Shipped() : GameWorld(PANTROVA_SOURCE_CONTENT, 5) {
        RegisterKitchenTypes();
        RegisterStationTypes();
    }
};

// A template function instead of a lambda per row, so its address fits the plain function pointer
// in the table. The cast also accepts derived kinds, so a row proves that a piece is at least the
// kind named.
template <class T>
bool IsA(Placement* p) {
    return dynamic_cast<T*>(p) != nullptr;
}

TEST(ShippedStations, EveryPieceLoadsAsItsKindWithItsDisplayParts) {
    Shipped s;
    struct Case {
        const char* path;
        bool (*kind)(Placement*);
        // Set just for the pieces whose kind derives from CookPlacement, as the loop casts those
        // to reach their clock.
        bool cooker;
    };
    for (Case c : {Case{"Kitchen/Stations/Cooker", IsA<CookPlacement>, true},
                   Case{"Kitchen/Stations/DishCooker", IsA<Map1CookPlacement>, true},
                   Case{"Kitchen/Stations/DrinkMachine", IsA<BeerMachinePlacement>, true},
                   Case{"Kitchen/Stations/ServingDrinkMachine", IsA<Map4BeerMachine>, true},
                   Case{"Kitchen/Stations/FillingMachine", IsA<VegetableMachinePlacement>, true},
                   Case{"Kitchen/Stations/SupplyBin", IsA<DishPlacement>, false},
                   Case{"Kitchen/Stations/IngredientBin", IsA<IngredientPlacement>, false},
                   Case{"Kitchen/Stations/IngredientHolder", IsA<DIshIngredientPlacement>, false},
                   Case{"Kitchen/Stations/DrinkSpot", IsA<DrinkPlacement>, false},
                   Case{"Kitchen/Stations/ReadyDishSpot", IsA<VegetabelDishPlacement>, false},
                   Case{"Kitchen/Stations/Tray", IsA<TrayPlacement>, false}}) {
        Node* n = s.Make(c.path);
        ASSERT_NE(n, nullptr) << c.path;
        // Asking for the base type finds whichever station the piece carries, so a piece of the
        // wrong kind is reported by the kind check and not as a missing component.
        auto* p = n->GetComponent<Placement>();
        ASSERT_NE(p, nullptr) << c.path;
        EXPECT_TRUE(c.kind(p)) << c.path;
        // These use EXPECT, so one run lists all the parts a piece lacks. The node and the station
        // use ASSERT because the lines after them dereference both.
        EXPECT_NE(p->common.panelUnlock, nullptr) << c.path;
        EXPECT_NE(p->common.panelLock, nullptr) << c.path;
        EXPECT_NE(p->common.panelFood, nullptr) << c.path;
        EXPECT_NE(p->common.imgFood, nullptr) << c.path;
        if (c.cooker) {
            EXPECT_NE(dynamic_cast<CookPlacement*>(p)->theClock, nullptr) << c.path;
        }
    }
}

TEST(ShippedStations, TheCookerSmokeHoldsBothClips) {
    Shipped s;
    auto* cooker = s.Make("Kitchen/Stations/Cooker")->GetComponent<CookPlacement>();
    ASSERT_NE(cooker->smokeAnimation, nullptr);
    ASSERT_NE(cooker->panelAnimation, nullptr);
    // The smoke panel starts hidden; a cooker shows it when its food burns.
    EXPECT_FALSE(cooker->panelAnimation->ActiveSelf());
    // The animation holds a reference to its clips, so the asset is loaded through it. Both clips
    // are looked up by the constants that CookPlacement declares, which catches a clip renamed in
    // the content but not in the code.
    auto clips = LoaderUtility::Instance().GetAsset<AnimationClips>(cooker->smokeAnimation->clips);
    ASSERT_NE(clips, nullptr);
    EXPECT_NE(clips->Find(CookPlacement::kSmokeCooking), nullptr);
    EXPECT_NE(clips->Find(CookPlacement::kSmokeBurnt), nullptr);
}

TEST(ShippedStations, TheBeerMachineCupFollowsTheDrinksUpgrade) {
    Shipped s;
    kitchen_test::RecordingWallet wallet;  // the cup follows the upgrade progress only
    // Only the wallet is linked, and the wallet holds the upgrade progress that the cup reads.
    KitchenLinks::Install({.wallet = &wallet});
    auto* item = s.Make("Kitchen/Stations/Items/BeerMachineItem")->GetComponent<BeerPlacementItem>();
    ASSERT_NE(item, nullptr);
    // Level 1 has the picture "cup1" and level 2 has an empty one. Going from 1 to 2 therefore
    // tells a picture that is kept from one that is cleared: the cup must go on showing "cup1".
    item->sprs = {{0, "cup0"}, {1, "cup1"}, {2, ""}};
    wallet.progress.foodLevels[item->foodId] = 1;
    // The argument is 0 while the progress says 1, so the result shows which of the two is used.
    item->SetLevel(0);
    EXPECT_EQ(item->level, 1) << "the drink's level, not the machine's";
    EXPECT_EQ(item->imgCup->picture, "cup1");
    wallet.progress.foodLevels[item->foodId] = 2;
    item->SetLevel(0);
    EXPECT_EQ(item->imgCup->picture, "cup1") << "an empty picture keeps the previous one";
    // The animation object is visible from StartCook until CompleteCook and hidden again
    // afterwards.
    item->StartCook();
    EXPECT_TRUE(item->anim->ActiveSelf());
    item->CompleteCook();
    EXPECT_FALSE(item->anim->ActiveSelf());
    // The wallet is a local variable, so the links are cleared before it goes out of scope.
    // Otherwise a later test could reach a destroyed wallet through them.
    KitchenLinks::Install({});
}

}  // namespace
}  // namespace pantrova::station_test
