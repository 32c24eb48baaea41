// The bot's actions are looked up by the exact kind of a station, so a new kind of station is
// either taught to the bot or reported, never played as whatever it derives from.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "game/GameStartup.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/bot/KitchenBot.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/TrayPlacement.h"
#include "platform/Log.h"
#include "platform/prefab/TypeRegistry.h"
#include "screens/tutorial/TutorialManager.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {

// A serving spot the bot was never taught.
class UntaughtTray : public TrayPlacement {};

}  // namespace

TEST(KitchenBotStationKinds, EveryStationKindTheGameRegistersHasAnAction) {
    GameStartup::RegisterGameTypes();
    auto& registry = TypeRegistry::Instance();
    int stations = 0;
    for (const std::string& name : registry.Names()) {
        std::unique_ptr<Component> made = registry.Find(name)->create();
        auto* station = dynamic_cast<Placement*>(made.get());
        if (!station) continue;
        ++stations;
        EXPECT_TRUE(KitchenBot::KnowsStation(*station)) << name << " has no bot action";
    }
    EXPECT_GT(stations, 10);
    UntaughtTray untaught;
    EXPECT_FALSE(KitchenBot::KnowsStation(untaught));
}

TEST(KitchenBotStationKinds, AnUntaughtKindIsReportedOnceAndNeverTapped) {
    test::GameWorld w;
    w.Start();
    ASSERT_TRUE(w.ReachScene(SceneName::HOME));
    ASSERT_TRUE(w.PlayLevel(ScheduleLevel(1, 5, 1, 1, 1)));
    KitchenManager* km = KitchenManager::Current();
    TutorialManager::Instance()->ClearTutorial();
    ASSERT_NE(km->Table(), nullptr);

    // Open, on show and holding the first order's food: as a tray it would be served at once.
    TrayPlacement* tray = km->Table()->GetAllPlacementByType<TrayPlacement>().front();
    Node* node = tray->node().Parent()->CreateChild("UntaughtTray");
    node->CreateChild("Food");
    auto* untaught = node->AddComponent<UntaughtTray>();
    untaught->common.panelFood = node->Find("Food");
    untaught->areaid = tray->areaid;
    untaught->Init();
    untaught->isUnlock = true;
    km->Table()->placements.push_back(untaught);
    auto fill = [&] {
        if (!untaught->CurrentFood())
            if (FoodItem* food = untaught->CreateFood(502)) untaught->PutFoodIn(food);
    };
    fill();
    ASSERT_NE(untaught->CurrentFood(), nullptr);

    Log::ClearRecent();
    KitchenBot bot(w.engine, 2);
    int untaughtTaps = 0;
    bot.onTap = [&](const KitchenBotTap& t) {
        if (t.node == node->Path()) ++untaughtTaps;
    };
    for (int i = 0; i < 20 * 20 && km->State() == GameState::PLAYING; ++i) {
        fill();
        bot.Update();
        w.engine.Step(1.f / 20.f);
    }
    EXPECT_EQ(untaughtTaps, 0);
    EXPECT_GT(bot.Taps(), 0) << "the stations it knows are still played";
    int reports = 0;
    for (const std::string& line : Log::Recent())
        if (line.find("no action for station kind") != std::string::npos &&
            line.find("UntaughtTray") != std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1);
}
