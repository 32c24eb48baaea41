// Trays: what they accept, the marker, serving on a tap and throwing away on a double tap; a
// locked station's marker.
#include "StationTestScene.h"
#include "kitchen/stations/TrayPlacement.h"
#include "platform/widgets/Image.h"

namespace pantrova::station_test {
namespace {

// A tray in a playing kitchen without timeline customers, so an order exists only if the test
// seats somebody. The tray is looked up after Play(), because the table does not exist earlier.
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
        // Bun 4 and patty 2 together match an order for 8, though the item itself keeps the bun's
        // id.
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
    // Food 6 is refused outright: the tray stays empty and can still take the bun that follows.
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
    // The dish is the same 8 each time and the order varies: 8 is served, while an order for 6 or
    // no customer at all leads to the trash.
    for (Case c : {Case{{8}, true}, Case{{6}, false}, Case{{}, false}}) {
        Tray t;
        CustomerPlacement* seat = c.order.empty() ? nullptr : t.s.Seat(c.order);
        FoodItem* dish = t.PattyBun();
        // No frame runs between the two taps, so the counter sees one pair.
        t.s.Tap("Tray");
        t.s.Tap("Tray");
        t.s.Step(0.6f);  // the counter reports the pair, then the serve flies
        EXPECT_EQ(t.tray->CurrentFood(), nullptr);
        EXPECT_FALSE(t.Marker());
        // The trash count tells a served dish from a thrown one, since the tray ends up empty
        // either way.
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
    // A tap on an empty tray is still handled. The log gives the number of taps, 1, and the tray's
    // area.
    EXPECT_TRUE(Log::Contains("FOOD NULL CMNR: 1 AREA : 710"));
    FoodItem* dish = t.PattyBun();
    t.s.Tap("Tray");
    t.s.Step(0.5f);
    EXPECT_EQ(t.tray->CurrentFood(), dish) << "nobody ordered it: it stays";
    // The message names 4, the bun the dish was started with, and not 8.
    EXPECT_TRUE(Log::Contains("KHONG CO CUSTOMER ODER FOOD: 4"));
    // One click for the empty tray and one for the dish nobody ordered.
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
    // Calls the handler with the tap count directly, without the counter's delay, so the test can
    // act in the middle of the flight.
    t.tray->OnHandleClick(1);
    ASSERT_TRUE(dish->isServe);
    EXPECT_FALSE(t.Marker()) << "hidden at once";
    EXPECT_EQ(t.tray->CurrentFood(), dish) << "held while it flies";
    // One short frame moves the dish but does not finish the flight. The single and the double tap
    // that follow must neither serve again nor throw it away.
    t.s.engine.StepFrames(1, 0.05f);
    t.tray->OnHandleClick(1);
    t.tray->OnHandleClick(2);
    EXPECT_EQ(t.s.Fails(LevelFailType::NO_TRASH), 0);
    // The 8 is crossed off when the flight starts, before the dish has arrived.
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
    // Three serves are the number the fixture level is won with, so the game can end as finished.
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
// quiet marker, and a tap on it gives the locked cue and shakes the marker, which comes back to
// its place; a tap on a hidden one does nothing at all. The taps are real ones, at the station's
// place, so they take the kitchen's own way in: a tray hears them through its click counter
// (after its double-tap wait), a supply bin at once.
TEST(LockedStation, OnlyOneAnUpgradeOpensShowsAMarkerThatATapShakes) {
    struct Case {
        const char* station;
        int area;
        bool progress;  // the player owns the area's line
        bool marker;
    };
    const Case cases[] = {
        {"Tray", 711, true, false},       // open
        {"Tray", 715, true, true},        // the line's next level opens it
        {"Tray", 710, false, false},      // no line owned: not drawn
        {"PattyBin", 730, true, true},    // a supply bin the same way
        {"PattyBin", 730, false, false},  // and hidden
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.station) + " in area " + std::to_string(c.area);
        StationScene s;
        s.NoTimelineCustomers();
        s.links.progress.lineLevels.erase(304);
        if (c.progress) s.links.progress.lineLevels[c.area == 730 ? 305 : 304] = 0;
        s.Play(false);
        Placement* station = s.Station(c.station);
        ASSERT_NE(station, nullptr) << what;
        station->areaid = c.area;
        s.table->InitPlacement();
        Node* marker = station->common.panelLock;
        ASSERT_NE(marker, nullptr) << what;
        EXPECT_EQ(marker->ActiveSelf(), c.marker) << what;
        if (station->isUnlock) continue;
        s.links.sounds.clear();
        const Vec2 home = marker->localPosition;
        auto refusals = [&] {
            return std::count(s.links.sounds.begin(), s.links.sounds.end(), Placement::kLockedSound);
        };
        for (int tap = 1; tap <= 2; ++tap) {
            ASSERT_TRUE(s.engine.TapAt(station->node().WorldPosition())) << what;
            EXPECT_EQ(s.engine.StepUntil([&] { return refusals() == tap; }, 30), c.marker) << what;
            s.engine.StepFrames(3);
            EXPECT_EQ(marker->localPosition.x != home.x, c.marker) << "only a marker shakes: " << what;
        }
        s.engine.StepFrames(40);
        EXPECT_EQ(marker->localPosition, home) << "the shake ends where it began: " << what;
        EXPECT_EQ(s.links.sounds.size(), c.marker ? 2u : 0u) << "nothing else answers: " << what;
        EXPECT_EQ(station->CurrentFood(), nullptr) << what;
        EXPECT_EQ(station->TakenClicks(), 0) << "a locked station's taps take no effect: " << what;
    }
}

}  // namespace
}  // namespace pantrova::station_test
