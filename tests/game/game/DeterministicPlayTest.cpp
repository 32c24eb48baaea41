#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/GameDefine.h"
#include "data/UserDatas.h"
#include "flow/GameManager.h"
#include "flow/MessageBox.h"
#include "flow/SceneName.h"
#include "flow/SessionLog.h"
#include "flow/StateHash.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/bot/KitchenBot.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/replay/InputRecording.h"
#include "services/bundle/AssetBundleHelper.h"
#include "support/Buttons.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {

constexpr const char* kLevel1 = "Scene/HomeScene/Map/Content/Island5/Panel/Levels/Level1";
constexpr int64_t kNewYearsEve = 1'798'761'540;  // 2026-12-31T23:59:00Z

// The whole game from a cold start on a clock that advances with the rules steps, as
// `pantrova --clock` runs it. Every tap goes through the engine's input queue, so a recorder
// attached to the engine sees it as it would a player's.
struct Session : test::GameWorld {
    SteppedUtcClock stepped;

    Session(uint32_t seed, int64_t clockStart)
        : GameWorld(PANTROVA_SOURCE_CONTENT, seed),
          stepped(clockStart, [this] { return engine.Time().unscaledTime; }) {
        UtcClock::Install(&stepped);
        Boot();
    }
    ~Session() { UtcClock::Install(&clock); }

    void Load() { engine.LoadSceneAsync(SceneName::LOADING); }
    void TapPath(const std::string& path) {
        InputEvent e;
        e.kind = InputEvent::Kind::TapPath;
        e.text = path;
        engine.QueueInput(e);
    }
    bool TapButton(const std::string& operation) {
        Node* n = test::FindButton(engine.WorldRoot(), operation);
        if (n) TapPath(n->Path());
        return n != nullptr;
    }
    void Back() {
        InputEvent e;
        e.kind = InputEvent::Kind::Back;
        engine.QueueInput(e);
    }
    bool Until(const std::function<bool()>& condition, float seconds, KitchenBot* bot = nullptr) {
        for (int i = 0; i < static_cast<int>(seconds / Engine::kStepSeconds); ++i) {
            if (condition()) return true;
            if (bot) bot->Update();
            engine.Step(Engine::kStepSeconds);
        }
        return condition();
    }
    void Run(float seconds, KitchenBot* bot = nullptr) {
        Until([] { return false; }, seconds, bot);
    }
    bool Playing() {
        return KitchenManager::HasInstance() && KitchenManager::Instance()->State() == GameState::PLAYING;
    }
    bool Has(const std::string& operation) {
        return test::FindButton(engine.WorldRoot(), operation) != nullptr;
    }
    // A first start is greeted by the daily reward: the back key closes it.
    bool CloseGreeting() {
        auto* gm = GameManager::Instance();
        if (!Until([&] { return gm->TopDialog() != nullptr; }, 2.f)) return true;
        Run(0.5f);
        Back();
        return Until([&] { return gm->TopDialog() == nullptr; }, 2.f);
    }
    // Home, level 1's button, Play: the kitchen is open.
    bool OpenFirstLevel() {
        if (!Until([&] { return InScene(SceneName::HOME); }, 30.f) || !CloseGreeting()) return false;
        TapPath(kLevel1);
        if (!Until([&] { return Has("OnClickPlay"); }, 3.f)) return false;
        Run(0.5f);
        return TapButton("OnClickPlay") && Until([&] { return InScene(SceneName::GAME) && Playing(); }, 30.f);
    }
    // Replays a recording from its start line; the world must be fresh.
    uint64_t Replay(const InputRecording& recording) {
        if (recording.save) store.SetText(GameDefine::USER_DATA, *recording.save);
        InputReplayer replayer(recording);
        replayer.Attach(engine);
        Load();
        while (engine.Time().frameCount < recording.LastStep()) engine.Step(Engine::kStepSeconds);
        replayer.Detach();
        return StateHash::Compute(engine);
    }
};

std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".jsonl");
}

// Cold start, level 1, the bot at the stations through the input queue, a pause from the
// back key and its resume, focus lost and regained; the hash at the end.
uint64_t RecordSession(const std::filesystem::path& file) {
    Session s(5, kNewYearsEve);
    InputRecording header;
    header.seed = 5;
    header.clockUnix = kNewYearsEve;
    header.deviceId = "recorded-device";
    InputRecorder recorder;
    std::string error;
    EXPECT_TRUE(recorder.Open(file, header, error)) << error;
    recorder.Attach(s.engine);
    s.Load();
    EXPECT_TRUE(s.OpenFirstLevel());
    KitchenBot bot([&s](Node* n) { s.TapPath(n->Path()); }, [&s] { return s.engine.Time().unscaledTime; }, 3);
    s.Run(12.f, &bot);
    s.Back();  // the pause dialog
    s.Run(1.f);
    EXPECT_TRUE(s.Has("OnClickCoutinue"));
    s.TapButton("OnClickCoutinue");
    s.Run(1.f);
    s.engine.SetFocus(false);
    s.engine.Step(Engine::kStepSeconds);
    s.engine.SetFocus(true);
    s.Run(6.f, &bot);
    recorder.Finish();
    return StateHash::Compute(s.engine);
}

}  // namespace

TEST(Replay, ARecordedSessionReplaysToItsStateAndAMovedTapDoesNot) {
    auto file = TempFile("pantrova-session");
    uint64_t recorded = RecordSession(file);
    std::string error;
    auto recording = InputRecording::ReadFile(file, error);
    std::filesystem::remove(file);
    ASSERT_TRUE(recording) << error;
    ASSERT_GT(recording->events.size(), 8u);

    uint64_t replayed = Session(recording->seed, recording->clockUnix).Replay(*recording);
    EXPECT_EQ(StateHash::Hex(replayed), StateHash::Hex(recorded));

    // One station tap a few steps later: another game. The kitchen's first tap, which starts
    // the cooking everything after it builds on (a later one may fall where it changes nothing).
    InputRecording moved = *recording;
    size_t tap = 0;
    while (tap < moved.events.size() &&
           (moved.events[tap].input.kind != InputEvent::Kind::TapPath ||
            moved.events[tap].input.text.find("/Kitchen/Table/") == std::string::npos))
        ++tap;
    ASSERT_LT(tap + 1, moved.events.size());
    moved.events[tap].step = moved.events[tap + 1].step;
    uint64_t other = Session(moved.seed, moved.clockUnix).Replay(moved);
    EXPECT_NE(StateHash::Hex(other), StateHash::Hex(recorded));
}

TEST(DeterministicPlay, ALevelWithoutItsKitchenShowsAMessageChargesNothingAndStaysHome) {
    // A data folder without the content bundle: no kitchen table can be found.
    auto empty = std::filesystem::temp_directory_path() / ("pantrova-nobundle-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    AssetBundleHelper::SetStreamingAssetPath(empty);
    {
        Session s(5, kNewYearsEve);
        s.Load();
        ASSERT_TRUE(s.Until([&] { return s.InScene(SceneName::HOME); }, 30.f));
        ASSERT_TRUE(s.CloseGreeting());
        s.TapPath(kLevel1);
        ASSERT_TRUE(s.Until([&] { return s.Has("OnClickPlay"); }, 3.f));
        s.Run(0.5f);
        int64_t energy = UserDatas::Instance()->Balance(BoosterType::FLASH);
        int64_t coins = UserDatas::Instance()->Balance(BoosterType::COIN);
        Log::ClearRecent();
        ASSERT_TRUE(s.TapButton("OnClickPlay"));
        s.Run(3.f);
        EXPECT_TRUE(s.InScene(SceneName::HOME));
        EXPECT_FALSE(KitchenManager::HasInstance());
        EXPECT_TRUE(Log::Contains("is not in the content bundle; the level is not started"));
        EXPECT_TRUE(MessageBox::Instance() && MessageBox::Instance()->IsShown()) << "no message box";
        EXPECT_EQ(UserDatas::Instance()->Balance(BoosterType::FLASH), energy);
        EXPECT_EQ(UserDatas::Instance()->Balance(BoosterType::COIN), coins);
    }
    AssetBundleHelper::SetStreamingAssetPath(std::nullopt);
    std::filesystem::remove_all(empty);
}

TEST(DeterministicPlay, AGameLeftOpenOverMidnightStartsTheNewDayInItsSave) {
    // 2026-12-31T23:59:50Z on a clock that advances with the rules steps, as --clock runs it.
    Session s(5, kNewYearsEve + 50);
    s.Load();
    ASSERT_TRUE(s.Until([&] { return s.InScene(SceneName::HOME); }, 5.f));
    auto daily = [&] {
        auto record = nlohmann::json::parse(s.store.GetText(GameDefine::USER_DATA), nullptr, false);
        return record.is_discarded() ? nlohmann::json() : record["userDatas"]["dailyReward"];
    };
    ASSERT_EQ(daily()["oldDay"], 365) << "a new player's streak starts on the last day of 2026";
    ASSERT_EQ(daily()["numOfDay"], 1);
    s.Run(12.f);  // past midnight
    EXPECT_EQ(daily()["oldDay"], 1) << "the save still reads the old day";
    EXPECT_EQ(daily()["numOfDay"], 2) << "the streak goes on over the new year";
}

namespace {
void CollectPatience(Node& node, std::vector<float>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* time = node.GetComponent<CustomerTime>()) out.push_back(time->Fill());
    for (auto& child : node.Children()) CollectPatience(*child, out);
}
}  // namespace

TEST(DeterministicPlay, LeavingTheGameMidLevelPausesItAndTheAbsenceCostsNoPatience) {
    Session s(5, kNewYearsEve);
    s.Load();
    ASSERT_TRUE(s.OpenFirstLevel());
    s.Run(8.f);  // customers sit and wait
    std::vector<float> before;
    CollectPatience(s.engine.WorldRoot(), before);
    ASSERT_FALSE(before.empty()) << "nobody is waiting";

    s.engine.SetFocus(false);
    s.engine.FixedStep();  // the one step the window runs on its way to the background
    // Ten minutes away, stepped as a replay steps them.
    for (int i = 0; i < 10 * 60 * 60; ++i) s.engine.Step(Engine::kStepSeconds);
    s.engine.SetFocus(true);
    s.Run(1.f);

    EXPECT_EQ(KitchenManager::Instance()->State(), GameState::PAUSING);
    EXPECT_TRUE(s.Has("OnClickCoutinue")) << "the pause dialog waits for the player";
    std::vector<float> after;
    CollectPatience(s.engine.WorldRoot(), after);
    ASSERT_EQ(after.size(), before.size()) << "someone left while the game was away";
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 0.01f);
    s.TapButton("OnClickCoutinue");
    s.Run(1.f);
    EXPECT_EQ(KitchenManager::Instance()->State(), GameState::PLAYING) << "the player's tap resumes";
}

TEST(SessionLog, AnUnfinishedLevelIsOfferedOnlyWhileItRunsAndAnIdleMapCostsNoWrites) {
    Session s(5, kNewYearsEve);
    SessionLog log;
    InputRecording header;
    header.seed = 5;
    header.clockUnix = kNewYearsEve;
    log.Begin(s.store, header);
    s.engine.SetInputObserver([&](const InputEvent& e, uint64_t step) { log.Record(e, step); });
    s.engine.SetStepObserver([&](Engine& e) { log.AfterStep(e); });
    s.Load();
    ASSERT_TRUE(s.OpenFirstLevel());
    s.Run(3.f);
    auto unfinished = SessionLog::FindUnfinished(s.store);
    ASSERT_TRUE(unfinished) << "a running level is kept as unfinished";
    EXPECT_GE(unfinished->mark.step, s.engine.Time().frameCount - SessionLog::kKeepEverySteps);
    EXPECT_FALSE(unfinished->recording.events.empty());

    // Back home: the very step the kitchen is gone, the mark says so.
    GameManager::Instance()->OnLoadScene(SceneName::HOME);
    ASSERT_TRUE(s.Until([&] { return s.engine.ActiveSceneName() != SceneName::GAME; }, 10.f));
    s.engine.Step(Engine::kStepSeconds);
    EXPECT_FALSE(SessionLog::FindUnfinished(s.store)) << "a level that ended is not offered";

    ASSERT_TRUE(s.Until([&] { return s.InScene(SceneName::HOME); }, 10.f));
    s.Run(1.f);
    int flushes = s.store.FlushCount();
    s.Run(10.f);  // idle on the map
    EXPECT_EQ(s.store.FlushCount(), flushes);
    s.engine.SetInputObserver(nullptr);
    s.engine.SetStepObserver(nullptr);
}
