/*
 * Stands in for everything around the kitchen, so that a test can run it headless and then read
 * back what it did. The recording classes answer the kitchen's questions from public fields and
 * append its calls to public lists, and RecordingLinks joins them into one object that fills all
 * four roles. KitchenFixture loads a restaurant's configs and installs those links in its
 * constructor, and Build then creates the nodes, wires the components and adds the manager last.
 * From there a test steps frames until a condition holds and checks the seats, the displays and
 * the recorded lists. KitchenScene narrows this to one restaurant and hands foods to the customers
 * without any station.
 */
#pragma once
// Headless kitchen scenes for the kitchen and station tests: one builder for the kitchen
// manager with its displays, a row of seats with one door and a pool of figures on a fixture
// restaurant, and fakes of the kitchen's links that record every call the kitchen makes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GlobalsConfigs.h"
#include "config/MapConfigs.h"
#include "config/UpgradeProgressSource.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/DoorPlacement.h"
#include "kitchen/IGameType.h"
#include "kitchen/ILevelTarget.h"
#include "kitchen/KitchenCombo.h"
#include "kitchen/KitchenCommon.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenRuleTime.h"
#include "kitchen/KitchenTypes.h"
#include "kitchen/stations/FoodItem.h"
#include "platform/Engine.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "support/GameWorld.h"

namespace pantrova::kitchen_test {

inline std::string FixtureRoot() {
    return std::string(PANTROVA_TEST_FIXTURES) + "/kitchen";
}

// Upgrade progress by food and by upgrade line; one left out has none.
class TestProgress : public UpgradeProgressSource {
public:
    // Keyed by id alone: the lookups ignore their first two arguments, so one entry answers for
    // every restaurant asked about.
    std::map<int, int> foodLevels;
    std::map<int, int> lineLevels;
    std::optional<int> FoodLevel(int, int, int foodId) const override { return Find(foodLevels, foodId); }
    std::optional<int> LineLevel(int, int, int lineId) const override { return Find(lineLevels, lineId); }

private:
    static std::optional<int> Find(const std::map<int, int>& levels, int id) {
        auto it = levels.find(id);
        // A missing id gives nullopt, which is not the same answer as level 0. The int is wrapped
        // by hand because nullopt and a plain int have no common type for the conditional.
        return it == levels.end() ? std::nullopt : std::optional<int>(it->second);
    }
};

class RecordingEntry : public KitchenLevelEntry {
public:
    LevelCurrentData data;
    // Set to false to make LevelData return null, as if no level had been chosen.
    bool hasData = true;
    // Keeps the configs alive while CurrentMap hands out a bare pointer to them.
    std::shared_ptr<const MapConfigs> map;
    int island = 1, mapId = 9, level = 1;
    int failLevelCalls = 0;
    ComboConfigs combos;

    const LevelCurrentData* LevelData() override { return hasData ? &data : nullptr; }
    const MapConfigs* CurrentMap() override { return map.get(); }
    int IslandId() override { return island; }
    int MapId() override { return mapId; }
    int Level() override { return level; }
    void FailLevel() override { ++failLevelCalls; }
    const ComboConfigs* Combos() override { return &combos; }
};

// Credits and stock are kept apart: AddBooster only appends to `wallet`, while UseBooster spends
// from `owned`. After AddBooster(COIN, 50), WalletOf(COIN) is 50, yet UseBooster(COIN, 1) still
// fails until the test itself fills `owned`.
class RecordingWallet : public KitchenWallet {
public:
    int progressLevel = 1, levelShowAds = -1;
    // Makes HasLevelData true for level 6 of map 5; every other pair stays false whatever this
    // says.
    bool hasMap5Level6 = false;
    std::vector<ScheduleLevel> completed;
    std::vector<std::pair<BoosterType, int64_t>> wallet;
    std::map<BoosterType, int64_t> owned;
    std::vector<std::pair<BoosterType, int64_t>> unlockedGiven;
    BoosterType unlocks = BoosterType::NONE;
    std::vector<int> showAds;
    std::vector<std::pair<int, int>> achievements;
    std::vector<int> comboAchievements;
    std::vector<std::pair<int, std::vector<int32_t>>> upgradesSet;
    TestProgress progress;

    void CompleteLevel(const ScheduleLevel& l) override { completed.push_back(l); }
    int ProgressLevel() override { return progressLevel; }
    bool HasLevelData(int m, int l) override { return hasMap5Level6 && m == 5 && l == 6; }
    int LevelShowAds() override { return levelShowAds; }
    void ShowAds(int p) override {
        // Written back as well as logged, so a later LevelShowAds answers with the value just
        // shown.
        levelShowAds = p;
        showAds.push_back(p);
    }
    void AddBooster(BoosterType t, int64_t v) override { wallet.emplace_back(t, v); }
    bool UseBooster(BoosterType t, int64_t v) override {
        // Looking up a type that was never stocked inserts it with 0, so any positive amount is
        // refused. A refusal leaves the stock as it was: with 2 owned, asking for 3 returns false
        // and keeps the 2.
        if (owned[t] < v) return false;
        owned[t] -= v;
        return true;
    }
    void GiveUnlockedBooster(BoosterType t, int64_t v) override { unlockedGiven.emplace_back(t, v); }
    BoosterType UnlockedBooster(const ScheduleLevel&) override { return unlocks; }
    const UpgradeProgressSource* UpgradeProgress() override { return &progress; }
    void SetUpgradeFoodData(int, int, const UpgradeConfig& u, const std::vector<int32_t>& ids) override {
        // The first two arguments are dropped; the log keeps the upgrade's id with the ids it was
        // applied to.
        upgradesSet.emplace_back(u.id, ids);
    }
    void DoAchievement(int id, int v) override { achievements.emplace_back(id, v); }
    void AchievementCombo(int c) override { comboAchievements.push_back(c); }

    // Sums the credits logged for one type. Boosters spent through UseBooster are not taken off.
    int64_t WalletOf(BoosterType t) const {
        int64_t sum = 0;
        for (auto& [type, v] : wallet)
            if (type == t) sum += v;
        return sum;
    }
};

class RecordingPresentation : public KitchenPresentation {
public:
    // Set to false to have OpenDialog refuse; a refused request is not recorded either, so
    // DialogCount counts only the dialogs that opened.
    bool dialogsOpen = true;
    std::vector<KitchenDialogRequest> dialogs;
    std::vector<BoosterType> barBoosters;
    int interstitials = 0;
    std::vector<std::string> sounds, music;

    bool OpenDialog(const KitchenDialogRequest& r) override {
        if (!dialogsOpen) return false;
        dialogs.push_back(r);
        return true;
    }
    // Replaces the whole bar, whereas CreateUsingBooster adds one to what is there.
    void CreateUsingBoosters(const std::vector<BoosterType>& b) override { barBoosters = b; }
    void CreateUsingBooster(BoosterType b) override { barBoosters.push_back(b); }
    std::string GameTypeIcon(GameType) override { return "icon/gametype"; }
    std::string PassTypeIcon(LevelPassType) override { return "icon/pass"; }
    std::string FailTypeIcon(LevelFailType) override { return "icon/fail"; }
    void PlaySound(const std::string& p) override { sounds.push_back(p); }
    void PlayMusic(const std::string& p) override { music.push_back(p); }
    // Stops go into the same list as starts, marked by a prefix, so a test can check the order of
    // the two.
    void StopMusic(const std::string& p) override { music.push_back("stop " + p); }
    void ShowInterstitial() override { ++interstitials; }

    int DialogCount(const std::string& fragment) const {
        int n = 0;
        // Matches any part of the path, so a short fragment may count several kinds of dialog.
        // SoundCount below wants the whole name after its fixed folder.
        for (auto& d : dialogs)
            if (d.path.find(fragment) != std::string::npos) ++n;
        return n;
    }
    // Points into `dialogs`, so it must be read before the next dialog opens: growing the vector
    // may move its elements.
    const KitchenDialogRequest* LastDialog() const { return dialogs.empty() ? nullptr : &dialogs.back(); }
    int SoundCount(const std::string& name) const {
        int n = 0;
        for (auto& s : sounds)
            if (s == "Sounds/Games/" + name) ++n;
        return n;
    }
};

class RecordingTelemetry : public KitchenTelemetry {
public:
    std::vector<std::string> messages, events;
    std::vector<int> scores;

    void LogMessage(const std::string& m) override { messages.push_back(m); }
    void LogLevelEvent(const std::string& p, int l) override {
        // Stored as one string, the name, a space and the level: "p" at level 3 becomes "p 3".
        events.push_back(p + " " + std::to_string(l));
    }
    void PostScore(int l) override { scores.push_back(l); }
};

// Every role recorded, for scenes that watch the whole kitchen.
struct RecordingLinks : RecordingEntry, RecordingWallet, RecordingPresentation, RecordingTelemetry {
    // The same object fills each role, so it has to stay alive for as long as the returned links
    // are installed.
    KitchenLinks Roles() { return {this, this, this, this}; }
};

struct SceneOptions {
    int seats = 3;
    int figures = 3;
    uint32_t seed = 7;
    float row = 300.f;                   // the height of the door and the seats
    float frame = Engine::kStepSeconds;  // the frame Step and StepUntil take
};

// The scene builder both kinds of test scene share: the headless world on a fixture folder,
// level 1 of restaurant `map`, the recording links installed. Seats stand 100 px apart from
// x 100; the door is at x 0, so walking in takes 0.4 s per seat.
class KitchenFixture : public test::GameWorld {
public:
    RecordingLinks links;
    // These stay null or empty until Build. They point at components that belong to their nodes,
    // so none may be used once the engine has cleared the scene.
    KitchenManager* km = nullptr;
    CustomerManager* cm = nullptr;
    std::vector<CustomerPlacement*> seats;
    std::vector<Customer*> figures;
    IGameType* counter = nullptr;
    TimeUp* banner = nullptr;
    ILevelTarget* bar = nullptr;
    KitchenCombo* combo = nullptr;

    KitchenFixture(const std::string& content, int map, SceneOptions options)
        : GameWorld(content, options.seed), options_(options) {
        RegisterKitchenTypes();
        KitchenLinks::Install(links.Roles());
        links.map = MapConfigs::GetMapConfig(1, map);
        // The lines below read the level and the timeline through this pointer, so a restaurant
        // that did not load has to stop the test here.
        if (!links.map)
            throw std::runtime_error("fixture restaurant " + std::to_string(map) + " did not load");
        links.mapId = map;
        links.data.current = ScheduleLevel(1, map, 1, 1, 1);
        links.data.level = *links.map->levels.GetLevelConfig(map, 1, 1);
        links.data.timeline = *links.map->timelines.GetTimelineConfig(map, 1, 1);
        links.data.foods = links.map->foods;
        links.data.regions = links.map->regions;
    }
    // The scene and the links go before what the links record into.
    virtual ~KitchenFixture() {
        // The engine belongs to the base class, which is destroyed after `links`. Left to that,
        // the kitchen's nodes would outlive the object they report to.
        engine.Clear();
        KitchenLinks::Install({});
    }

    LevelConfig& Level() { return *links.data.level; }
    std::vector<CustomerTimeline>& Timeline() { return links.data.timeline->customers; }

    // Builds the scene; the kitchen loads over its first frames.
    void Build() {
        // The tree is built detached, moved under the scene root, and only then given components.
        // By the time the first component is added, every node of the fixture exists and can be
        // found by path.
        auto root = std::make_unique<Node>("Game");
        Node* kitchen = root->CreateChild("Kitchen");
        Node* displays = kitchen->CreateChild("Displays");
        Node* counterNode = displays->CreateChild("Counter");
        counterNode->CreateChild("TimeUp");
        displays->CreateChild("Target");
        displays->CreateChild("Combo");
        Node* customers = root->CreateChild("Customers");
        customers->CreateChild("Door")->localPosition = {0.f, options_.row};
        for (int i = 0; i < options_.seats; ++i) {
            Node* seat = customers->CreateChild("Seat" + std::to_string(i));
            // The default three seats stand at x 100, 200 and 300; at the pace given above, Seat2
            // is reached after 1.2 s.
            seat->localPosition = {100.f * (i + 1), options_.row};
            Node* bubble = seat->CreateChild("Order");
            // Starts hidden, but the lookups by path below still have to reach it and its
            // children.
            bubble->SetActive(false);
            bubble->CreateChild("Foods");
            bubble->CreateChild("Clock");
            Node* extra = bubble->CreateChild("Extra");
            extra->CreateChild("Heart")->SetActive(false);
            extra->CreateChild("Coin");
        }
        for (int i = 0; i < options_.figures; ++i) customers->CreateChild("Figure" + std::to_string(i));

        // `root` is empty after the move, so from here on the nodes are looked up again from
        // `game`.
        Node* game = engine.SceneRoot().AddChild(std::move(root));
        Node* k = game->Find("Kitchen");
        counter = k->Find("Displays/Counter")->AddComponent<IGameType>();
        banner = k->Find("Displays/Counter/TimeUp")->AddComponent<TimeUp>();
        banner->panel = &banner->node();
        counter->timeUp = banner;
        bar = k->Find("Displays/Target")->AddComponent<ILevelTarget>();
        combo = k->Find("Displays/Combo")->AddComponent<KitchenCombo>();
        // Bundles the three displays; the manager gets them as one through km->common at the end.
        auto* common = k->Find("Displays")->AddComponent<KitchenCommon>();
        common->gameType = counter;
        common->target = bar;
        common->combo = combo;

        Node* c = game->Find("Customers");
        c->Find("Door")->AddComponent<DoorPlacement>();
        for (int i = 0; i < options_.seats; ++i) {
            Node* seatNode = c->Find("Seat" + std::to_string(i));
            auto* order = seatNode->Find("Order")->AddComponent<CustomerOrder>();
            order->panelFood = seatNode->Find("Order/Foods");
            order->clock = seatNode->Find("Order/Clock")->AddComponent<CustomerTime>();
            order->extra = seatNode->Find("Order/Extra")->AddComponent<CustomerExtra>();
            order->extra->panelFeeling = seatNode->Find("Order/Extra/Heart");
            order->extra->panelCoin = seatNode->Find("Order/Extra/Coin");
            auto* seat = seatNode->AddComponent<CustomerPlacement>();
            seat->order = order;
            // Kept in order of distance, seats[0] nearest the door. Build is for one call per
            // fixture, since a second would append to these lists.
            seats.push_back(seat);
        }
        for (int i = 0; i < options_.figures; ++i)
            figures.push_back(c->Find("Figure" + std::to_string(i))->AddComponent<Customer>());
        // Added after the door, the seats and the figures, so that all of them are already under
        // its node.
        cm = c->AddComponent<CustomerManager>();
        // Called from Build and not from the constructor, where a subclass's override would not
        // yet be in effect.
        AddTable(k);
        km = k->AddComponent<KitchenManager>();
        km->common = common;
        // The table is the kitchen node itself, the same one AddTable was given for its stations.
        km->panelTable = k;
    }

    void Step(float seconds) {
        // The added half rounds to the nearest frame. With a frame of 0.1 s, 0.98 s makes 9.8 and
        // steps 10 frames, where cutting off would step 9; 0.04 s steps none.
        engine.StepFrames(static_cast<int>(seconds / options_.frame + 0.5f), options_.frame);
    }
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds) {
        // The extra frame covers a part frame at the end: with a frame of 0.1 s, a limit of 0.95 s
        // allows 10 frames.
        return engine.StepUntil(condition, static_cast<int>(maxSeconds / options_.frame) + 1, options_.frame);
    }

    // For use after Build, once the manager has a rule.
    KitchenRule& Rule() { return *km->Rule(); }

    std::vector<CustomerPlacement*> WaitingSeats() {
        // A snapshot in seat order; it does not follow seats that fill or empty in later frames.
        std::vector<CustomerPlacement*> out;
        for (auto* s : seats)
            if (s->isWaiting) out.push_back(s);
        return out;
    }

protected:
    // Places stations under the kitchen before its manager starts; none by default.
    virtual void AddTable(Node* /*kitchen*/) {}

private:
    SceneOptions options_;
};

// The kitchen of the fixture restaurant 9, without stations: foods are handed straight to the
// customers.
class KitchenScene : public KitchenFixture {
public:
    explicit KitchenScene(SceneOptions options = {}) : KitchenFixture(FixtureRoot(), 9, options) {
        // Level 0 is entered for each food because a food left out would report no progress at
        // all.
        for (int id : {1, 2, 3, 4, 5, 6, 7}) links.progress.foodLevels[id] = 0;
    }

    // Builds and steps until the level plays.
    void Play() {
        Build();
        // This is the engine's own StepUntil, so the 20 counts frames, not seconds. A failed
        // ASSERT leaves only Play, and the calling test runs on unless it checks for the failure.
        ASSERT_TRUE(engine.StepUntil([&] { return km->State() == GameState::PLAYING; }, 20));
    }

    // A finished food of `id` held by nobody, as a station would offer it.
    FoodItem* MakeFood(int id) {
        // Two foods of one id get the same node name, so keep the returned pointer and do not look
        // the food up by name.
        Node* n = engine.SceneRoot().CreateChild("Food" + std::to_string(id));
        auto* food = n->AddComponent<FoodItem>();
        // The id has to be one of the fixture's foods, since its config is dereferenced.
        food->Init(*links.data.foods.FoodConfig(id));
        return food;
    }
    // Offers a food to the customers; true when a seat took it.
    CustomerPlacement* Serve(int id) {
        // The result is the seat itself, so a test can also check which customer was served. Each
        // call creates a new food node, and the callback does nothing.
        return cm->OrderPlacement(MakeFood(id), [] {});
    }
};

}  // namespace pantrova::kitchen_test
