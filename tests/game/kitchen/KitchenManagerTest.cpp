// The kitchen manager's life cycle: loading, boosters, paying, pausing and settling once.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "KitchenTestScene.h"
#include "kitchen/KitchenTable.h"
#include "services/bundle/AssetBundleHelper.h"
#include "services/bundle/BundleArchive.h"
#include "services/bundle/FileUtility.h"

namespace pantrova::kitchen_test {
namespace {

// A kitchen can play without a table. The load reports the gap to the log and to the links, the
// table pointer stays null, a lookup by id gives null, and the music still starts.
TEST(KitchenManagerLoading, StartsPlayingWithoutATableWhenTheBundleHasNone) {
    // The recent log is shared by the whole process, so it is emptied first; otherwise a message
    // left by an earlier test could satisfy Contains.
    Log::ClearRecent();
    KitchenScene s;
    s.Play();
    EXPECT_TRUE(Log::Contains("KHONG LOAD DC PREFAB TABLE"));
    EXPECT_EQ(s.links.messages, std::vector<std::string>{"KHONG LOAD DC PREFAB TABLE"});
    EXPECT_EQ(s.km->Table(), nullptr);
    EXPECT_EQ(s.km->GetPlacementById(1), nullptr);
    EXPECT_EQ(s.links.music, std::vector<std::string>{"Sounds/UI/Home/bggame"});
}

// Two kinds of absence lead to the same result: player data whose level record is empty, and no
// player data at all. Both report the same message, build no rule and leave the state at WAITING.
TEST(KitchenManagerLoading, MissingRecordsKeepTheKitchenWaiting) {
    struct Case {
        const char* message;
        bool dropLevel;
    };
    for (Case c : {Case{"KHONG LOAD DC LEVEL CONFIG", true}, Case{"KHONG LOAD DC LEVEL CONFIG", false}}) {
        Log::ClearRecent();
        KitchenScene s;
        if (c.dropLevel) {
            s.links.data.level.reset();
        } else {
            s.links.hasData = false;
        }
        // Build and ten frames stepped by hand, since this kitchen is expected never to reach
        // PLAYING.
        s.Build();
        s.engine.StepFrames(10);
        EXPECT_EQ(s.km->State(), GameState::WAITING);
        EXPECT_TRUE(Log::Contains(c.message));
        EXPECT_EQ(s.km->Rule(), nullptr);
    }
}

TEST(KitchenManagerLoading, GrantsTheStartingUpgradesOfTheLevel) {
    KitchenScene s;
    // The edits go into a copy of the map, which replaces the scene's own before Play loads it.
    auto map = std::make_shared<MapConfigs>(*s.links.map);
    // Food 1 is first used in this level; its level-0 upgrade is recorded.
    const_cast<FoodConfig*>(s.links.data.foods.FoodConfig(1))->level = {9011, 0};
    UpgradeConfig food;
    food.id = 70;
    food.foodIds = {1};
    UpgradeConfig area;
    area.id = 80;
    area.type = UpgradeConfig::TYPE_AREA;
    area.areaIds = {3};
    area.unlockLevelId = 9011;
    map->upgrades.upgrades = {food, area};
    s.links.data.regions.regionunlocks = {RegionUnlock{3, {0}, 0}};
    s.links.map = map;
    s.Play();
    // The order matters here: the food upgrade comes first and carries the food id it applies to,
    // then the area upgrade, which is recorded with an empty id list.
    ASSERT_EQ(s.links.upgradesSet.size(), 2u);
    EXPECT_EQ(s.links.upgradesSet[0], (std::pair<int, std::vector<int32_t>>{70, {1}}));
    EXPECT_EQ(s.links.upgradesSet[1], (std::pair<int, std::vector<int32_t>>{80, {}}));
}

// The list in use drops the duplicate, while the booster bar still receives both entries: two
// listed, one in use, two on the bar.
TEST(KitchenManagerBoosters, ABoosterListedTwiceIsInUseOnceButOfferedAsListed) {
    KitchenScene s;
    s.links.data.boosters = {BoosterType::DOUBLE_PROFIT, BoosterType::DOUBLE_PROFIT};
    s.Play();
    EXPECT_EQ(s.km->UseBoosters(), std::vector<BoosterType>{BoosterType::DOUBLE_PROFIT});
    EXPECT_EQ(s.links.barBoosters.size(), 2u);
}

TEST(KitchenManagerPaying, DoubleProfitDoublesWhatACustomerPays) {
    for (bool doubled : {false, true}) {
        KitchenScene s;
        if (doubled) s.links.data.boosters = {BoosterType::DOUBLE_PROFIT};
        s.Play();
        // The customer may be null here. The payment goes through the same conversion as RealCoin
        // before it reaches the coin counter.
        s.km->ServeCustomer(nullptr, true, 35);
        // With the booster 35 becomes 70. A counter of 140 would mean that the doubling was
        // applied twice on the way.
        int64_t expected = doubled ? 70 : 35;
        EXPECT_EQ(s.Rule().GetPassLevelValue(LevelPassType::COIN), expected);
        EXPECT_EQ(s.km->RealCoin(35), expected);
        EXPECT_EQ(s.Rule().GetPassLevelValue(LevelPassType::GOOD_SERVE), 1);
        EXPECT_EQ(s.links.achievements.back(), (std::pair<int, int>{13, 1}));
    }
}

TEST(KitchenManagerSettling, FinishGameTwicePaysOnce) {
    KitchenScene s;
    s.Play();
    // 150 is past the scene's target of 100, so FinishGame takes the winning branch instead of
    // offering a second chance.
    s.km->AddMissionTarget(LevelPassType::COIN, 150);
    s.km->FinishGame();
    // The second call finds the level already settled. If it paid again, the wallet would hold 300
    // and two completions would be recorded.
    s.km->FinishGame();
    EXPECT_EQ(s.km->State(), GameState::FINISHING);
    EXPECT_EQ(s.links.WalletOf(BoosterType::COIN), 150);
    EXPECT_EQ(s.links.completed.size(), 1u);
    EXPECT_EQ(s.links.DialogCount("CompleteLevelDialog"), 1);
    s.km->FailLevel();
    EXPECT_EQ(s.links.DialogCount("FailLevelDialog"), 0) << "a won level cannot be lost afterwards";
    s.km->ResumeGame();
    EXPECT_EQ(s.km->State(), GameState::FINISHING) << "a stray resume does not reopen a settled level";
}

TEST(KitchenManagerSettling, WinGivesTheUnlockedBoosterAndStopsTheMusic) {
    KitchenScene s;
    s.links.unlocks = BoosterType::INSTANT_COOK;
    s.Play();
    // Exactly the target of 100: reaching it is enough, it need not be passed.
    s.km->AddMissionTarget(LevelPassType::COIN, 100);
    s.km->FinishGame();
    EXPECT_EQ(s.links.unlockedGiven,
              (std::vector<std::pair<BoosterType, int64_t>>{{BoosterType::INSTANT_COOK, 3}}));
    // The stop is checked as the last music entry, so nothing may start a track after it.
    EXPECT_EQ(s.links.music.back(), "stop Sounds/UI/Home/bggame");
}

// The end of play reached while paused: settled once, when play resumes.
TEST(KitchenManagerSettling, APauseDuringTheFinishWaitDefersTheSettling) {
    KitchenScene s;
    s.Play();
    s.km->AddMissionTarget(LevelPassType::COIN, 120);
    s.km->CompleteGame();
    // Half of the one-second finish wait has gone by when the pause comes.
    s.Step(0.5f);
    s.km->ClickPauseGame();
    ASSERT_EQ(s.links.DialogCount("PauseGameDialog"), 1);
    // Three seconds outlast the rest of the wait, so it runs out while the state is PAUSING. The
    // win has to be remembered, not shown or dropped.
    s.Step(3.f);
    EXPECT_EQ(s.km->State(), GameState::PAUSING);
    EXPECT_EQ(s.links.DialogCount("CompleteLevelDialog"), 0);
    // An empty list continues play without spending a booster.
    s.links.LastDialog()->onContinueWithBoosters({});
    // Only 0.5 + 0.2 = 0.7 s have been played since CompleteGame, less than the full wait. The
    // dialog can appear here only because the wait ran on during the pause and settling was held
    // back until play resumed.
    s.Step(0.2f);
    EXPECT_EQ(s.links.DialogCount("CompleteLevelDialog"), 1);
    // Asking for the end once more, and giving it two seconds, must neither open a second dialog
    // nor raise the wallet from 120 to 240.
    s.km->CompleteGame();
    s.Step(2.f);
    EXPECT_EQ(s.links.DialogCount("CompleteLevelDialog"), 1);
    EXPECT_EQ(s.links.WalletOf(BoosterType::COIN), 120);
}

TEST(KitchenManagerSettling, AFinishWaitFromBeforeASecondChanceHasNoEffect) {
    KitchenScene s;
    s.Play();
    s.km->CompleteGame();
    // Just over the one-second wait. No coins were earned, so the end of play brings the offer of
    // more customers and not a win.
    s.Step(1.1f);
    ASSERT_EQ(s.links.DialogCount("MoreCustomerDialog"), 1);
    // Armed during the offer, then the offer is taken: the old wait must not end the new play.
    s.km->CompleteGame();
    s.links.LastDialog()->onContinue();
    // Twice the length of the wait, so a wait still armed from before the offer would have fired
    // by now and opened a second offer.
    s.Step(2.f);
    EXPECT_EQ(s.links.DialogCount("MoreCustomerDialog"), 1);
    EXPECT_EQ(s.km->State(), GameState::PLAYING);
}

TEST(KitchenManagerSettling, AFailRuleBreachDuringTheFinishWaitSettlesAfterContinuing) {
    KitchenScene s;
    // The level is changed before Play, while the rule has yet to be built from it.
    s.Level().levelFailType = LevelFailType::NO_LEAVE;
    s.Play();
    s.km->AddMissionTarget(LevelPassType::COIN, 120);
    s.km->CompleteGame();
    // Losing a customer breaks NO_LEAVE, which stops play in the middle of the finish wait.
    s.km->LoseCustomer(nullptr);
    ASSERT_EQ(s.links.DialogCount("FailMissionDialog"), 1);
    // The wait runs out under the open dialog. The 120 coins already meet the target, yet the win
    // must not appear on top of the question.
    s.Step(2.f);
    EXPECT_EQ(s.links.DialogCount("CompleteLevelDialog"), 0);
    // Continuing leaves the pause, and the settling held back by it follows within 0.2 s without a
    // new CompleteGame.
    s.links.LastDialog()->onContinue();
    s.Step(0.2f);
    EXPECT_EQ(s.links.DialogCount("CompleteLevelDialog"), 1);
}

TEST(KitchenManagerPause, PauseAndResumeRaiseThePauseEvent) {
    KitchenScene s;
    s.Play();
    std::vector<bool> raised;
    // Records each raised value in order, so the list shows both how often the event fired and
    // which way.
    s.km->CallbackPauses().Add([&](bool p) { raised.push_back(p); });
    s.km->PauseGame();
    // Pausing a paused kitchen raises nothing: four recorded values would be wrong, and so would a
    // second true. The expected list is one true and one false.
    s.km->PauseGame();
    EXPECT_EQ(s.km->State(), GameState::PAUSING);
    s.km->ResumeGame();
    EXPECT_EQ(s.km->State(), GameState::PLAYING);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    float before = s.Rule().customerTime();
    s.km->PauseGame();
    // The engine itself goes on stepping during a pause; it is the rule that must ignore the
    // passing time.
    s.Step(1.f);
    EXPECT_FLOAT_EQ(s.Rule().customerTime(), before) << "the rule does not advance while paused";
}

// One customer now and one much later, and a scoring icon that flies from a served seat to a
// point above the target bar; returns that point.
Node* BuildWithFlyingIcon(KitchenScene& s) {
    // The customer due after 100 s keeps the timeline open. With the first one alone, serving them
    // would bring on the end of the level while the icon is still in flight.
    s.Timeline() = {CustomerTimeline{0.f, {1}}, CustomerTimeline{100.f, {1}}};
    s.Build();
    Node* point = s.bar->node().CreateChild("End");
    // Smaller y is higher on the screen, so -400 lies above the bar.
    point->localPosition = {0.f, -400.f};
    auto* icon = s.bar->node().AddComponent<TargetTypeIcon>();
    icon->points = {point};
    s.bar->icon = icon;
    return point;
}

// Steps from a scoring icon's appearance to its landing; with `pauseAt`, the kitchen is paused
// for a second that many steps in, and the icon must not move meanwhile.
int CoinFlightSteps(int pauseAt) {
    KitchenScene s;
    BuildWithFlyingIcon(s);
    EXPECT_TRUE(s.engine.StepUntil([&] { return s.km->State() == GameState::PLAYING; }, 20));
    EXPECT_TRUE(s.StepUntil([&] { return !s.WaitingSeats().empty(); }, 5.f));
    CustomerPlacement* seat = s.WaitingSeats()[0];
    EXPECT_NE(s.Serve(1), nullptr);
    // The icon appears only once the served food has landed, so it is waited for and not expected
    // at once.
    EXPECT_TRUE(s.StepUntil([&] { return seat->node().GetComponentInChildren<LevelPassItem>(); }, 2.f));
    auto* flying = seat->node().GetComponentInChildren<LevelPassItem>();
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
    // so a missing icon needs this explicit way out.
    if (!flying) return -1;
    // The reference turns false once the node is destroyed, which is how the loop below recognises
    // the landing.
    ObjectRef<Node> coin(&flying->node());
    int steps = 0;
    // The limit of 200 steps ends the loop even if the icon never lands.
    while (coin && steps < 200) {
        // Steps count from 0, so a pauseAt of -1 never matches and gives the undisturbed flight.
        if (steps == pauseAt) {
            s.km->PauseGame();
            Vec2 at = coin->WorldPosition(), scale = coin->localScale;
            // This second is not added to steps. A paused flight therefore gives the same count as
            // an undisturbed one only if it goes on exactly where it stopped.
            s.Step(1.f);
            EXPECT_EQ(coin->WorldPosition(), at) << "the flight holds while paused";
            EXPECT_EQ(coin->localScale, scale);
            s.km->ResumeGame();
        }
        s.engine.Step(Engine::kStepSeconds);
        ++steps;
    }
    return steps;
}

TEST(KitchenManagerPause, TheKitchensMotionHoldsWhilePausedAndGoesOnWhereItStopped) {
    int unpaused = CoinFlightSteps(-1);
    // The flight must last longer than 20 steps, or the pause at step 20 below would never happen
    // and its comparison would prove nothing.
    ASSERT_GT(unpaused, 20);
    EXPECT_EQ(CoinFlightSteps(5), unpaused) << "paused in the pop";
    EXPECT_EQ(CoinFlightSteps(20), unpaused) << "paused in the flight";
}

TEST(KitchenManagerPause, AServedFoodHeldInTheAirByAPauseLandsAndPaysAfterIt) {
    KitchenScene s;
    s.Timeline() = {CustomerTimeline{0.f, {1}}, CustomerTimeline{100.f, {1}}};
    s.Play();
    ASSERT_TRUE(s.StepUntil([&] { return !s.WaitingSeats().empty(); }, 5.f));
    // The order sound marks a landing, so counting it tells how many foods have reached a
    // customer.
    auto landings = [&] {
        return std::count(s.links.sounds.begin(), s.links.sounds.end(), "Sounds/Games/snd_OrderGet");
    };
    FoodItem* food = s.MakeFood(1);
    ObjectRef<Node> flying(&food->node());
    ASSERT_NE(s.cm->OrderPlacement(food, [] {}), nullptr);
    // Half of the serving time is stepped before the pause and half after it. Together they make
    // one full flight, so the paused second in between must count for nothing.
    s.Step(CustomerPlacement::kServeSeconds / 2.f);
    s.km->PauseGame();
    Vec2 at = flying->WorldPosition();
    s.Step(1.f);
    EXPECT_EQ(flying->WorldPosition(), at);
    EXPECT_EQ(landings(), 0) << "nobody is paid while the kitchen is paused";
    s.km->ResumeGame();
    s.Step(CustomerPlacement::kServeSeconds / 2.f);
    EXPECT_EQ(landings(), 1);
}

TEST(KitchenManagerPause, ContinueSpendsOnlyBoostersThePlayerHas) {
    KitchenScene s;
    // One INSTANT_COOK is owned and no DOUBLE_PROFIT, yet the dialog asks for both. Only the owned
    // one comes into use, and its stock goes from 1 to 0.
    s.links.owned[BoosterType::INSTANT_COOK] = 1;
    s.Play();
    s.km->ClickPauseGame();
    s.links.LastDialog()->onContinueWithBoosters({BoosterType::INSTANT_COOK, BoosterType::DOUBLE_PROFIT});
    EXPECT_EQ(s.km->UseBoosters(), std::vector<BoosterType>{BoosterType::INSTANT_COOK});
    EXPECT_EQ(s.links.owned[BoosterType::INSTANT_COOK], 0);
    EXPECT_EQ(s.km->State(), GameState::PLAYING);
}

TEST(KitchenManagerPause, AnUnopenedDialogLeavesOnlyTheStateChange) {
    KitchenScene s;
    // The links refuse to open dialogs here. The pause must still take effect, as it does not
    // depend on the dialog being there.
    s.links.dialogsOpen = false;
    s.Play();
    s.km->ClickPauseGame();
    EXPECT_EQ(s.km->State(), GameState::PAUSING);
    EXPECT_TRUE(s.links.dialogs.empty());
}

// One row of the gate: the three inputs, and whether the first play shows an interstitial.
struct AdsCase {
    const char* name;
    bool map5Level6;
    int progress;
    int legion;
    bool shows;
};

class KitchenManagerAds : public ::testing::TestWithParam<AdsCase> {};

TEST_P(KitchenManagerAds, TheInterstitialIsDecidedOncePerProgressLevel) {
    const AdsCase& c = GetParam();
    // -1 equals none of the progress levels used, so the first play is not held back by an earlier
    // showing.
    int shownAt = -1;
    for (int play = 0; play < 2; ++play) {
        KitchenScene s;
        s.links.hasMap5Level6 = c.map5Level6;
        s.links.progressLevel = c.progress;
        s.links.level = c.legion;
        s.links.levelShowAds = shownAt;
        s.Play();
        // Playing the same level again at the same progress level shows none.
        bool expected = c.shows && play == 0;
        EXPECT_EQ(s.km->IsShowAds(), expected) << "play " << play;
        EXPECT_EQ(s.links.showAds.size(), expected ? 1u : 0u) << "play " << play;
        // Carries the level recorded by this kitchen into the next one, as a saved game would. In
        // the frontier case the second play finds its own progress level there and shows nothing.
        shownAt = s.links.levelShowAds;
    }
}

// Showing needs all conditions together. 9 and 9 pass; 8 is behind the progress level of 9; 10 and
// 10 are equal but 10 is not divisible by 3; the last row has 9 and 9 but lacks the map 5 level.
INSTANTIATE_TEST_SUITE_P(Gate, KitchenManagerAds,
                         ::testing::Values(AdsCase{"FrontierLevel", true, 9, 9, true},
                                           AdsCase{"OldLevel", true, 9, 8, false},
                                           AdsCase{"NotAMultipleOfThree", true, 10, 10, false},
                                           AdsCase{"BeforeMap5Level6", false, 9, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KitchenManagerAds, TheWinShowsTheDecidedInterstitial) {
    KitchenScene s;
    s.links.hasMap5Level6 = true;
    // 3 and 3 meet the gate: equal, and a multiple of three. Play makes the decision, and the win
    // acts on it once.
    s.links.progressLevel = 3;
    s.links.level = 3;
    s.Play();
    s.km->AddMissionTarget(LevelPassType::COIN, 100);
    s.km->FinishGame();
    EXPECT_EQ(s.links.interstitials, 1);
}

}  // namespace
}  // namespace pantrova::kitchen_test

namespace pantrova::kitchen_test {
namespace {

TEST(KitchenManagerLoading, PlacesTheTableFromTheOpenBundleAndInitialisesItsStations) {
    namespace fs = std::filesystem;
    // The process id keeps test runs side by side out of each other's folder; the removal below
    // clears what an earlier run with the same id may have left.
    fs::path folder = fs::temp_directory_path() / ("pantrova-kitchen-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    std::string error;
    std::string table = R"({"name": "Table", "behaviour": {"type": "KitchenTable", "values": {"map": 9}},
        "children": [{"name": "Door", "behaviour": {"type": "DoorPlacement", "values": {"areaid": 77}}}]})";
    // The entry is named "9", the same number as the table's map value.
    std::string bytes = BundleArchive::Write({{"9", table}}, error);
    fs::create_directories(folder / "shipped/Android");
    // The stream is a temporary, closed at the end of this statement, so the bundle is complete on
    // disk before anything opens it.
    std::ofstream(folder / "shipped/Android/velmaro", std::ios::binary) << bytes;
    // Both folders are process-wide settings. They are set before the helper exists and reset at
    // the end, so that later tests do not look for bundles here.
    AssetBundleHelper::SetStreamingAssetPath(folder / "shipped");
    FileUtility::SetDataFolder(folder / "user");
    Log::ClearRecent();
    {
        // The scene lives in its own block, so it and the helper are destroyed before the folders
        // are reset and deleted.
        KitchenScene s;
        auto* helper = s.engine.PersistentRoot().CreateChild("Bundles")->AddComponent<AssetBundleHelper>();
        // The limit is in real time, because opening the bundle need not keep pace with stepped
        // frames. The short sleep leaves room for work done outside them.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!helper->IsOpen() && std::chrono::steady_clock::now() < deadline) {
            s.engine.Step(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(helper->IsOpen());
        s.Play();
        ASSERT_NE(s.km->Table(), nullptr);
        EXPECT_EQ(s.links.messages, std::vector<std::string>{"CREATE KITCHEN TABLE"});
        // 77 is the areaid written into the table's JSON, so finding the door proves that the
        // values were read and the station registered.
        Placement* door = s.km->GetPlacementById(77);
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->IsInitialised());
        EXPECT_EQ(s.km->Table()->node().Parent(), s.km->panelTable);
    }
    AssetBundleHelper::SetStreamingAssetPath(std::nullopt);
    FileUtility::SetDataFolder(std::nullopt);
    fs::remove_all(folder);
}

TEST(KitchenManagerDisplays, ACoinServeFliesTheIconAlongTheCurveToTheBar) {
    KitchenScene s;
    Node* point = BuildWithFlyingIcon(s);
    ASSERT_TRUE(s.engine.StepUntil([&] { return s.km->State() == GameState::PLAYING; }, 20));
    ASSERT_TRUE(s.StepUntil([&] { return !s.WaitingSeats().empty(); }, 5.f));
    CustomerPlacement* seat = s.WaitingSeats()[0];
    ASSERT_NE(s.Serve(1), nullptr);
    s.Step(0.3f);
    auto* flying = seat->node().GetComponentInChildren<LevelPassItem>();
    ASSERT_NE(flying, nullptr) << "the scoring icon starts at the seat";
    EXPECT_NE(std::find(s.links.sounds.begin(), s.links.sounds.end(), "Sounds/Games/snd_CoinClick"),
              s.links.sounds.end());
    // It pops, flies along a bow above the line, lands on the bar's last point, punches the
    // bar's icon and is gone.
    ObjectRef<Node> coin(&flying->node());
    // Last keeps the position seen on the latest step with the icon alive, since the node can no
    // longer be asked once it has landed.
    Vec2 last = coin->WorldPosition(), end = point->WorldPosition();
    float highest = last.y;
    bool punched = false;
    ASSERT_TRUE(s.StepUntil(
        [&] {
            if (Node* n = coin.Get()) {
                last = n->WorldPosition();
                // The minimum, because y grows downwards: the smallest value is the top of the
                // bow.
                highest = std::min(highest, last.y);
            }
            punched = punched || s.bar->node().localScale.x > 1.f;
            return !coin;
        },
        LevelPassItem::kPopSeconds + LevelPassItem::kFlightSeconds + 0.2f));
    EXPECT_NEAR(last.x, end.x, 0.5f);
    EXPECT_NEAR(last.y, end.y, 0.5f) << "it ends at the bar's last point";
    // The path has to rise above its end point by more than half of kRise, which a straight line
    // to that point would not do.
    EXPECT_LT(highest, end.y - LevelPassItem::kRise / 2.f) << "on a curve, not a straight line";
    // The bar may answer only after the icon has gone, which is when the loop above stops, so it
    // gets a moment more.
    s.Step(0.05f);
    EXPECT_TRUE(punched || s.bar->node().localScale.x > 1.f) << "the bar's icon answers the landing";
}

// A bar without flight points (content may leave them out) gives a flight of one point: the
// icon stays where it started, and nothing reads past the path.
TEST(KitchenManagerDisplays, AFlightWithoutPointsStaysAtTheSeat) {
    KitchenScene s;
    s.Timeline() = {CustomerTimeline{0.f, {1}}, CustomerTimeline{100.f, {1}}};
    s.Build();
    // The icon component is there, but its list of points stays empty.
    s.bar->icon = s.bar->node().AddComponent<TargetTypeIcon>();
    ASSERT_TRUE(s.engine.StepUntil([&] { return s.km->State() == GameState::PLAYING; }, 20));
    ASSERT_TRUE(s.StepUntil([&] { return !s.WaitingSeats().empty(); }, 5.f));
    CustomerPlacement* seat = s.WaitingSeats()[0];
    ASSERT_NE(s.Serve(1), nullptr);
    s.Step(0.3f);
    auto* flying = seat->node().GetComponentInChildren<LevelPassItem>();
    ASSERT_NE(flying, nullptr);
    ObjectRef<Node> coin(&flying->node());
    Vec2 start = coin->WorldPosition();
    s.Step(0.3f);
    // The icon still has to exist 0.3 s later, and the position below is read through this
    // reference.
    ASSERT_TRUE(coin);
    Vec2 at = coin->WorldPosition();
    EXPECT_NEAR(at.x, start.x, 0.5f);
    EXPECT_NEAR(at.y, start.y, 0.5f);
}

}  // namespace
}  // namespace pantrova::kitchen_test
