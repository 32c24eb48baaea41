#pragma once
// A headless kitchen for station tests: the fixture restaurant of map 7 with its kitchen table
// (a patty bin, a cooker, a prepared-patty holder, a bun bin, a lettuce bin, a cola machine
// with three drink spots and a tray), three seats with one door, and recording links, built
// by the kitchen scenes' builder.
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

using kitchen_test::KitchenFixture;
using kitchen_test::RecordingLinks;
using kitchen_test::SceneOptions;

// The root is fixed when the tests are built. Both the scene's resources and the bundle's table
// file are read from this folder.
inline std::string StationFixtures() {
    return std::string(PANTROVA_TEST_FIXTURES) + "/stations";
}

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

// The kitchen of the fixture restaurant 7 with its table, in frames of 0.1 s.
class StationScene : public KitchenFixture {
public:
    KitchenTable* table = nullptr;

    explicit StationScene(uint32_t seed = 7)
        : KitchenFixture(StationFixtures(), 7, SceneOptions{.seed = seed, .row = 600.f, .frame = 0.1f}) {
        RegisterStationTypes();
        for (auto& f : links.map->foods.foods) links.progress.foodLevels[f.id] = 0;
        for (int line : {301, 302, 303, 304}) links.progress.lineLevels[line] = 0;
    }
    ~StationScene() override {
        engine.Clear();
        bundle_.reset();
    }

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

    template <class T = Placement>
    T* Station(const std::string& name) {
        Node* n = table->node().Find(name);
        // Null when there is no such node and also when the station is of another kind than T.
        return n ? dynamic_cast<T*>(n->GetComponent<Placement>()) : nullptr;
    }
    // No time passes here. Two calls in a row therefore land before the next frame and count as a
    // double tap.
    void Tap(const std::string& name) { engine.TapNode(table->node().Find(name)); }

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

protected:
    void AddTable(Node* kitchen) override {
        if (!placeTable_) return;
        auto prefab = LoaderUtility::Instance().GetAsset<Prefab>("Kitchen/Tables/7");
        if (!prefab) throw std::runtime_error("fixture kitchen table 7 did not load");
        table = prefab->Instantiate(kitchen)->GetComponent<KitchenTable>();
    }

private:
    // Starts at 100 and grows with each seated customer, so no two calls share a number.
    int nextCustomer_ = 100;
    bool placeTable_ = true;
    std::unique_ptr<TableBundle> bundle_;
};

}  // namespace pantrova::station_test
