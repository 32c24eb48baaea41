#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/bot/KitchenBotDriver.h"
#include "support/GameWorld.h"

using namespace pantrova;

// The demo's way in: a driver on the run-long root plays the level the game enters, and
// keeps its hands off while no kitchen plays.
TEST(KitchenBotDriver, PlaysTheLevelTheGameEntersAndWaitsOutsideIt) {
    test::GameWorld w;
    w.Boot();
    auto* driver = w.engine.PersistentRoot().CreateChild("Autoplay")->AddComponent<KitchenBotDriver>();
    driver->engine = &w.engine;
    driver->seed = 5;
    w.engine.LoadSceneAsync(SceneName::LOADING);
    ASSERT_TRUE(w.ReachScene(SceneName::HOME));
    ASSERT_NE(driver->Bot(), nullptr);
    EXPECT_EQ(driver->Bot()->Taps(), 0);

    ASSERT_TRUE(w.PlayLevel(ScheduleLevel(1, 5, 1, 1, 1)));
    ASSERT_TRUE(w.engine.StepUntil([] { return KitchenManager::Current()->State() != GameState::PLAYING; },
                                   20 * 60 * 60, 1.f / 20.f));
    EXPECT_GT(driver->Bot()->Taps(), 0);
    EXPECT_LE(driver->Bot()->PeakTapsPerSecond(), KitchenBot::kMaxTapsPerSecond);
}
