// Per-frame cost of a busy kitchen: the sample restaurant's table with all its stations, six
// seats kept full by a long timeline, figures walking in and out, the rule and the combo. The
// argument scales it: 4 is four tables of stations and four times the seats and customers, to
// show the frame cost growing no faster than the kitchen (scripts/perf-table reports the ratio).
#include <benchmark/benchmark.h>

#include "config/GlobalsConfigs.h"
#include "config/MapConfigs.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/DoorPlacement.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/KitchenTypes.h"
#include "kitchen/stations/StationTypes.h"
#include "platform/Engine.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/prefab/Prefab.h"

using namespace pantrova;

namespace {

// The level handed over directly, with the game's combos; the wallet, the screens and the
// records are left unwired, so nothing is recorded or shown.
class BenchLinks : public KitchenLevelEntry {
public:
    LevelCurrentData data;
    std::shared_ptr<const MapConfigs> map;
    const LevelCurrentData* LevelData() override { return &data; }
    const MapConfigs* CurrentMap() override { return map.get(); }
    int IslandId() override { return 1; }
    int MapId() override { return 5; }
    int Level() override { return 1; }
    const ComboConfigs* Combos() override {
        auto globals = GlobalsConfigs::Instance();
        return globals ? &globals->combos : nullptr;
    }
};

void BM_KitchenFrame(benchmark::State& state) {
    Log::SetEcho(false);
    RegisterKitchenTypes();
    RegisterStationTypes();
    Resources content(PANTROVA_SOURCE_CONTENT_DIR);
    LoaderUtility::Instance().SetResources(&content);
    BenchLinks links;
    links.map = MapConfigs::GetMapConfig(1, 5);
    if (!links.map || links.map->levels.levels.empty()) {
        state.SkipWithError("sample restaurant 5 did not load");
        return;
    }
    links.data.current = ScheduleLevel(1, 5, 1, 1, 1);
    links.data.level = links.map->levels.levels.front();
    links.data.level->timeout = 0.f;
    links.data.level->overlappedDefaultPatience = 20;
    links.data.foods = links.map->foods;
    links.data.regions = links.map->regions;
    TimelineConfig timeline;
    for (int i = 0; i < 100000; ++i) timeline.customers.push_back({0.5f, {502, 504}});
    links.data.timeline = timeline;
    KitchenLinks::Install({.entry = &links});
    {
        Engine engine(3);
        auto root = std::make_unique<Node>("Game");
        Node* kitchenNode = root->CreateChild("Kitchen");
        Node* customers = root->CreateChild("Customers");
        customers->CreateChild("DoorL")->localPosition = {-360.f, 0.f};
        customers->CreateChild("DoorR")->localPosition = {360.f, 0.f};
        const int scale = static_cast<int>(state.range(0));
        const int seats = 6 * scale;
        for (int i = 0; i < seats; ++i) {
            Node* seat = customers->CreateChild("Seat" + std::to_string(i));
            seat->localPosition = {-250.f + 100.f * (i % 6), -40.f * (i / 6)};
            seat->CreateChild("Order")->SetActive(false);
            customers->CreateChild("Figure" + std::to_string(i));
        }
        Node* game = engine.SceneRoot().AddChild(std::move(root));
        Node* c = game->Find("Customers");
        c->Find("DoorL")->AddComponent<DoorPlacement>();
        c->Find("DoorR")->AddComponent<DoorPlacement>()->dir = DoorDir::RIGHT;
        for (int i = 0; i < seats; ++i) {
            Node* seatNode = c->Find("Seat" + std::to_string(i));
            auto* order = seatNode->Find("Order")->AddComponent<CustomerOrder>();
            seatNode->AddComponent<CustomerPlacement>()->order = order;
            c->Find("Figure" + std::to_string(i))->AddComponent<Customer>();
        }
        c->AddComponent<CustomerManager>();
        auto* km = game->Find("Kitchen")->AddComponent<KitchenManager>();
        km->panelTable = kitchenNode;
        engine.StepUntil([&] { return km->State() == GameState::PLAYING; }, 20);
        // The bundle is not opened here: place the sample table directly, as loading would.
        if (auto table = LoaderUtility::Instance().GetAsset<Prefab>("Kitchen/Tables/5")) {
            for (int copy = 0; copy < scale; ++copy)
                if (Node* t = table->Instantiate(kitchenNode))
                    if (auto* kt = t->GetComponent<KitchenTable>()) kt->InitPlacement();
        }
        engine.StepFrames(600 * scale);  // fill the seats
        for (auto _ : state) engine.Step(1.f / 60.f);
        state.counters["routines"] = static_cast<double>(engine.RunningRoutineCount());
        int waiting = 0;
        if (auto* cm = CustomerManager::Current())
            for (CustomerPlacement* seat : cm->placements) waiting += seat && seat->isWaiting ? 1 : 0;
        state.counters["customers_waiting"] = waiting;
        state.counters["playing"] = km->State() == GameState::PLAYING ? 1 : 0;
    }
    KitchenLinks::Install({});
    LoaderUtility::Instance().Clear();
    LoaderUtility::Instance().SetResources(nullptr);
}
BENCHMARK(BM_KitchenFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
