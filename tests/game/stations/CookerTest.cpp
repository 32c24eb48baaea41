// Cookers: phases, boosters, burning and throwing away, taps by phase, and the auto-gathering
// drink machine.
#include "StationTestScene.h"
#include "kitchen/stations/BeerMachinePlacement.h"
#include "kitchen/stations/CookerClock.h"
#include "kitchen/stations/DrinkPlacement.h"
#include "platform/widgets/Image.h"

namespace pantrova::station_test {
namespace {

// The fixture cooker: raw patty 1 → patty 2 in 3 s, patty → burnt patty 3 in 4 s (level 0).
struct Cooker {
    StationScene s;
    CookPlacement* cooker = nullptr;

    // Boosters are written into the level data before Play, so the level starts with them, and the
    // cooker is looked up only after Play has run.
    explicit Cooker(std::vector<BoosterType> boosters = {}) {
        s.NoTimelineCustomers();
        s.links.data.boosters = std::move(boosters);
        s.Play();
        cooker = s.Station<CookPlacement>("Cooker");
    }
    FoodItem* PutRaw() { return s.Put("Cooker", 1); }
    // Gives -1 for an empty cooker, so a check against a food id fails with a readable number
    // instead of dereferencing null.
    int Held() { return cooker->CurrentFood() ? cooker->CurrentFood()->foodID() : -1; }
};

// The steps bracket each phase end. 2.9 s is still inside the 3 s cooking phase and 3.1 s is past
// it. Adding 4.1 s makes 7.2 s, past the 3 + 4 = 7 s at which the patty is burnt.
TEST(Cooker, CooksThenBurnsAtTheEndOfEachPhase) {
    Cooker c;
    ASSERT_TRUE(c.cooker->isUnlock);
    c.PutRaw();
    EXPECT_EQ(c.cooker->cookState, CookerState::Cooking);
    EXPECT_FLOAT_EQ(c.cooker->processDuration, 3.f);
    EXPECT_TRUE(c.cooker->IsWorkLoopPlaying());
    c.s.Step(2.9f);
    EXPECT_EQ(c.Held(), 1) << "still raw";
    EXPECT_TRUE(c.cooker->theClock->panelCooking->ActiveSelf());
    c.s.Step(0.2f);
    EXPECT_EQ(c.Held(), 2);
    // phaseid is 1 while cooking, 2 while burning and 3 once burnt. The end of cooking moves
    // straight on to burning, which is why the work loop stops and the burnt loop starts in the
    // same step.
    EXPECT_EQ(c.cooker->phaseid, 2);
    EXPECT_FALSE(c.cooker->IsWorkLoopPlaying());
    EXPECT_TRUE(c.cooker->IsBurntLoopPlaying());
    EXPECT_EQ(c.s.links.SoundCount("snd_CookDone"), 1);
    c.s.Step(4.1f);
    EXPECT_EQ(c.Held(), 3) << "burnt";
    EXPECT_EQ(c.cooker->phaseid, 3);
    // Burnt is the last phase, so the cooker goes idle although it still holds food. An idle
    // cookState therefore does not mean an empty cooker.
    EXPECT_EQ(c.cooker->cookState, CookerState::None);
    EXPECT_TRUE(c.cooker->panelAnimation->ActiveSelf()) << "smoke over the burnt food";
    // Burning replaces the ingredient list instead of adding to it. A list of 2 and 3 would leave
    // the burnt patty still counting as a cooked one.
    EXPECT_EQ(c.cooker->CurrentFood()->Ingredients(), std::vector<int>{3}) << "only the burnt id is left";
}

// The first checks run before any Step, so the cooking must happen inside the call that puts the
// food in. Both processDuration and timer read 4, which shows that the skipped 3 s phase takes
// nothing off the burning time. The steps to 3.9 s and 4.1 s then bracket its end.
TEST(Cooker, InstantCookCooksInTheFrameTheFoodIsPutInAndBurningGetsItsFullTime) {
    Cooker c({BoosterType::INSTANT_COOK});
    c.PutRaw();
    EXPECT_EQ(c.Held(), 2) << "cooked before any frame ran";
    EXPECT_EQ(c.cooker->phaseid, 2);
    EXPECT_EQ(c.cooker->cookState, CookerState::Cooking);
    EXPECT_FLOAT_EQ(c.cooker->processDuration, 4.f);
    EXPECT_FLOAT_EQ(c.cooker->timer, 4.f);
    c.s.Step(3.9f);
    EXPECT_EQ(c.Held(), 2);
    c.s.Step(0.2f);
    EXPECT_EQ(c.Held(), 3);
}

TEST(Cooker, BoostersChosenForTheLevelGoToTheBarAndTakeEffectAtOnce) {
    Cooker c({BoosterType::DOUBLE_PROFIT, BoosterType::INSTANT_COOK});
    // The whole list is compared, so the order in which the boosters were chosen has to be kept as
    // well.
    EXPECT_EQ(c.s.links.barBoosters,
              (std::vector<BoosterType>{BoosterType::DOUBLE_PROFIT, BoosterType::INSTANT_COOK}));
    c.s.Tap("PattyBin");
    EXPECT_EQ(c.Held(), 2) << "the patty from the bin is cooked on arrival";
    // The second booster works at the same time as the first: with DOUBLE_PROFIT a price of 10
    // pays 20.
    EXPECT_EQ(c.s.km->RealCoin(10), 20);
}

TEST(Cooker, SuperCookerNeverBurns) {
    // The pair with INSTANT_COOK matters because the patty is then cooked as it is put in, which
    // is a different way into the burning phase. That way must stop at the cooked patty too.
    for (auto boosters : {std::vector<BoosterType>{BoosterType::SUPER_COOKER},
                          std::vector<BoosterType>{BoosterType::SUPER_COOKER, BoosterType::INSTANT_COOK}}) {
        Cooker c(boosters);
        c.PutRaw();
        // 60 s is far beyond the 7 s a patty needs to burn without the booster.
        c.s.Step(60.f);
        EXPECT_EQ(c.Held(), 2) << "boosters: " << boosters.size();
        EXPECT_EQ(c.cooker->cookState, CookerState::None);
        EXPECT_FALSE(c.cooker->IsBurntLoopPlaying());
        EXPECT_EQ(c.s.Fails(LevelFailType::NO_BURN), 0);
    }
}

TEST(Cooker, SuperCookerAddedDuringTheLevelStopsBurningFromThen) {
    Cooker c;
    // The player is given one SUPER_COOKER first, so that there is one to choose during the pause.
    c.s.links.owned[BoosterType::SUPER_COOKER] = 1;
    c.s.km->PauseGame();
    std::vector<BoosterType> chosen{BoosterType::SUPER_COOKER};
    c.s.km->ContinueGame(&chosen);
    // The patty goes in after the booster was added, so the test covers food started from then on.
    // Its 30 s on the cooker would otherwise be enough to burn it several times over.
    c.PutRaw();
    c.s.Step(30.f);
    EXPECT_EQ(c.Held(), 2);
    EXPECT_EQ(c.s.links.barBoosters, std::vector<BoosterType>{BoosterType::SUPER_COOKER});
}

// Burning is off only where all three conditions hold: map 5, level 1 or 2, and state 1. The other
// three cases each break one of them, with level 3, state 2 and map 7 in turn, and the patty
// burns.
TEST(Cooker, FirstTutorialLevelsNeverBurn) {
    struct Case {
        int map, legion, state;
        bool burns;
    };
    for (Case k : {Case{5, 1, 1, false}, Case{5, 2, 1, false}, Case{5, 3, 1, true}, Case{5, 1, 2, true},
                   Case{7, 1, 1, true}}) {
        StationScene s;
        s.NoTimelineCustomers();
        // The current level is replaced before Play, so the level begins with the case's map,
        // level and state.
        s.links.data.current = ScheduleLevel(1, k.map, k.legion, k.legion, k.state);
        s.Play();
        s.Put("Cooker", 1);
        // 10 s is longer than the 3 s of cooking plus 4 s of burning, so by now the patty is
        // either burnt (3) or was kept from burning (2).
        s.Step(10.f);
        EXPECT_EQ(s.Station("Cooker")->CurrentFood()->foodID(), k.burns ? 3 : 2)
            << "map " << k.map << " level " << k.legion << " state " << k.state;
    }
}

// Burning and throwing away are counted separately. NO_BURN goes to 1 when the patty burns at 7 s
// and stays there however the patty is removed. NO_TRASH goes to 1 for a tap or a double tap but
// stays at 0 for the second chance.
TEST(Cooker, BurntFoodCountsOnceWhenItBurnsAndOnceWhenThrownAway) {
    enum class Remove { Tap, DoubleTap, SecondChance };
    for (Remove how : {Remove::Tap, Remove::DoubleTap, Remove::SecondChance}) {
        Cooker c;
        c.PutRaw();
        c.s.Step(7.2f);
        ASSERT_EQ(c.Held(), 3);
        EXPECT_EQ(c.s.Fails(LevelFailType::NO_BURN), 1);
        c.s.Step(1.f);  // a tap must not pair with an earlier one
        if (how == Remove::Tap) c.s.Tap("Cooker");
        if (how == Remove::DoubleTap) {
            // No Step runs between these two taps, so they can pair as a double tap. The count
            // must still end at 1, as one burnt patty is one piece of trash.
            c.s.Tap("Cooker");
            c.s.Tap("Cooker");
        }
        if (how == Remove::SecondChance) c.cooker->RemoveRuinBySecondChane();
        EXPECT_EQ(c.cooker->CurrentFood(), nullptr);
        EXPECT_EQ(c.s.Fails(LevelFailType::NO_TRASH), how == Remove::SecondChance ? 0 : 1)
            << "case " << static_cast<int>(how);
        EXPECT_EQ(c.s.Fails(LevelFailType::NO_BURN), 1);
        EXPECT_FALSE(c.cooker->IsBurntLoopPlaying());
        EXPECT_FALSE(c.cooker->panelAnimation->ActiveSelf());
        // Nothing left to throw away: further taps report nothing.
        c.s.Step(1.f);
        c.s.Tap("Cooker");
        EXPECT_EQ(c.s.Fails(LevelFailType::NO_TRASH), how == Remove::SecondChance ? 0 : 1);
    }
}

// After 4 s the patty is cooked and 1 s into burning. It has id 2 and not 3, so the clean-up must
// leave it where it is even though the burning phase is running.
TEST(Cooker, SecondChanceLeavesFoodThatIsNotBurnt) {
    Cooker c;
    c.PutRaw();
    c.s.Step(4.f);
    c.cooker->RemoveRuinBySecondChane();
    EXPECT_EQ(c.Held(), 2);
}

// The taps come at 1.0 s and 1.5 s, both inside the 3 s cooking phase. The holder is checked
// because that is where a tap sends the patty once it is cooked.
TEST(Cooker, ATapWhileCookingMovesNothing) {
    Cooker c;
    c.PutRaw();
    c.s.Step(1.f);
    c.s.Tap("Cooker");
    c.s.Step(0.5f);
    c.s.Tap("Cooker");  // a double tap too
    EXPECT_EQ(c.Held(), 1);
    EXPECT_EQ(c.s.Station("Holder")->CurrentFood(), nullptr);
    EXPECT_EQ(c.cooker->cookState, CookerState::Cooking);
    EXPECT_TRUE(c.cooker->IsWorkLoopPlaying());
}

TEST(Cooker, ATapWhileBurningSavesTheFoodAndSilencesTheLoop) {
    Cooker c;
    c.PutRaw();
    c.s.Step(4.f);
    ASSERT_TRUE(c.cooker->IsBurntLoopPlaying());
    // The pointer is kept to show that the tap moves this very item to the holder instead of
    // making a new one there.
    FoodItem* patty = c.cooker->CurrentFood();
    c.s.Tap("Cooker");
    EXPECT_EQ(c.s.Station("Holder")->CurrentFood(), patty);
    EXPECT_EQ(c.cooker->CurrentFood(), nullptr);
    EXPECT_FALSE(c.cooker->IsBurntLoopPlaying());
    EXPECT_EQ(c.cooker->cookState, CookerState::None);
    EXPECT_FALSE(c.cooker->theClock->panelBurm->ActiveSelf());
    EXPECT_EQ(c.s.links.SoundCount("snd_FoodClick"), 1);
    // The patty had 3 s of its 4 s burning phase left when it was saved, so 10 s would burn it if
    // the cooker still drove it.
    c.s.Step(10.f);
    EXPECT_EQ(patty->foodID(), 2) << "the saved patty does not go on burning";
    // The next raw patty starts again at the cooking phase.
    c.PutRaw();
    // The cooker was emptied during phase 2. If the phase were not reset, a raw patty put in next
    // would start in the burning phase.
    EXPECT_EQ(c.cooker->phaseid, 1);
}

// The patty is 1 s into its 4 s burning phase when the pause begins. The 10 s pause would be
// enough to burn it, yet it must not move the timer. After the end of the level, another 4 s runs
// out the remaining 3 s.
TEST(Cooker, TapsWhilePausedOrAfterTheEndDoNothingButCookingGoesOnAfterTheEnd) {
    Cooker c;
    c.PutRaw();
    c.s.Step(4.f);
    c.s.km->PauseGame();
    c.s.Step(10.f);
    EXPECT_EQ(c.Held(), 2) << "a pause holds the phase";
    c.s.Tap("Cooker");
    EXPECT_EQ(c.Held(), 2);
    c.s.km->ResumeGame();
    c.s.km->AddMissionTarget(LevelPassType::SERVE, 3);
    c.s.km->FinishGame();
    c.s.Step(4.f);
    EXPECT_EQ(c.Held(), 3) << "after the end the food burns on";
}

TEST(Cooker, WithoutAnAreaRecordOrProgressItStaysLocked) {
    StationScene s;
    s.NoTimelineCustomers();
    // 301 is the progress entry behind this cooker: the upgrade test below sets the same key and
    // reads its level back from the cooker. It is erased before Play, so the cooker is set up
    // without it.
    s.links.progress.lineLevels.erase(301);
    s.Play();
    auto* cooker = s.Station<CookPlacement>("Cooker");
    EXPECT_FALSE(cooker->isUnlock);
    EXPECT_FALSE(cooker->common.panelUnlock->ActiveSelf());
    // No upgrade the player can buy opens it yet: not even its marker is drawn.
    EXPECT_FALSE(cooker->common.panelLock->ActiveSelf());
}

// Level 1 shortens cooking from 3 s to 2 s, and the picture name ends in the same level number.
TEST(Cooker, TheUpgradeLevelPicksThePhaseTimesAndPicture) {
    StationScene s;
    s.NoTimelineCustomers();
    s.links.progress.lineLevels[301] = 1;
    s.Play();
    auto* cooker = s.Station<CookPlacement>("Cooker");
    EXPECT_EQ(cooker->level, 1);
    EXPECT_EQ(cooker->common.imgFood->picture, "Art/Item/301_1");
    s.Put("Cooker", 1);
    EXPECT_FLOAT_EQ(cooker->processDuration, 2.f);
}

// The cola machine: starts by itself, one cola per 2 s phase into three drink spots.
TEST(DrinkMachine, FillsItsSpotsOnePerPhaseAndRestartsWhenOneEmpties) {
    StationScene s;
    s.NoTimelineCustomers();
    s.Play();
    auto* machine = s.Station<CookPlacement>("ColaMachine");
    // Draws the three spots as text, so one comparison checks both how many are full and which:
    // "C--" means that only Cola0 holds a drink.
    auto held = [&] {
        std::string out;
        for (auto name : {"Cola0", "Cola1", "Cola2"}) out += s.Station(name)->CurrentFood() ? "C" : "-";
        return out;
    };
    EXPECT_EQ(machine->cookState, CookerState::Cooking) << "started at set-up";
    // The extra 0.05 s puts each check just after a phase end: the spots are read at 2.05, 4.05
    // and 6.05 s for phases that end at 2, 4 and 6 s.
    s.Step(2.05f);
    EXPECT_EQ(held(), "C--");
    s.Step(2.f);
    EXPECT_EQ(held(), "CC-");
    s.Step(2.f);
    EXPECT_EQ(held(), "CCC");
    EXPECT_EQ(machine->cookState, CookerState::None);
    // Long enough for two more phases. With no free spot the machine must stay idle and leave the
    // full spots alone.
    s.Step(5.f);
    EXPECT_EQ(held(), "CCC");
    s.Station<DrinkPlacement>("Cola1")->ClearFood();
    // The machine looks for a free spot by itself as frames run, so it gets one frame to notice
    // that Cola1 is empty.
    s.engine.StepFrames(1, 0.1f);
    EXPECT_EQ(machine->cookState, CookerState::Cooking) << "restarts by itself";
    s.Step(2.f);
    EXPECT_EQ(held(), "CCC");
}

TEST(DrinkMachine, InstantCookFillsEverySpotAtOnce) {
    StationScene s;
    s.NoTimelineCustomers();
    s.links.data.boosters = {BoosterType::INSTANT_COOK};
    s.Play();
    // One short frame is all the booster may need. Without it, three spots take three phases of 2
    // s, or 6 s.
    s.engine.StepFrames(1, 0.1f);
    for (auto name : {"Cola0", "Cola1", "Cola2"}) EXPECT_NE(s.Station(name)->CurrentFood(), nullptr) << name;
}

// A machine whose product no linked station accepts must not keep making it, least of all
// instantly, where each failed product would start the next at once.
TEST(DrinkMachine, StopsWhenItsLinkedStationRefusesTheProduct) {
    for (bool instant : {false, true}) {
        StationScene s;
        s.NoTimelineCustomers();
        if (instant) s.links.data.boosters = {BoosterType::INSTANT_COOK};
        s.Play();
        Node* n = s.table->node().CreateChild("Machine");
        auto* machine = n->AddComponent<BeerMachinePlacement>();
        // The area and the linked stations are set before Init, because the machine starts by
        // itself when it is set up and needs to know where its product goes.
        machine->areaid = 706;
        machine->placements = {s.Station("Tray")};  // a tray takes no cola
        machine->Init();
        // More than two 2 s phases, so a machine that kept retrying at normal speed would have
        // made several colas by now.
        s.Step(5.f);
        EXPECT_EQ(s.Station("Tray")->CurrentFood(), nullptr) << "instant " << instant;
        EXPECT_EQ(s.Station("Tray")->FoodAnchor()->Children().size(), 0u) << "no refused cola is left lying";
    }
}

TEST(CookerClock, ShowsTheRingOfThePhaseFilledWithTheTimeLeft) {
    StationScene s;
    s.NoTimelineCustomers();
    s.Play();
    CookerClock* clock = s.Station<CookPlacement>("Cooker")->theClock;
    struct Case {
        bool cooking;
        float time, total, fill;
    };
    // The fill is the time left divided by the total: 1.5 of 3 gives 0.5 and 1 of 4 gives 0.25. A
    // timer that has run slightly past its end (-0.1) shows as empty, and so does a total of 0,
    // which must not be divided by.
    for (Case c : {Case{true, 3.f, 3.f, 1.f}, Case{true, 1.5f, 3.f, 0.5f}, Case{false, 1.f, 4.f, 0.25f},
                   Case{false, -0.1f, 4.f, 0.f}, Case{true, 1.f, 0.f, 0.f}}) {
        clock->Make(c.cooking, c.time, c.total);
        EXPECT_EQ(clock->panelCooking->ActiveSelf(), c.cooking);
        EXPECT_EQ(clock->panelBurm->ActiveSelf(), !c.cooking);
        EXPECT_FLOAT_EQ((c.cooking ? clock->imgCooking : clock->imgBurm)->FillAmount(), c.fill)
            << c.time << " of " << c.total;
    }
    clock->Complete();
    EXPECT_FALSE(clock->panelCooking->ActiveSelf());
    EXPECT_FALSE(clock->panelBurm->ActiveSelf());
}

}  // namespace
}  // namespace pantrova::station_test
