/*
 * These tests play the tutorial in a whole game, from the loading scene to home and into the
 * kitchen, with input queued to the engine as a player's would be. The Game fixture supplies the
 * taps, the waits and the lookups of the highlighted node; since input is only queued, the engine
 * has to step before a tap can show any effect. Time comes from a clock driven by the engine, so
 * runs with the same seed and input can be compared by a hash of their state. Expected behaviour
 * is checked through the tutorial singletons, the top dialog and the stations.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>

#include "config/RoundMapConfigs.h"
#include "data/LevelDatas.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "flow/StateHash.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/bot/KitchenBot.h"
#include "kitchen/stations/Placement.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/replay/InputRecording.h"
#include "screens/dialogs/PlayLevelDialog.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapDialogs.h"
#include "screens/map/MapViews.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialMessage.h"
#include "screens/tutorial/TutorialTarget.h"
#include "screens/upgrade/UpgradeDialog.h"
#include "support/Buttons.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {

// Path of the level buttons without their number: level 1 is this text followed by "1".
constexpr const char* kLevels = "Scene/HomeScene/Map/Content/Island5/Panel/Levels/Level";
// The fixed start of every game's clock, so that the real date has no influence on a run and a
// replay begins at the same moment as its recording.
constexpr int64_t kStart = 1'798'761'540;
// Ids of the kitchen stations the tutorial steps point at.
constexpr int kSteakBox = 50008, kGrill = 50009, kSalad = 50015, kTray = 50030, kColaCup = 50001;

// A fresh player's game from a cold start; every tap goes through the engine's input queue,
// points where a player's finger lands, paths where a test names a node.
struct Game : test::GameWorld {
    // Gives kStart plus the engine's unscaled time. It advances only as the engine steps, however
    // long the test really takes.
    SteppedUtcClock stepped;

    // The clock must be installed before Boot, so that nothing during start-up reads another time.
    // The base class, with the engine the clock reads, is already built by then.
    explicit Game(uint32_t seed = 5)
        : GameWorld(PANTROVA_SOURCE_CONTENT, seed),
          stepped(kStart, [this] { return engine.Time().unscaledTime; }) {
        UtcClock::Install(&stepped);
        Boot();
    }
    // Puts the base world's clock back while `stepped` still exists; the installed pointer would
    // otherwise outlive the clock it points to.
    ~Game() { UtcClock::Install(&clock); }

    void Queue(InputEvent e) { engine.QueueInput(std::move(e)); }
    void TapPath(const std::string& path) {
        InputEvent e;
        e.kind = InputEvent::Kind::TapPath;
        e.text = path;
        Queue(e);
    }
    void TapPoint(Vec2 p) {
        InputEvent e;
        e.kind = InputEvent::Kind::Tap;
        e.point = p;
        Queue(e);
    }
    // Centre of the node's own rectangle carried through its world transform, so position, scale
    // and parents all count in where the finger lands.
    static Vec2 Centre(Node& n) {
        Rect r = n.LocalRect();
        return n.WorldTransform().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    void Back() {
        InputEvent e;
        e.kind = InputEvent::Kind::Back;
        Queue(e);
    }
    // Checks before each step and once more after the last, so a condition met by the final step
    // still counts and 0 seconds is a plain check. A bot, when given, acts before each step.
    bool Until(const std::function<bool()>& condition, float seconds, KitchenBot* bot = nullptr) {
        for (int i = 0; i < static_cast<int>(seconds / Engine::kStepSeconds); ++i) {
            if (condition()) return true;
            if (bot) bot->Update();
            engine.Step(Engine::kStepSeconds);
        }
        return condition();
    }
    // The condition is never met, so the full time is stepped.
    void Run(float seconds) {
        Until([] { return false; }, seconds);
    }
    bool Has(const std::string& op) { return test::FindButton(engine.WorldRoot(), op) != nullptr; }
    // True means the button was found and its tap queued, not that the tap had an effect; callers
    // wait for the result themselves.
    bool TapButton(const std::string& op) {
        Node* n = test::FindButton(engine.WorldRoot(), op);
        if (n) TapPath(n->Path());
        return n != nullptr;
    }
    KitchenManager* Kitchen() { return KitchenManager::Current(); }
    bool Playing() { return Kitchen() && Kitchen()->State() == GameState::PLAYING; }
    Placement* Station(int area) { return Kitchen() ? Kitchen()->GetPlacementById(area) : nullptr; }
    // Null when the tutorial target is missing or hidden, so a leftover target of a finished step
    // is not taken for a highlight.
    Node* Highlighted() {
        auto* t = TutorialTarget::Instance();
        return t && t->IsShown() ? t->CurrentTarget() : nullptr;
    }
    // False as well when the kitchen has no such station, so FollowStep can use the station's node
    // once this has returned true.
    bool Highlights(int area) {
        Placement* p = Station(area);
        return p && Highlighted() == p->GetNode();
    }
    // Home (the daily reward that greets a first start closed by back), level `n`, Play.
    bool OpenLevel(int n) {
        if (!Until([&] { return InScene(SceneName::HOME); }, 30.f)) return false;
        auto* gm = GameManager::Instance();
        // The greeting is optional: if no dialog appears within two seconds, the level is tapped
        // straight away. If one does, it must be gone first, since it would stand over the map.
        if (Until([&] { return gm->TopDialog() != nullptr; }, 2.f)) {
            Run(0.5f);
            Back();
            if (!Until([&] { return gm->TopDialog() == nullptr; }, 2.f)) return false;
        }
        TapPath(kLevels + std::to_string(n));
        if (!Until([&] { return Has("OnClickPlay"); }, 3.f)) return false;
        Run(0.5f);
        // Being in the game scene is not enough; the kitchen must also have reached PLAYING before
        // a test acts.
        return TapButton("OnClickPlay") && Until([&] { return InScene(SceneName::GAME) && Playing(); }, 30.f);
    }
    // Taps the highlighted station where a finger would, every half second, until the
    // highlight moves on; false when it never did.
    bool FollowStep(int area, float seconds = 40.f) {
        // The default 40 s allow up to 80 taps, so a step that has to wait, such as for a steak to
        // cook, is tapped until it is ready. It returns true at once when `area` was not
        // highlighted to begin with, so callers first assert that it is.
        for (float waited = 0.f; waited < seconds; waited += 0.5f) {
            if (!Highlights(area)) return true;
            TapPoint(Centre(*Station(area)->GetNode()));
            Run(0.5f);
        }
        return !Highlights(area);
    }
    // The button that leads on from a finished level serves as the sign of a win.
    bool Won() { return Has("OnClickNext"); }
};

// The process id in the name keeps test processes running side by side from writing to the same
// file.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".jsonl");
}

}  // namespace

// Two parts: a recorded game follows the guided steps by hand and lets a bot finish the level,
// then a second game fed only with the recording must also win and end in the same state.
TEST(Tutorial, TheFirstLevelGuidesThroughItsStepsBlocksEverythingElseAndReplaysToAWin) {
    auto file = TempFile("pantrova-tutorial");
    // Declared outside the block so it outlives the first game, which has to be gone before the
    // replay's game is built: both install the one UTC clock.
    uint64_t recorded = 0;
    {
        Game g;
        InputRecording header;
        // Has to equal the seed Game is built with by default, as the replay takes its seed from
        // this header.
        header.seed = 5;
        header.clockUnix = kStart;
        InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(file, header, error)) << error;
        // Attached before the loading scene is requested, so the recording covers the run from its
        // start. The replayer is attached at the same point.
        recorder.Attach(g.engine);
        g.engine.LoadSceneAsync(SceneName::LOADING);
        ASSERT_TRUE(g.OpenLevel(1));
        g.Run(0.2f);

        ASSERT_TRUE(g.Highlights(kSteakBox)) << "the first step highlights the steaks";
        auto* message = TutorialMessage::Instance();
        ASSERT_TRUE(message->IsShown());
        EXPECT_EQ(message->Key(), "New_Tutorial_text_5");
        // Beside the steaks, clear of them and of the grill the text sends the player to next.
        Rect panel = TutorialTarget::ScreenRect(*message->panel);
        for (Rect kept :
             {TutorialTarget::Instance()->Hole(), TutorialTarget::ScreenRect(*g.Station(kGrill)->GetNode())})
            EXPECT_TRUE(panel.y + panel.h <= kept.y || panel.y >= kept.y + kept.h)
                << "the message covers " << kept.x << "," << kept.y << " " << kept.w << "x" << kept.h;

        // Taps beside the highlight, by point and by path: the pause button, another grill.
        Node* pause = g.engine.FindNode("Scene/GameScene/Pause");
        ASSERT_NE(pause, nullptr);
        // Empties the log, so that the message looked for below can only come from these three
        // taps.
        Log::ClearRecent();
        g.TapPoint(Game::Centre(*pause));
        g.TapPoint(Game::Centre(*g.Station(kGrill)->GetNode()));
        g.TapPath(g.Station(kColaCup)->GetNode()->Path());
        // One fixed step is enough to take the queued taps; the state is then checked before
        // anything else can change it.
        g.engine.FixedStep();
        EXPECT_TRUE(Log::Contains("Tap on a node behind an input blocker"));
        EXPECT_EQ(g.Kitchen()->State(), GameState::PLAYING) << "the pause button took a tap";
        EXPECT_TRUE(g.Highlights(kSteakBox));
        EXPECT_EQ(g.Station(kGrill)->TakenClicks(), 0);

        // Steaks onto the grill; a tap on the raw steak does nothing and the step stays.
        ASSERT_TRUE(g.FollowStep(kSteakBox, 2.f));
        ASSERT_TRUE(g.Highlights(kGrill));
        EXPECT_FALSE(message->IsShown()) << "the message goes with the first step";
        g.TapPoint(Game::Centre(*g.Station(kGrill)->GetNode()));
        g.Run(0.2f);
        EXPECT_TRUE(g.Highlights(kGrill)) << "a raw steak left the grill";
        // Here the long default wait matters: the same tap that did nothing on the raw steak ends
        // the step once the steak is done.
        ASSERT_TRUE(g.FollowStep(kGrill));
        ASSERT_TRUE(g.Highlights(kTray));
        ASSERT_TRUE(g.FollowStep(kTray));
        ASSERT_TRUE(g.Highlights(kColaCup));
        ASSERT_TRUE(g.FollowStep(kColaCup));
        // After the last station both the highlight and the panel must be gone, or the rest of the
        // level would stay blocked.
        EXPECT_FALSE(TutorialTarget::Instance()->IsShown());
        EXPECT_FALSE(TutorialManager::Instance()->panel->ActiveSelf());

        // The bot taps through the same input queue, so its taps are recorded like the others, and
        // it takes its time from the engine, not from the real clock.
        KitchenBot bot([&g](Node* n) { g.TapPath(n->Path()); }, [&g] { return g.engine.Time().unscaledTime; },
                       3);
        ASSERT_TRUE(g.Until([&] { return g.Won(); }, 600.f, &bot)) << "the first level was not won";
        // The recording is closed and the state hashed with no step in between, so the hash
        // belongs to the last recorded step.
        recorder.Finish();
        recorded = StateHash::Compute(g.engine);
    }
    std::string error;
    auto recording = InputRecording::ReadFile(file, error);
    // Removed before the result is checked, so a recording that cannot be read does not stay
    // behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(recording) << error;
    Game replay(recording->seed);
    InputReplayer replayer(*recording);
    // No bot and no taps from the test here: the recorded input alone has to carry the level to
    // its win.
    replayer.Attach(replay.engine);
    replay.engine.LoadSceneAsync(SceneName::LOADING);
    while (replay.engine.Time().frameCount < recording->LastStep()) replay.engine.Step(Engine::kStepSeconds);
    replayer.Detach();
    EXPECT_TRUE(replay.Won());
    // Compared as hex text, so a mismatch prints two readable hashes.
    EXPECT_EQ(StateHash::Hex(StateHash::Compute(replay.engine)), StateHash::Hex(recorded));
}

// Plays the same opening twice with the same seed, once with taps outside the highlight, and
// compares the whole state. This also catches side effects that no single check would look for.
TEST(Tutorial, ATapOutsideTheHighlightLeavesTheGameAsItWas) {
    // Checks inside use EXPECT because the lambda returns a value, which gtest's ASSERT macros do
    // not allow. The game is destroyed on return, so the two runs never overlap.
    auto play = [](bool tapOutside) {
        Game g;
        g.engine.LoadSceneAsync(SceneName::LOADING);
        EXPECT_TRUE(g.OpenLevel(1));
        g.Run(0.5f);
        EXPECT_TRUE(g.Highlights(kSteakBox));
        if (tapOutside) {
            g.TapPoint(Game::Centre(*g.engine.FindNode("Scene/GameScene/Pause")));
            g.TapPoint(Game::Centre(*g.Station(kGrill)->GetNode()));
            g.TapPoint({20.f, 20.f});
            g.TapPath(g.Station(kTray)->GetNode()->Path());
        }
        // Both runs step equally long, as a differing number of steps would change the state by
        // itself.
        g.Run(2.f);
        return StateHash::Compute(g.engine);
    };
    EXPECT_EQ(StateHash::Hex(play(true)), StateHash::Hex(play(false)));
}

// One game goes through three situations in turn, and each leaves the kitchen playing for the
// next.
TEST(Tutorial, TheStepsObeyThePauseLetGoOfAMissingStationAndHoldTheBackKey) {
    Game g;
    g.engine.LoadSceneAsync(SceneName::LOADING);
    ASSERT_TRUE(g.OpenLevel(1));
    g.Run(0.2f);
    ASSERT_TRUE(g.Highlights(kSteakBox));

    // Back while the step waits: no pause dialog, the kitchen plays on.
    g.Back();
    g.Run(0.5f);
    EXPECT_TRUE(g.Playing());
    EXPECT_EQ(GameManager::Instance()->TopDialog(), nullptr);

    // Paused by a focus loss: the highlighted station's tap changes nothing.
    g.engine.SetFocus(false);
    // The step between the two calls lets the engine run once without focus.
    g.engine.FixedStep();
    g.engine.SetFocus(true);
    g.Run(0.5f);
    // Getting the focus back does not resume the kitchen; the pause stays until it is answered.
    ASSERT_EQ(g.Kitchen()->State(), GameState::PAUSING);
    // Sent by path to the station itself, so the tap is not lost through a badly aimed point.
    g.TapPath(g.Station(kSteakBox)->GetNode()->Path());
    g.Run(0.5f);
    EXPECT_EQ(g.Station(kSteakBox)->TakenClicks(), 0);
    EXPECT_EQ(g.Station(kGrill)->CurrentFood(), nullptr) << "a steak went on the grill while paused";
    EXPECT_TRUE(g.Highlights(kSteakBox));
    // Back now answers the pause dialog, which stands over the step.
    g.Back();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 3.f));
    EXPECT_TRUE(g.Highlights(kSteakBox));

    // A step whose station the kitchen does not have lets go after a short wait.
    auto tutorial = std::make_unique<TutorialBase>();
    // A pack of one step, started while the steak step is still waiting. The checks below
    // therefore also show that the earlier step no longer holds the tutorial.
    tutorial->AddStep(std::make_unique<KitchenTutorialDoPlacement>(99999));
    TutorialManager::Instance()->StartTutorial(std::move(tutorial));
    // Half a second more than the release time, so the check does not fall on the very step of the
    // release.
    g.Run(TutorialDo::kReleaseSeconds + 0.5f);
    EXPECT_FALSE(TutorialManager::Instance()->IsWaiting());
    EXPECT_FALSE(TutorialManager::Instance()->panel->ActiveSelf());
    EXPECT_TRUE(g.Playing());
}

// Wins the first level with the bot alone, without the guided helper, then follows the hint from
// the home screen into the second level.
TEST(Tutorial, BackHomeTheSecondLevelsDialogOpensWithPlayHighlightedAndItsKitchenRunsItsPack) {
    Game g;
    g.engine.LoadSceneAsync(SceneName::LOADING);
    ASSERT_TRUE(g.OpenLevel(1));
    KitchenBot bot([&g](Node* n) { g.TapPath(n->Path()); }, [&g] { return g.engine.Time().unscaledTime; }, 3);
    ASSERT_TRUE(g.Until([&] { return g.Won(); }, 600.f, &bot));
    g.Run(0.5f);
    ASSERT_TRUE(g.TapButton("OnClickNext"));
    ASSERT_TRUE(g.Until([&] { return g.InScene(SceneName::HOME); }, 30.f));

    // The home screen opens the second level's play dialog, whose hint points at Play.
    auto* gm = GameManager::Instance();
    auto* tutorials = TutorialManager::Instance();
    ASSERT_TRUE(g.Until([&] { return g.Highlighted() != nullptr; }, 10.f)) << "no hint on the play dialog";
    // The daily reward, still unclaimed, opens over it: the hint waits under it.
    g.Run(1.f);
    // While another dialog covers the hint its panel is off, but the tutorial keeps its step and
    // shows it again once the cover is gone.
    ASSERT_TRUE(tutorials->IsCovered());
    EXPECT_FALSE(tutorials->panel->ActiveSelf());
    // Closes the daily reward only; the play dialog under it must still be there.
    g.Back();
    ASSERT_TRUE(g.Until([&] { return !tutorials->IsCovered(); }, 3.f));
    g.Run(0.5f);
    EXPECT_TRUE(tutorials->panel->ActiveSelf());
    Node* play = test::FindButton(gm->TopDialog()->node(), "OnClickPlay");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(g.Highlighted() == play);
    // Back and the close button are both tried, and neither may take the dialog away while the
    // hint waits. Otherwise the step would lose the button it points at.
    g.Back();
    Node* close = test::FindButton(gm->TopDialog()->node(), "ClickCloseDialog");
    ASSERT_NE(close, nullptr);
    g.TapPoint(Game::Centre(*close));
    g.Run(0.5f);
    ASSERT_NE(gm->TopDialog(), nullptr) << "back or the close button took the hinted dialog away";
    // Cleared so that the "not wired" check covers only what is logged from the tap on Play
    // onwards.
    Log::ClearRecent();
    g.TapPoint(Game::Centre(*play));
    ASSERT_TRUE(g.Until([&] { return g.InScene(SceneName::GAME) && g.Playing(); }, 30.f));
    EXPECT_FALSE(Log::Contains("not wired"));
    g.Run(0.2f);

    ASSERT_TRUE(g.Highlights(kSteakBox));
    EXPECT_FALSE(TutorialMessage::Instance()->IsShown()) << "the second pack has no message";
    // The second pack adds the salad between grill and tray. Each station must be highlighted as
    // soon as the previous step lets go, which proves the order.
    for (int area : {kSteakBox, kGrill, kSalad, kTray}) {
        ASSERT_TRUE(g.Highlights(area)) << area;
        ASSERT_TRUE(g.FollowStep(area)) << area;
    }
    EXPECT_FALSE(TutorialTarget::Instance()->IsShown());
}

namespace {

// The map's hints, each on the progress that calls for it. `rounds` rounds of the first
// restaurant are open and its first `won` levels won once; `level` (when not 0) is tapped to open
// its play dialog. The hint highlights `target` with the text `message` beside it; a tap outside
// it opens nothing, a tap on it opens what the button opens (`opened`), and `then` checks what
// follows.
struct HomeHint {
    const char* name;
    // Rounds are opened by id from 0, so 2 opens rounds 0 and 1.
    int rounds;
    // Levels count from 1, so 4 means levels 1 to 4 are won and level 5 is the current one.
    int won;
    int level;
    // The message's text key; an empty one means that no message may be shown.
    const char* message;
    // Looked up only once the map or the play dialog is on screen, since the nodes do not exist
    // when the table is built.
    std::function<Node*(Game&)> target;
    std::function<bool(GameManager&)> opened;
    // May be null when nothing more is to be checked.
    std::function<void(Game&)> then;
};

// Null while no map is shown, so a lookup made too early fails a check and does not crash.
LevelItem* MapLevel(int running) {
    return MapViews::Current() ? MapViews::Current()->GetLevel(TutorialManager::kMap, running) : nullptr;
}

}  // namespace

// Each case starts a new game, writes the progress it needs into the save data, reloads home and
// then runs the same checks on the hint.
TEST(Tutorial, TheMapsHintsHighlightTheFirstDoorLevelElevensReplayAndTheUpgradesBeforeLevelFive) {
    const HomeHint cases[] = {
        {"the first round won: its door", 1, 2, 0, "",
         [](Game&) {
             LevelItem* door = MapViews::Current()->CurrentDoor();
             // With two levels won the next door stands at level 3; a door at any other level
             // counts as not found.
             return door && door->LevelId() == 3 ? door->GetNode() : nullptr;
         },
         [](GameManager& gm) { return gm.IsDialog<UnlockMapDialog>(); }, nullptr},
        {"level 11 won once: its replay", 3, 11, 0, "New_Tutorial_text_501",
         [](Game&) {
             LevelItem* eleven = MapLevel(11);
             return eleven ? eleven->GetNode() : nullptr;
         },
         [](GameManager& gm) { return gm.IsDialog<PlayLevelDialog>(); },
         [](Game& g) {
             // Its second state, and the play dialog's own hint on Play.
             auto* dialog = dynamic_cast<PlayLevelDialog*>(GameManager::Instance()->TopDialog());
             ASSERT_NE(dialog, nullptr);
             EXPECT_EQ(dialog->level.level, 11);
             // The setup stores level 11 with a 1, so the dialog must offer the state after it.
             EXPECT_EQ(dialog->level.state, 2);
             ASSERT_TRUE(g.Until([&] { return g.Highlighted() == dialog->panelPlay; }, 3.f));
             EXPECT_EQ(TutorialMessage::Instance()->Key(), "New_Tutorial_text_502");
         }},
        {"level 5 not yet played: the upgrades", 2, 4, 5, "New_Tutorial_text_17",
         [](Game&) {
             // The play dialog of level 5 is already open at this point, because the case names a
             // level to tap.
             auto* dialog = dynamic_cast<PlayLevelDialog*>(GameManager::Instance()->TopDialog());
             return dialog ? dialog->panelUpgrade : nullptr;
         },
         [](GameManager& gm) { return gm.IsDialog<UpgradeDialog>(); }, nullptr},
    };
    for (const HomeHint& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.engine.LoadSceneAsync(SceneName::LOADING);
        ASSERT_TRUE(g.Until([&] { return g.InScene(SceneName::HOME) && MapViews::Current(); }, 30.f));
        auto* gm = GameManager::Instance();
        // The daily reward of a first start, claimed, so it does not come back.
        ASSERT_TRUE(g.Until([&] { return g.Has("OnClaim"); }, 3.f));
        g.Run(0.5f);
        ASSERT_TRUE(g.TapButton("OnClaim"));
        g.Run(1.5f);
        // Claiming can leave other dialogs open, so back is pressed until none is left over the
        // map.
        while (gm->TopDialog()) {
            g.Back();
            g.Run(0.5f);
        }

        auto table = RoundMapConfigs::Instance();
        LevelDatas& progress = *LevelDatas::Instance();
        // A reference to the live progress, so the changes below act on the game itself. Both
        // lists are emptied first, to keep only what the case asks for.
        progress.rounds.clear();
        progress.levels.clear();
        for (int id = 0; id < c.rounds; ++id) progress.rounds.push_back(*table->GetRound(id));
        for (int running = 1; running <= c.won; ++running)
            progress.levels.push_back(LevelData(TutorialManager::kMap, running, 1));
        // The level after the last one won: 3, 12 and 5 in the three cases.
        progress.current.levelLegion = c.won + 1;
        progress.SaveData();
        // Home is loaded again so that the map and its hint are built from the new progress.
        gm->OnLoadScene(SceneName::HOME);
        // The old home would satisfy the wait below at once, so a few steps pass first for the
        // change of scene to begin.
        g.Run(0.1f);
        ASSERT_TRUE(g.Until([&] { return g.InScene(SceneName::HOME) && MapViews::Current(); }, 30.f));
        g.Run(1.5f);  // the map scrolls to the hint
        if (c.level) {
            // For this case the hint belongs to the play dialog, so the map must stay without one
            // until the level is tapped.
            EXPECT_EQ(g.Highlighted(), nullptr) << "no hint on the map itself";
            LevelItem* item = MapLevel(c.level);
            ASSERT_NE(item, nullptr);
            g.TapPoint(Game::Centre(*item->GetNode()));
            ASSERT_TRUE(g.Until([&] { return gm->IsDialog<PlayLevelDialog>(); }, 3.f));
            g.Run(0.8f);
        }

        Node* target = c.target(g);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(g.Until([&] { return g.Highlighted() == target; }, 3.f)) << "not highlighted";
        EXPECT_TRUE(TutorialManager::Instance()->IsWaiting());
        EXPECT_EQ(TutorialMessage::Instance()->IsShown(), *c.message != '\0');
        if (*c.message) {
            EXPECT_EQ(TutorialMessage::Instance()->Key(), c.message);
        }

        // The shop, beside the highlight, opens nothing; the highlighted button opens its own.
        BaseDialog* top = gm->TopDialog();
        Node* shop = test::FindButton(g.engine.WorldRoot(), "OnClickShop");
        ASSERT_NE(shop, nullptr);
        g.TapPoint(Game::Centre(*shop));
        g.Run(0.8f);
        EXPECT_EQ(gm->TopDialog(), top);
        // Makes sure the expected dialog is not open yet; without this the wait after the real tap
        // could pass for the wrong reason.
        EXPECT_FALSE(c.opened(*gm));
        g.TapPoint(Game::Centre(*target));
        ASSERT_TRUE(g.Until([&] { return c.opened(*gm); }, 3.f)) << "the tap on the highlight opened nothing";
        g.Run(0.6f);
        // The highlight may move on to another node, as it does to Play for level 11, but it must
        // not stay on the one just used.
        EXPECT_NE(g.Highlighted(), target);
        // A failed ASSERT inside `then` leaves only that function, so the remaining cases still
        // run.
        if (c.then) c.then(g);
    }
}
