// Trays: what they accept, the marker, serving on a tap and throwing away on a double tap.
#include "StationTestScene.h"
#include "kitchen/stations/TrayPlacement.h"
#include "platform/widgets/Image.h"

namespace pantrova::station_test {
namespace {

struct Tray {
    StationScene s;
    TrayPlacement* tray = nullptr;
    Tray() {
        s.NoTimelineCustomers();
        s.Play();
        tray = s.Station<TrayPlacement>("Tray");
    }
    // A bun with a patty: the dish of food 8.
    FoodItem* PattyBun() {
        FoodItem* dish = s.Put("Tray", 4);
        dish->AddIngredient(2);
        return dish;
    }
    bool Marker() { return tray->common.imgFood->node().ActiveSelf(); }
};

TEST(Tray, ADishPunchedAgainBeforeItsLastPunchEndedComesBackToItsSize) {
    Tray t;
    FoodItem* dish = t.s.Put("Tray", 4);  // a bun punches as it arrives
    ASSERT_NE(dish->panel, nullptr);
    t.s.Step(0.1f);
    dish->AddIngredient(2);  // and again as the patty goes on, mid-swing
    t.s.Step(1.f);
    EXPECT_EQ(dish->panel->localScale, (Vec2{1.f, 1.f}));
}

TEST(Tray, AcceptsOnlyItsSupplyFoodsAndShowsTheMarkerWhileHolding) {
    Tray t;
    ASSERT_TRUE(t.tray->isUnlock);
    EXPECT_FALSE(t.Marker());
    t.s.Put("Tray", 6);
    EXPECT_EQ(t.tray->CurrentFood(), nullptr) << "a cola is not a tray food";
    EXPECT_FALSE(t.Marker());
    t.s.Put("Tray", 4);
    EXPECT_NE(t.tray->CurrentFood(), nullptr);
    EXPECT_TRUE(t.Marker());
}

TEST(Tray, ADoubleTapServesAnOrderedDishAndThrowsAwayOneNobodyOrdered) {
    struct Case {
        std::vector<int> order;  // empty: nobody is seated
        bool served;
    };
    for (Case c : {Case{{8}, true}, Case{{6}, false}, Case{{}, false}}) {
        Tray t;
        CustomerPlacement* seat = c.order.empty() ? nullptr : t.s.Seat(c.order);
        FoodItem* dish = t.PattyBun();
        t.s.Tap("Tray");
        t.s.Tap("Tray");
        t.s.Step(0.6f);  // the counter reports the pair, then the serve flies
        EXPECT_EQ(t.tray->CurrentFood(), nullptr);
        EXPECT_FALSE(t.Marker());
        EXPECT_EQ(t.s.Fails(LevelFailType::NO_TRASH), c.served ? 0 : 1) << "order size " << c.order.size();
        if (seat) {
            EXPECT_EQ(seat->foodOrders.empty(), c.served);
        }
        (void)dish;
    }
}

TEST(Tray, ATapServesOnlyWhenSomebodyOrderedTheDish) {
    Log::ClearRecent();
    Tray t;
    t.s.Tap("Tray");
    t.s.Step(0.5f);
    EXPECT_TRUE(Log::Contains("FOOD NULL CMNR: 1 AREA : 710"));
    FoodItem* dish = t.PattyBun();
    t.s.Tap("Tray");
    t.s.Step(0.5f);
    EXPECT_EQ(t.tray->CurrentFood(), dish) << "nobody ordered it: it stays";
    EXPECT_TRUE(Log::Contains("KHONG CO CUSTOMER ODER FOOD: 4"));
    EXPECT_EQ(t.s.links.SoundCount("snd_FoodClick"), 2);
    CustomerPlacement* seat = t.s.Seat({8});
    t.s.Tap("Tray");
    t.s.Step(0.5f);
    EXPECT_EQ(t.tray->CurrentFood(), nullptr);
    EXPECT_TRUE(seat->foodOrders.empty());
}

TEST(Tray, ARefusedDishShowsTheBinAndATapOnTheBinThrowsItAway) {
    Tray t;
    Node* bin = t.tray->node().CreateChild("Trash");
    bin->size = {52.f, 52.f};
    bin->AddComponent<TrayTrash>();
    bin->SetActive(false);
    t.tray->trash = bin;
    t.PattyBun();
    t.s.Tap("Tray");
    t.s.Step(0.5f);
    EXPECT_EQ(t.s.links.SoundCount("snd_Refused"), 1) << "a tap that serves nobody is refused";
    ASSERT_TRUE(bin->ActiveSelf());
    t.s.engine.TapNode(bin);
    EXPECT_EQ(t.tray->CurrentFood(), nullptr);
    EXPECT_FALSE(bin->ActiveSelf());
    EXPECT_FALSE(t.Marker());
    EXPECT_EQ(t.s.links.SoundCount("snd_Trash"), 1);
    EXPECT_EQ(t.s.Fails(LevelFailType::NO_TRASH), 1) << "as a double tap would count it";
    t.s.engine.TapNode(bin);
    EXPECT_EQ(t.s.Fails(LevelFailType::NO_TRASH), 1) << "a hidden bin takes no taps";

    // A dish that leaves another way takes its bin with it.
    t.PattyBun();
    t.s.Tap("Tray");
    t.s.Step(0.5f);
    ASSERT_TRUE(bin->ActiveSelf());
    CustomerPlacement* seat = t.s.Seat({8});
    t.s.Tap("Tray");
    t.s.Step(0.5f);
    EXPECT_TRUE(seat->foodOrders.empty());
    EXPECT_FALSE(bin->ActiveSelf());
}

TEST(Tray, TapsDuringTheServingFlightChangeNothing) {
    Tray t;
    CustomerPlacement* seat = t.s.Seat({8, 6});
    FoodItem* dish = t.PattyBun();
    t.tray->OnHandleClick(1);
    ASSERT_TRUE(dish->isServe);
    EXPECT_FALSE(t.Marker()) << "hidden at once";
    EXPECT_EQ(t.tray->CurrentFood(), dish) << "held while it flies";
    t.s.engine.StepFrames(1, 0.05f);
    t.tray->OnHandleClick(1);
    t.tray->OnHandleClick(2);
    EXPECT_EQ(t.s.Fails(LevelFailType::NO_TRASH), 0);
    EXPECT_EQ(seat->foodOrders, std::vector<int>{6});
    t.s.Step(0.5f);
    EXPECT_EQ(t.tray->CurrentFood(), nullptr);
    EXPECT_EQ(t.tray->FoodAnchor()->Children().size(), 0u) << "the dish is gone with the flight";
}

TEST(Tray, TapsWhilePausedOrAfterTheEndDoNothing) {
    Tray t;
    t.PattyBun();
    t.s.km->PauseGame();
    t.s.Tap("Tray");
    t.s.Tap("Tray");
    t.s.Step(0.6f);
    EXPECT_NE(t.tray->CurrentFood(), nullptr);
    t.s.km->ResumeGame();
    t.s.km->AddMissionTarget(LevelPassType::SERVE, 3);
    t.s.km->FinishGame();
    t.s.Tap("Tray");
    t.s.Tap("Tray");
    t.s.Step(0.6f);
    EXPECT_NE(t.tray->CurrentFood(), nullptr);
    EXPECT_EQ(t.s.Fails(LevelFailType::NO_TRASH), 0);
}

TEST(Tray, OpensOnlyInALevelWhoseRegionsNameItsAreaOnceReached) {
    struct Case {
        int area;
        bool progress;
        bool unlocked;
        const char* log;
    };
    for (Case c : {Case{711, true, true, nullptr}, Case{715, true, false, nullptr},
                   Case{710, false, false, "KHONG TIM THAY FOOD DATA: 2"}}) {
        Log::ClearRecent();
        StationScene s;
        s.NoTimelineCustomers();
        if (!c.progress) s.links.progress.lineLevels.erase(304);
        s.Play();
        Node* n = s.table->node().CreateChild("Extra");
        auto* tray = n->AddComponent<TrayPlacement>();
        tray->areaid = c.area;
        tray->Init();
        EXPECT_EQ(tray->isUnlock, c.unlocked) << "area " << c.area;
        if (c.log) {
            EXPECT_TRUE(Log::Contains(c.log));
        }
    }
}

// A locked station is not drawn, except one an upgrade of an owned line opens: that one shows a
// quiet marker, and a tap on it gives the locked cue and a shake; a tap on a hidden one does
// nothing at all.
TEST(Tray, OnlyALockedStationAnUpgradeOpensShowsItsMarkerAndRefusesATap) {
    struct Case {
        int area;
        bool progress;
        bool marker;
    };
    for (Case c : {Case{711, true, false}, Case{715, true, true}, Case{710, false, false}}) {
        StationScene s;
        s.NoTimelineCustomers();
        if (!c.progress) s.links.progress.lineLevels.erase(304);
        s.Play();
        auto* tray = s.Station<TrayPlacement>("Tray");
        tray->areaid = c.area;
        tray->Init();
        ASSERT_NE(tray->common.panelLock, nullptr);
        EXPECT_EQ(tray->common.panelLock->ActiveSelf(), c.marker) << "area " << c.area;
        if (tray->isUnlock) continue;
        s.links.sounds.clear();
        EXPECT_TRUE(tray->TakeLockedTap(true)) << "a locked station takes the tap itself";
        EXPECT_TRUE(tray->TakeLockedTap(false)) << "a double tap answers nothing more";
        s.Step(0.6f);
        EXPECT_EQ(std::count(s.links.sounds.begin(), s.links.sounds.end(), Placement::kLockedSound),
                  c.marker ? 1 : 0)
            << "area " << c.area;
        EXPECT_EQ(s.links.sounds.size(), c.marker ? 1u : 0u) << "area " << c.area;
        EXPECT_EQ(tray->common.panelLock->localPosition.x, 0.f) << "the shake ends where it began";
        EXPECT_EQ(tray->CurrentFood(), nullptr);
    }
}

}  // namespace
}  // namespace pantrova::station_test
