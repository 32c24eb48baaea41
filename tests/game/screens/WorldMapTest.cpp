/*
 * Plays the home screen's world map headless and checks level buttons, doors, keys, rewards and
 * scrolling. MapWorld starts the game, waits for the map and provides taps, lookups and a way to
 * mark rounds as won. A test changes the progress, the wallet or the join helper, usually reloads
 * the home scene because the map is built from those records, then taps and compares the views
 * with the records. Expected numbers come mostly from the round table, so they move with the
 * content. A reload builds a new map, so pointers to its items have to be fetched again
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/GameAssetConfigs.h"
#include "config/MapConfigs.h"
#include "config/RoundMapConfigs.h"
#include "data/GameDataManager.h"
#include "data/LevelDatas.h"
#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/boosters/IBooster.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/dialogs/PlayLevelDialog.h"
#include "screens/map/IslandView.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapDialogs.h"
#include "screens/map/MapViews.h"
#include "screens/map/UnlockMapIslandButton.h"
#include "screens/upgrade/UpgradeDialog.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {

constexpr const char* kMap = "Scene/HomeScene/Map";
constexpr const char* kDialogs = "Scene/HomeScene/Dialogs";

// The level number here runs on across restaurants and does not start again at 1: the first button
// of restaurant 1 has the number after the last level of restaurant 5.
std::string LevelPath(int map, int running) {
    return std::string(kMap) + "/Content/Island" + std::to_string(map) + "/Panel/Levels/Level" +
           std::to_string(running);
}

// The game from a cold start to the home screen's map, headless.
struct MapWorld : test::GameWorld {
    // Tests assert this first, because a constructor cannot use a fatal assertion itself.
    bool reachedHome = false;

    MapWorld() {
        Start();
        reachedHome = ReachHome();
    }
    // Runs before the base class is torn down, so the scene is cleared while the rest of the world
    // still exists.
    ~MapWorld() { engine.Clear(); }
    bool ReachHome() {
        // Waits up to 1200 frames for three things together. The scene name alone is not enough,
        // since on a reload it can already be HOME while the load is still running.
        return engine.StepUntil(
            [&] {
                return engine.ActiveSceneName() == SceneName::HOME &&
                       !GameManager::Instance()->IsLoadingScene() && MapViews::Current();
            },
            1200);
    }
    // The home scene again, so the map is built anew from the progress record.
    bool ReloadHome() {
        GameManager::Instance()->OnLoadScene(SceneName::HOME);
        // Gives the load time to begin; without these frames the conditions in ReachHome could
        // still hold for the old map and end the wait at once.
        engine.StepFrames(2);
        return ReachHome();
    }
    // Dereferences the current map without a check, so it may be called only once the home screen
    // has been reached.
    MapViews& Map() { return *MapViews::Current(); }
    LevelItem* Item(int map, int running) {
        Node* n = engine.FindNode(LevelPath(map, running));
        // Null means that the button is missing or that its node carries no LevelItem.
        return n ? n->GetComponent<LevelItem>() : nullptr;
    }
    LevelDatas& Progress() { return *LevelDatas::Instance(); }
    int64_t Balance(BoosterType type) { return UserDatas::Instance()->Balance(type); }
    // Taps a node after scrolling the map so it is in view, then lets the frame run.
    bool TapOnMap(Node* n) {
        if (!n) return false;
        // Used here for doors, upgrade buttons and reward chests as well as for levels, since it
        // only needs a node to scroll to.
        Map().MoveToCurrentLevel(n);
        bool ok = engine.InjectTap(n->Path());
        engine.StepFrames(20);
        return ok;
    }
    bool TapPath(const std::string& path) {
        bool ok = engine.InjectTap(path);
        engine.StepFrames(20);
        return ok;
    }
    // The home menu's world entry, inside its side menu.
    bool OpenWorldChooser() {
        // The entry lies in a side menu that has to be opened first; if that tap fails, the second
        // is not tried.
        return TapPath("Scene/HomeScene/HomeMenu/Menu") &&
               TapPath("Scene/HomeScene/HomeMenu/Menu/SideMenu/World");
    }
    template <class T>
    T* Top() {
        // Null when no dialog is on top or when the top one has another type, so comparing with
        // null means that this dialog is not the one showing.
        return dynamic_cast<T*>(GameManager::Instance()->TopDialog());
    }
    // Every level of the first `rounds` rounds won once, those rounds open.
    void WinRounds(int rounds) {
        // Rewrites the progress record but not the map on screen, so callers reload the home scene
        // when they need the buttons to follow. GetRound's result is used unchecked: the number of
        // rounds must not exceed the table's.
        auto table = RoundMapConfigs::Instance();
        auto& p = Progress();
        // Emptied first, so the outcome depends only on the argument and not on earlier progress.
        p.rounds.clear();
        p.levels.clear();
        for (int id = 0; id < rounds; ++id) {
            const RoundMapConfig* r = table->GetRound(id);
            p.rounds.push_back(*r);
            for (int lv : r->AllLevel()) p.levels.push_back(LevelData(r->mapId, lv, 1));
            // Overwritten on each pass, so it ends at the number just after the last won level.
            // That is the number of the door to the next round.
            p.current.levelLegion = r->totalLevelCount + 1;
        }
        // Saved as well, so that a later load finds the same progress.
        p.SaveData();
    }
};

bool Shown(Node* n) {
    // Asks about the whole chain of parents, so an active node inside a hidden panel counts as not
    // shown. A null node counts as not shown too.
    return n && n->ActiveInHierarchy();
}

}  // namespace

TEST(WorldMap, ColdStartShowsTheFirstRoundWithItsDoorAndEveryRestaurant) {
    MapWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto table = RoundMapConfigs::Instance();
    // One island per restaurant of the round table, each with a button per level of its rounds.
    std::vector<int> maps;
    // Compares with the last entry only, which lists each restaurant once as long as its rounds
    // stand next to each other in the table.
    for (auto& r : table->rounds)
        if (maps.empty() || maps.back() != r.mapId) maps.push_back(r.mapId);
    ASSERT_EQ(w.Map().rounds.size(), maps.size());
    for (size_t i = 0; i < maps.size(); ++i) {
        EXPECT_EQ(w.Map().rounds[i]->mapid, maps[i]);
        // A restaurant can have several rounds, so the expected number of buttons is the sum over
        // those that carry its id.
        int levels = 0;
        for (auto& r : table->rounds)
            if (r.mapId == maps[i]) levels += static_cast<int>(r.AllLevel().size());
        EXPECT_EQ(static_cast<int>(w.Map().rounds[i]->levels.size()), levels) << "map " << maps[i];
    }

    LevelItem* first = w.Item(5, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first->panelCurrent));
    EXPECT_FALSE(Shown(first->panelLock));
    EXPECT_TRUE(Shown(first->panelKey)) << "its key is still to be won";
    EXPECT_TRUE(Shown(w.Item(5, 2)->panelLock));
    const RoundMapConfig* round = table->GetRound(0);
    // The door is no extra node: it is the button of the next round's first level, which acts as a
    // door while that round is closed.
    int doorLevel = round->totalLevelCount + 1;
    LevelItem* door = w.Item(5, doorLevel);
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->IsDoor());
    EXPECT_TRUE(Shown(door->panelLock));
    // Keys held over keys needed; a new player starts with none.
    EXPECT_EQ(door->txtKey->text, "0/" + std::to_string(round->unlockFragmentCount));
    EXPECT_EQ(w.Map().CurrentDoor(), door);
    for (auto* item : w.Map().AllLevel())
        if (item->level > 1) {
            EXPECT_TRUE(Shown(item->panelLock)) << item->level;
        }
    // The strip starts at the first level: scrolled to the left end.
    EXPECT_FLOAT_EQ(w.Map().panelMap->localPosition.x, 0.f);

    // A locked level tells the player to find another one; it opens no play dialog.
    ASSERT_TRUE(w.TapOnMap(&w.Item(5, 2)->node()));
    EXPECT_EQ(w.Top<PlayLevelDialog>(), nullptr);
    // The tap on the locked level may have left a dialog open, and it would lie over the island's
    // button tapped below.
    GameManager::Instance()->CloseAllDialog();
    w.engine.StepFrames(20);

    // Only a restaurant with an open round offers its upgrades.
    for (auto* island : w.Map().rounds)
        EXPECT_EQ(Shown(island->upgradeButton), island->mapid == 5) << "map " << island->mapid;
    ASSERT_TRUE(w.TapOnMap(w.Map().IslandOf(5)->upgradeButton));
    auto* upgrades = w.Top<UpgradeDialog>();
    ASSERT_NE(upgrades, nullptr);
    EXPECT_EQ(upgrades->mapid, 5);
    EXPECT_EQ(upgrades->islandid, 1);
}

TEST(WorldMap, TheDoorSpendsTheKeysPaysTheChestOnceAndOpensTheRound) {
    MapWorld w;
    ASSERT_TRUE(w.reachedHome);
    // Restaurant 5 all won, its last round the current one; restaurant 1 behind the door.
    auto table = RoundMapConfigs::Instance();
    // Rounds are indexed from 0, so this is the fifth one; the assertion below makes sure it still
    // belongs to restaurant 5.
    const RoundMapConfig* last5 = table->GetRound(4);
    ASSERT_EQ(last5->mapId, 5);
    w.WinRounds(5);
    ASSERT_TRUE(w.ReloadHome());
    int doorLevel = last5->totalLevelCount + 1;
    // Looked up on the island of restaurant 1: the door takes the place of that restaurant's first
    // level, although the keys are those of restaurant 5's last round.
    LevelItem* door = w.Item(1, doorLevel);
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->IsDoor());
    EXPECT_EQ(w.Progress().GetStateByLevel(1, 1), -1) << "the door's level cannot be entered";

    // Too few keys: nothing is spent, the map goes to a level to play.
    UserProfile::Instance().AddBooster(BoosterType::KEY, last5->unlockFragmentCount - 1);
    ASSERT_TRUE(w.TapOnMap(&door->node()));
    auto* unlock = w.Top<UnlockMapDialog>();
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->txtValue->text, std::to_string(last5->unlockFragmentCount - 1) + "/" +
                                          std::to_string(last5->unlockFragmentCount));
    ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/UnlockMapDialog/Panel/Open"));
    // Leaves time for the map to scroll to a level and open its play dialog.
    w.engine.StepFrames(90);
    EXPECT_EQ(w.Balance(BoosterType::KEY), last5->unlockFragmentCount - 1);
    EXPECT_EQ(w.Progress().rounds.size(), 5u);
    EXPECT_NE(w.Top<PlayLevelDialog>(), nullptr) << "scrolled to a level and opened it";
    GameManager::Instance()->CloseAllDialog();
    w.engine.StepFrames(20);

    // Enough keys: the chest, then the round.
    UserProfile::Instance().AddBooster(BoosterType::KEY, 1);
    int64_t diamonds = w.Balance(BoosterType::DIAMOND);
    // Read before the door opens, because the chest belongs to the current round and that changes
    // with the opening.
    BoosterCommodity chest = MapViews::ChestReward();
    ASSERT_TRUE(w.TapOnMap(&door->node()));
    ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/UnlockMapDialog/Panel/Open"));
    ASSERT_NE(w.Top<ChestRewardDialog>(), nullptr);
    EXPECT_EQ(w.Top<ChestRewardDialog>()->booster->imgBooster->picture,
              GameAssetConfigs::BoosterPicture(chest.type))
        << "the diamonds show their picture";
    EXPECT_EQ(w.Balance(BoosterType::KEY), last5->unlockFragmentCount) << "spent when the chest closes";
    ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/ChestRewardDialog/Panel/Collect"));
    // Collect does the whole exchange: the keys go, the chest is paid and the round is added.
    // Before it, opening the chest changed no key balance.
    EXPECT_EQ(w.Balance(BoosterType::KEY), 0);
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), diamonds + chest.value);
    ASSERT_EQ(w.Progress().rounds.size(), 6u);
    // Ids start at 0 like the indexes, so id 5 is the sixth round, in line with the six entries
    // checked above.
    EXPECT_EQ(w.Progress().GetRound()->id, 5);
    // The same button, without a reload: opening the round has to turn the door into a playable
    // level in place.
    EXPECT_FALSE(door->IsDoor());
    EXPECT_TRUE(Shown(door->panelCurrent));
    // This was -1 while the door was closed; 1 marks the level as open to play.
    EXPECT_EQ(w.Progress().GetStateByLevel(1, 1), 1);
    EXPECT_TRUE(Shown(w.Map().IslandOf(1)->upgradeButton)) << "its restaurant opened";
    const RoundMapConfig* next = table->GetRound(6);
    // A further round has to exist, or there would be no next door to compare with; in the last
    // round CurrentDoor is null.
    ASSERT_NE(next, nullptr);
    LevelItem* nextDoor = w.Item(1, w.Progress().GetRound()->totalLevelCount + 1);
    EXPECT_EQ(w.Map().CurrentDoor(), nextDoor);

    // The round is in the saved record.
    GameDataManager::Instance().LoadData();
    EXPECT_EQ(LevelDatas::Instance()->rounds.size(), 6u);
    EXPECT_EQ(UserDatas::Instance()->Balance(BoosterType::DIAMOND), diamonds + chest.value);
}

TEST(WorldMap, AnEmptyChestIsNotShownAndTheRoundOpensWithoutIt) {
    MapWorld w;
    ASSERT_TRUE(w.reachedHome);
    w.WinRounds(1);
    ASSERT_TRUE(w.ReloadHome());
    // Whether this chest is empty depends on the content. When it pays diamonds the case does not
    // arise, so the test is skipped and does not fail.
    if (MapViews::ChestReward().value > 0) GTEST_SKIP() << "the first round's chest holds diamonds";
    int need = w.Progress().GetRound()->unlockFragmentCount;
    UserProfile::Instance().AddBooster(BoosterType::KEY, need);
    int64_t diamonds = w.Balance(BoosterType::DIAMOND);
    ASSERT_TRUE(w.TapOnMap(&w.Map().CurrentDoor()->node()));
    auto* unlock = w.Top<UnlockMapDialog>();
    ASSERT_NE(unlock, nullptr);
    EXPECT_FALSE(Shown(unlock->gift));
    EXPECT_FALSE(Shown(unlock->rewardBooster->GetNode()));
    ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/UnlockMapDialog/Panel/Open"));
    // With nothing to show, the tap on Open has to do what Collect does elsewhere: spend the keys
    // and open the round, as the checks below confirm.
    EXPECT_EQ(w.Top<ChestRewardDialog>(), nullptr);
    EXPECT_EQ(w.Balance(BoosterType::KEY), 0);
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), diamonds);
    EXPECT_EQ(w.Progress().rounds.size(), 2u);
}

TEST(WorldMap, InTheLastRoundNothingIsSpentAndTheArrivalStillFinishes) {
    MapWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto table = RoundMapConfigs::Instance();
    w.WinRounds(static_cast<int>(table->rounds.size()));
    ASSERT_TRUE(w.ReloadHome());
    // Gives the player keys, so that wrong spending would show in the balance.
    UserProfile::Instance().AddBooster(BoosterType::KEY, 50);
    // No round follows, so there is no button that could act as a door, and UnlockRound has to
    // refuse.
    EXPECT_EQ(w.Map().CurrentDoor(), nullptr);
    EXPECT_FALSE(w.Map().UnlockRound());
    EXPECT_EQ(w.Balance(BoosterType::KEY), 50);

    // The unlock dialog (the home menu's key button opens it) offers no chest there.
    int64_t diamonds = w.Balance(BoosterType::DIAMOND);
    // Opened by its path, because without a door there is nothing on the map to tap.
    GameManager::Instance()->ShowDialog("GUI/Dialogs/UnlockMap/UnlockMapDialog");
    w.engine.StepFrames(20);
    ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/UnlockMapDialog/Panel/Open"));
    w.engine.StepFrames(90);
    EXPECT_EQ(w.Top<ChestRewardDialog>(), nullptr);
    EXPECT_EQ(w.Balance(BoosterType::KEY), 50);
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), diamonds);

    // A chest whose step failed (keys not spent) pays nothing.
    GameManager::Instance()->ShowDialog("GUI/Dialogs/UnlockMap/ChestRewardDialog",
                                        ChestRewardData{{BoosterType::DIAMOND, 5}, [] { return false; }});
    w.engine.StepFrames(20);
    // Collect has to run the step it was given and heed the answer: it returns false here, so the
    // 5 diamonds must not reach the wallet.
    ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/ChestRewardDialog/Panel/Collect"));
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), diamonds);

    // Back from a win of the last round: no door, yet the completion runs.
    auto* join = JoinGameHelper::Instance();
    const RoundMapConfig& last = table->rounds.back();
    auto record = JoinGameHelper::LoadMap(last.mapId);
    ASSERT_NE(record, nullptr);
    join->currentLevel = std::make_unique<LevelCurrentData>();
    join->currentLevel->current =
        ScheduleLevel(last.islandId, last.mapId, last.Levels()[1], last.totalLevelCount, 1);
    JoinGameHelper::LoadLevelData(*join->currentLevel, *record);
    // Tells the map that a level was just won. It must be set before the reload, since the arrival
    // is handled when the new map appears.
    join->isCompleteLevel = true;
    ASSERT_TRUE(w.ReloadHome());
    w.engine.StepFrames(90);
    // Without a door no key can fly, and the flag must be cleared all the same, or the next visit
    // to the map would count as another arrival.
    EXPECT_FALSE(join->IsCompleteLevel()) << "cleared after the arrival";
}

TEST(WorldMap, TheWonLevelsKeyFliesToTheDoorAndTheCountRises) {
    MapWorld w;
    ASSERT_TRUE(w.reachedHome);
    // As the kitchen leaves it after the first win of level 1: recorded, its key paid.
    auto* join = JoinGameHelper::Instance();
    join->currentLevel = std::make_unique<LevelCurrentData>();
    join->currentLevel->current = ScheduleLevel(1, 5, 1, 1, 1);
    // Fills in the level's own data, which the next line reads for the number of keys it pays.
    JoinGameHelper::LoadLevelData(*join->currentLevel, *join->MapConfigsRecord());
    int keys = join->currentLevel->level->unlockFragment;
    // Without a key there would be no flight to watch, so this guards the rest of the test against
    // a change of content.
    ASSERT_GT(keys, 0);
    w.Progress().CompleteLevel(join->currentLevel->current);
    UserProfile::Instance().AddBooster(BoosterType::KEY, keys);
    join->isCompleteLevel = true;
    // The win, the key and the flag are all in place before this point, because the map reads them
    // while it is being built.
    ASSERT_TRUE(w.ReloadHome());
    LevelItem* door = w.Map().CurrentDoor();
    ASSERT_NE(door, nullptr);
    int need = w.Progress().GetRound()->unlockFragmentCount;
    // The wallet already holds the key, yet the door leaves it out until it lands. With one key
    // won, the text goes from 0 to 1 over the number needed.
    EXPECT_EQ(door->txtKey->text, "0/" + std::to_string(need)) << "the key is still on its way";
    EXPECT_TRUE(Shown(w.Item(5, 1)->panelKey));
    EXPECT_TRUE(join->IsCompleteLevel());
    // Long enough for the flight to end; only then may the count, the key on the level and the
    // flag change.
    w.engine.StepFrames(80);
    EXPECT_EQ(door->txtKey->text, std::to_string(keys) + "/" + std::to_string(need));
    EXPECT_FALSE(Shown(w.Item(5, 1)->panelKey));
    EXPECT_FALSE(join->IsCompleteLevel()) << "cleared once the key landed";
    EXPECT_TRUE(Shown(w.Item(5, 1)->panelComplete));
    EXPECT_TRUE(Shown(w.Item(5, 2)->panelCurrent));
}

// The arrival finishes some time after the map appears, and by then the player may have entered
// another level. It must not wipe the level data that the new kitchen is using.
TEST(WorldMap, ALevelEnteredWhileTheKeyFliesIsNotClearedByTheArrival) {
    MapWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto* join = JoinGameHelper::Instance();
    join->currentLevel = std::make_unique<LevelCurrentData>();
    join->currentLevel->current = ScheduleLevel(1, 5, 1, 1, 1);
    JoinGameHelper::LoadLevelData(*join->currentLevel, *join->MapConfigsRecord());
    w.Progress().CompleteLevel(join->currentLevel->current);
    UserProfile::Instance().AddBooster(BoosterType::KEY, join->currentLevel->level->unlockFragment);
    join->isCompleteLevel = true;
    ASSERT_TRUE(w.ReloadHome());
    // The next level at once, the key still in the air.
    ASSERT_TRUE(w.engine.InjectTap(LevelPath(5, 2)));
    // Just enough frames for the play dialog to open; the flight test gives the key 80 frames to
    // land.
    w.engine.StepFrames(12);
    ASSERT_TRUE(w.engine.InjectTap(std::string(kDialogs) + "/PlayLevelDialog/Panel/Play"));
    ASSERT_TRUE(w.engine.StepUntil(
        [&] {
            // HasInstance is asked before Instance, because the kitchen manager does not exist
            // until the game scene has set it up.
            return w.engine.ActiveSceneName() == SceneName::GAME && KitchenManager::HasInstance() &&
                   KitchenManager::Instance()->State() == GameState::PLAYING;
        },
        1200));
    ASSERT_NE(join->LevelData(), nullptr);
    // Still level 2, the one entered: the late end of the flight has neither removed the data nor
    // put level 1 back.
    EXPECT_EQ(join->LevelData()->current.levelLegion, 2);
    EXPECT_FALSE(join->IsCompleteLevel());
}

TEST(WorldMap, ALevelOfRestaurantOneIsPlayedFromTheMapOnceItsRoundIsOpen) {
    MapWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto table = RoundMapConfigs::Instance();
    w.WinRounds(5);
    // Opens the sixth round, the first of restaurant 1, straight in the record, so this test needs
    // neither keys nor a door.
    w.Progress().CompleteRound(*table->GetRound(5));
    ASSERT_TRUE(w.ReloadHome());
    // Round 4 closes restaurant 5, so the number after its total is level 1 of restaurant 1.
    int running = table->GetRound(4)->totalLevelCount + 1;
    // The map arrives scrolled to the level to play, so a plain tap reaches it.
    ASSERT_TRUE(w.engine.InjectTap(LevelPath(1, running)));
    w.engine.StepFrames(20);
    ASSERT_NE(w.Top<PlayLevelDialog>(), nullptr);
    ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/PlayLevelDialog/Panel/Play"));
    ASSERT_TRUE(w.engine.StepUntil(
        [&] {
            return w.engine.ActiveSceneName() == SceneName::GAME && KitchenManager::HasInstance() &&
                   KitchenManager::Instance()->State() == GameState::PLAYING;
        },
        1200));
    auto* data = KitchenManager::Instance()->LevelData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->current.map, 1);
    // Within its restaurant the level is number 1, while levelLegion below keeps the running
    // number used in the button's path.
    EXPECT_EQ(data->current.level, 1);
    EXPECT_EQ(data->current.levelLegion, running);
}

TEST(WorldMap, TheIslandRewardPaysOnceAndStaysTakenAfterARestart) {
    MapWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto table = RoundMapConfigs::Instance();
    // Received keys are counted apart from the spendable ones; this grants the full number that
    // restaurant 5 asks for.
    UserProfile::Instance().AddBooster(BoosterType::KEY_RECEIVED, table->TotalUnlockKey(5));
    IslandView* island = w.Map().IslandOf(5);
    ASSERT_NE(island, nullptr);
    Node* reward = &island->rewardButton->node();
    // Balances before the reward. What was paid is measured as a difference, so the test does not
    // depend on the amounts in the content.
    int64_t coins = w.Balance(BoosterType::COIN), diamonds = w.Balance(BoosterType::DIAMOND);
    int64_t chest = MapViews::ChestReward().value;

    ASSERT_TRUE(w.TapOnMap(reward));
    ASSERT_NE(w.Top<UnlockMapIsLandDialog>(), nullptr);
    ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/UnlockMapIsLandDialog/Panel/Open"));
    // The round's chest comes first when it holds anything.
    if (chest > 0) {
        ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/ChestRewardDialog/Panel/Collect"));
    }
    ASSERT_NE(w.Top<NewRestaurantDialog>(), nullptr);
    ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/NewRestaurantDialog/Panel/Collect"));
    int64_t paidCoins = w.Balance(BoosterType::COIN) - coins;
    int64_t paidDiamonds = w.Balance(BoosterType::DIAMOND) - diamonds;
    EXPECT_GT(paidCoins, 0);
    // The round's chest is part of the payment, so the diamonds gained are at least its value,
    // which may be 0.
    EXPECT_GE(paidDiamonds, chest);
    EXPECT_TRUE(w.Progress().IsMapRewarded(5));

    // A second tap pays nothing: the chest shows as taken and refuses.
    ASSERT_TRUE(w.TapOnMap(reward));
    EXPECT_EQ(w.Top<UnlockMapIsLandDialog>(), nullptr);
    // Called directly too, so that the refusal rests on the progress record and not on how the
    // button looks.
    EXPECT_FALSE(UnlockMapIsLandDialog::TakeReward(5));
    EXPECT_EQ(w.Balance(BoosterType::COIN) - coins, paidCoins);
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND) - diamonds, paidDiamonds);

    // After a restart the record still says taken.
    GameDataManager::Instance().LoadData();
    ASSERT_TRUE(w.ReloadHome());
    EXPECT_TRUE(LevelDatas::Instance()->IsMapRewarded(5));
    // The island is looked up again, because the pointer taken before the reload belongs to the
    // old map.
    EXPECT_TRUE(Shown(w.Map().IslandOf(5)->rewardButton->tranTaken));
}

TEST(WorldMap, TheWorldChooserCountsTheContentsStarsAndScrollsThere) {
    MapWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto table = RoundMapConfigs::Instance();
    int islands = 0, levelsOfFirst = 0;
    for (auto& r : table->rounds) {
        // The highest island id serves as the number of worlds, which decides below whether there
        // is a second one to scroll to.
        islands = std::max(islands, r.islandId);
        if (r.islandId == table->rounds.front().islandId)
            levelsOfFirst += static_cast<int>(r.AllLevel().size());
    }
    auto stars = [&](int world) {
        Node* n = w.engine.FindNode(std::string(kDialogs) + "/ChooseTheWorldDialog/Panel/Items/World" +
                                    std::to_string(world));
        auto* item = n ? n->GetComponent<ChooseTheWorldItem>() : nullptr;
        // A missing item gives a readable text, so the comparison fails with a message and not
        // with a null pointer.
        return item ? item->txtStar->text : std::string("(none)");
    };
    ASSERT_TRUE(w.OpenWorldChooser());
    ASSERT_NE(w.Top<ChooseTheWorldDialog>(), nullptr);
    // A level can earn 3 stars, so the total is three times the number of levels in the first
    // world's rounds.
    EXPECT_EQ(stars(1), "0/" + std::to_string(levelsOfFirst * 3));
    // Closed before the progress changes, so the chooser is opened afresh and has to count again.
    GameManager::Instance()->CloseAllDialog();
    w.engine.StepFrames(20);

    // The first round won once, as the level buttons record it: one star a level.
    w.WinRounds(1);
    int won = static_cast<int>(table->GetRound(0)->AllLevel().size());
    ASSERT_TRUE(w.OpenWorldChooser());
    EXPECT_EQ(stars(1), std::to_string(won) + "/" + std::to_string(levelsOfFirst * 3));
    // With a single world there is nowhere to scroll, so the rest applies only to content with two
    // or more.
    if (islands < 2) return;
    EXPECT_EQ(stars(2).substr(0, 2), "0/");
    ASSERT_TRUE(w.TapPath(std::string(kDialogs) + "/ChooseTheWorldDialog/Panel/Items/World2"));
    w.engine.StepFrames(60);
    // Moving on to the right shifts the strip to the left, so its x becomes negative; the first
    // world starts at 0.
    EXPECT_LT(w.Map().panelMap->localPosition.x, -1000.f) << "scrolled to the second world";
}

TEST(WorldMap, TheEdgeArrowsScrollTheStripByTapsAlone) {
    MapWorld w;
    ASSERT_TRUE(w.reachedHome);
    // There is no reload in this test, so the pointer stays good to its end.
    Node* strip = w.Map().panelMap;
    const std::string arrows = "Scene/HomeScene/Map/Arrow";
    w.engine.StepFrames(60);  // the opening scroll to level 1 has ended
    // At the strip's start only the way on is offered.
    EXPECT_FALSE(Shown(w.engine.FindNode(arrows + "Left")));
    ASSERT_TRUE(Shown(w.engine.FindNode(arrows + "Right")));
    // The moves are measured from here, and the left arrow has to bring the strip back to within
    // one unit of it.
    float start = strip->localPosition.x;
    ASSERT_TRUE(w.TapPath(arrows + "Right"));
    w.engine.StepFrames(60);
    EXPECT_LT(strip->localPosition.x, start - 300.f) << "one tap moves most of a screen";
    ASSERT_TRUE(Shown(w.engine.FindNode(arrows + "Left")));
    ASSERT_TRUE(w.TapPath(arrows + "Left"));
    w.engine.StepFrames(60);
    EXPECT_NEAR(strip->localPosition.x, start, 1.f);
    // Held against the far end, the right arrow goes away.
    for (int i = 0; i < 80 && Shown(w.engine.FindNode(arrows + "Right")); ++i) {
        // The loop stops after 80 taps, so an arrow that stays at the far end fails the check
        // below and does not hang the test.
        w.TapPath(arrows + "Right");
        w.engine.StepFrames(40);
    }
    EXPECT_FALSE(Shown(w.engine.FindNode(arrows + "Right")));
}
