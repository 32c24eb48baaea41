/*
 * Builds a playable kitchen in memory and gives tests short calls to tap stations, seat customers
 * and run time. StationScene loads the fixture map into StationLinks, which the kitchen code reads
 * through KitchenLinks, and then Build() makes the node tree and adds its components. The table
 * comes either straight from a prefab or, through TableBundle, from a packed archive that the
 * kitchen manager opens. Set levels, boosters and timeline first, then call Play() or
 * PlayFromBundle() once; the table and the manager are null before that. The loader and the links
 * are global, so one scene should live at a time.
 */
#pragma once
// A headless kitchen for station tests: the fixture restaurant of map 7 with its kitchen table
// (a patty bin, a cooker, a prepared-patty holder, a bun bin, a lettuce bin, a cola machine
// with three drink spots and a tray), three seats with one door, and recording links.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "../kitchen/KitchenTestScene.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/stations/CookPlacement.h"
#include "kitchen/stations/StationTypes.h"
#include "platform/prefab/Prefab.h"
#include "services/bundle/AssetBundleHelper.h"
#include "services/bundle/BundleArchive.h"
#include "services/bundle/FileUtility.h"

namespace pantrova::station_test {

using kitchen_test::RecordingLinks;

// The root is fixed when the tests are built. Both the scene's resources and the bundle's table
// file are read from this folder.
inline std::string StationFixtures() {
    return std::string(PANTROVA_TEST_FIXTURES) + "/stations";
}

// Upgrade progress by food and by upgrade line.
class LineProgress : public UpgradeProgressSource {
public:
    // An id that is absent means no progress at all, which is not the same as level 0. Tests erase
    // an entry to get a station that stays locked.
    std::map<int, int> foodLevels;
    std::map<int, int> lineLevels;
    // The first two arguments are ignored because a scene has a single map, so the food id alone
    // is the key.
    std::optional<int> FoodLevel(int, int, int foodId) const override {
        auto it = foodLevels.find(foodId);
        return it == foodLevels.end() ? std::nullopt : std::optional<int>(it->second);
    }
    std::optional<int> LineLevel(int, int, int lineId) const override {
        auto it = lineLevels.find(lineId);
        return it == lineLevels.end() ? std::nullopt : std::optional<int>(it->second);
    }
};

// Adds upgrade progress to the recording links. The levels are public and read at each call, so a
// test may change them while the level runs.
class StationLinks : public RecordingLinks {
public:
    LineProgress lines;
    const UpgradeProgressSource* UpgradeProgress() override { return &lines; }
    int SoundCount(const std::string& name) const {
        int n = 0;
        // Compares the full path, so "snd_FoodClick" counts entries equal to
        // "Sounds/Games/snd_FoodClick" and not longer names that begin with it.
        for (auto& s : sounds)
            if (s == "Sounds/Games/" + name) ++n;
        return n;
    }
};

// The fixture kitchen table packed as the game's content bundle, so the kitchen manager
// places and sets up the table itself.
class TableBundle {
public:
    TableBundle() {
        // The process id keeps test programs running side by side apart, and the test name does so
        // for tests within one program. The name is taken from the running test, so this object
        // can only be made inside one.
        root_ = std::filesystem::temp_directory_path() /
                ("pantrova-stations-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A test that builds several scenes in turn uses the same folder again, so each starts
        // from an empty one.
        std::filesystem::remove_all(root_);
        std::ifstream in(StationFixtures() + "/Kitchen/Tables/7.json", std::ios::binary);
        std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        // The archive holds a single entry, named "7" after the map, with the table's JSON text
        // unchanged.
        std::string bytes = BundleArchive::Write({{"7", table}}, error);
        if (!error.empty()) throw std::runtime_error("bundle: " + error);
        std::filesystem::create_directories(root_ / "shipped/Android");
        std::filesystem::create_directories(root_ / "user");
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before the helper opens the file.
        std::ofstream(root_ / "shipped/Android/velmaro", std::ios::binary) << bytes;
        AssetBundleHelper::SetStreamingAssetPath(root_ / "shipped");
        FileUtility::SetDataFolder(root_ / "user");
    }
    ~TableBundle() {
        // The overrides are global. They are dropped before the folder is deleted so that nothing
        // later looks into a folder that is gone.
        AssetBundleHelper::SetStreamingAssetPath(std::nullopt);
        FileUtility::SetDataFolder(std::nullopt);
        std::filesystem::remove_all(root_);
    }
    // Starts the helper as the game does; the archive opens on another thread.
    static bool Open(Engine& engine) {
        auto* helper = engine.PersistentRoot().CreateChild("Bundles")->AddComponent<AssetBundleHelper>();
        // The limit is real time, because the other thread does not follow the engine's clock.
        // Each turn runs a frame, so the helper can notice the result, and sleeps a moment to let
        // the thread work.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!helper->IsSettled() && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // False both on a timeout and when the helper settled without an open archive.
        return helper->IsOpen();
    }

private:
    std::filesystem::path root_;
};

class StationScene {
public:
    Engine engine;
    Resources resources{StationFixtures()};
    StationLinks links;
    KitchenManager* km = nullptr;
    CustomerManager* cm = nullptr;
    // Null until Play() or PlayFromBundle() has run. Like the seats it belongs to the engine's
    // node tree, so these pointers end with the engine's nodes.
    KitchenTable* table = nullptr;
    std::vector<CustomerPlacement*> seats;

    explicit StationScene(uint32_t seed = 7) : engine(seed) {
        RegisterKitchenTypes();
        RegisterStationTypes();
        LoaderUtility::Instance().Clear();
        LoaderUtility::Instance().SetResources(&resources);
        KitchenLinks::Install(&links);
        // The map is read through the loader, so this has to follow SetResources().
        links.map = MapConfigs::GetMapConfig(1, 7);
        if (!links.map) throw std::runtime_error("fixture restaurant 7 did not load");
        links.mapId = 7;
        links.data.current = ScheduleLevel(1, 7, 1, 1, 1);
        // The level and the timeline are copied out of the map, so a test can change them without
        // touching the loaded configuration.
        links.data.level = *links.map->levels.GetLevelConfig(7, 1, 1);
        links.data.timeline = *links.map->timelines.GetTimelineConfig(7, 1, 1);
        links.data.foods = links.map->foods;
        links.data.regions = links.map->regions;
        // Every food and the four upgrade lines start at level 0 rather than absent, since a
        // station without progress does not open.
        for (auto& f : links.map->foods.foods) links.lines.foodLevels[f.id] = 0;
        for (int line : {301, 302, 303, 304}) links.lines.lineLevels[line] = 0;
    }
    ~StationScene() {
        // Nodes go first, while the links, the loader and the bundle they may use are still there.
        // The bundle's folder follows, and then the global pointers are reset.
        engine.Clear();
        bundle_.reset();
        KitchenLinks::Install(nullptr);
        LoaderUtility::Instance().Clear();
        LoaderUtility::Instance().SetResources(nullptr);
    }

    LevelConfig& Level() { return *links.data.level; }

    // Builds the scene with the kitchen table and steps until the level plays; the stations
    // are then set up as the kitchen manager sets up its table.
    void Play(bool initStations = true) {
        Build();
        // This 20 is a number of engine frames, unlike the seconds taken by the scene's own
        // StepUntil(). A failed assertion leaves just this function, not the test that called it.
        ASSERT_TRUE(engine.StepUntil([&] { return km->State() == GameState::PLAYING; }, 20));
        if (initStations) table->InitPlacement();
    }

    // The level as the game plays it: the kitchen manager takes its table from the bundle.
    void PlayFromBundle() {
        // The archive must be open before Build() adds the kitchen manager, which takes its table
        // from it. Clearing placeTable_ keeps Build() from placing a second table.
        bundle_ = std::make_unique<TableBundle>();
        ASSERT_TRUE(TableBundle::Open(engine));
        placeTable_ = false;
        Build();
        ASSERT_TRUE(engine.StepUntil([&] { return km->State() == GameState::PLAYING; }, 20));
        table = km->Table();
        ASSERT_NE(table, nullptr);
    }

    void Build() {
        // The bare tree is made detached and then moved into the scene, after which root is empty
        // and game is used. Components are added in a second pass, when all the nodes they refer
        // to exist.
        auto root = std::make_unique<Node>("Game");
        Node* kitchen = root->CreateChild("Kitchen");
        Node* displays = kitchen->CreateChild("Displays");
        displays->CreateChild("Counter");
        displays->CreateChild("Target");
        displays->CreateChild("Combo");
        Node* customers = root->CreateChild("Customers");
        customers->CreateChild("Door")->localPosition = {0.f, 600.f};
        for (int i = 0; i < 3; ++i) {
            Node* seat = customers->CreateChild("Seat" + std::to_string(i));
            seat->localPosition = {100.f * (i + 1), 600.f};
            Node* bubble = seat->CreateChild("Order");
            // The order bubble and the heart start hidden, as nobody is seated yet.
            bubble->SetActive(false);
            bubble->CreateChild("Foods");
            bubble->CreateChild("Clock");
            Node* extra = bubble->CreateChild("Extra");
            extra->CreateChild("Heart")->SetActive(false);
            extra->CreateChild("Coin");
        }
        for (int i = 0; i < 3; ++i) customers->CreateChild("Figure" + std::to_string(i));
        Node* game = engine.SceneRoot().AddChild(std::move(root));

        Node* k = game->Find("Kitchen");
        auto* counter = k->Find("Displays/Counter")->AddComponent<IGameType>();
        auto* bar = k->Find("Displays/Target")->AddComponent<ILevelTarget>();
        auto* combo = k->Find("Displays/Combo")->AddComponent<KitchenCombo>();
        auto* common = k->Find("Displays")->AddComponent<KitchenCommon>();
        common->gameType = counter;
        common->target = bar;
        common->combo = combo;
        Node* c = game->Find("Customers");
        c->Find("Door")->AddComponent<DoorPlacement>();
        for (int i = 0; i < 3; ++i) {
            Node* seatNode = c->Find("Seat" + std::to_string(i));
            auto* order = seatNode->Find("Order")->AddComponent<CustomerOrder>();
            order->panelFood = seatNode->Find("Order/Foods");
            order->clock = seatNode->Find("Order/Clock")->AddComponent<CustomerTime>();
            order->extra = seatNode->Find("Order/Extra")->AddComponent<CustomerExtra>();
            order->extra->panelFeeling = seatNode->Find("Order/Extra/Heart");
            order->extra->panelCoin = seatNode->Find("Order/Extra/Coin");
            auto* seat = seatNode->AddComponent<CustomerPlacement>();
            seat->order = order;
            seats.push_back(seat);
        }
        for (int i = 0; i < 3; ++i) c->Find("Figure" + std::to_string(i))->AddComponent<Customer>();
        // Added after the door, the seats and the figures below it have their components.
        cm = c->AddComponent<CustomerManager>();

        if (placeTable_) {
            auto prefab = LoaderUtility::Instance().GetAsset<Prefab>("Kitchen/Tables/7");
            if (!prefab) throw std::runtime_error("fixture kitchen table 7 did not load");
            table = prefab->Instantiate(k)->GetComponent<KitchenTable>();
        }

        km = k->AddComponent<KitchenManager>();
        km->common = common;
        // The same node that the prefab is placed under above, so both ways of playing put the
        // table in one place.
        km->panelTable = k;
    }

    template <class T = Placement>
    T* Station(const std::string& name) {
        Node* n = table->node().Find(name);
        // Null when there is no such node and also when the station is of another kind than T.
        return n ? dynamic_cast<T*>(n->GetComponent<Placement>()) : nullptr;
    }
    // No time passes here. Two calls in a row therefore land before the next frame and count as a
    // double tap.
    void Tap(const std::string& name) { engine.TapNode(table->node().Find(name)); }

    void Step(float seconds, float frame = 0.1f) {
        // The added half rounds to the nearest frame, so 7.5 s at 0.1 s gives 75 frames even if
        // the division falls slightly short.
        engine.StepFrames(static_cast<int>(seconds / frame + 0.5f), frame);
    }
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds, float frame = 0.1f) {
        // The extra frame guarantees at least one step; ten seconds at 0.1 s allow 101 frames.
        return engine.StepUntil(condition, static_cast<int>(maxSeconds / frame) + 1, frame);
    }

    int64_t Fails(LevelFailType type) { return km->Rule()->GetFailLevelValue(type); }

    // Puts a new food straight into a station, as a linked station would.
    FoodItem* Put(const std::string& station, int foodId) {
        Placement* p = Station(station);
        FoodItem* food = p->CreateFood(foodId);
        // The station may refuse the food, as a tray does with a cola. The pointer is returned all
        // the same, so check CurrentFood() to see whether it was taken.
        p->PutFoodIn(food);
        return food;
    }

    // A customer of one order, seated at once at the first seat.
    CustomerPlacement* Seat(std::vector<int> foods) {
        CustomerTimeline entry;
        entry.time = 0;
        entry.foods.assign(foods.begin(), foods.end());
        CustomerPlacement* seat = nullptr;
        // A seat must be free, with nobody waiting or walking to it. When none is, the result is
        // null.
        for (auto* s : seats)
            if (s->isFree && !s->isWaiting && !s->isMoving) {
                seat = s;
                break;
            }
        if (!seat) return nullptr;
        seat->MoveIn(entry, nextCustomer_++, [] {});
        // Walking takes engine time, so food on a cooker goes on cooking while the customer
        // arrives.
        StepUntil([&] { return seat->isWaiting; }, 10);
        return seat;
    }

    // Keeps the timeline's own customers away, for tests that seat their own.
    void NoTimelineCustomers() { links.data.timeline->customers = {{1000.f, {8}}}; }

private:
    // Starts at 100 and grows with each seated customer, so no two calls share a number.
    int nextCustomer_ = 100;
    bool placeTable_ = true;
    std::unique_ptr<TableBundle> bundle_;
};

}  // namespace pantrova::station_test
