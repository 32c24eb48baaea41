#include <gtest/gtest.h>

#include "config/LevelTypes.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenRule.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/bot/KitchenBot.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/TrayPlacement.h"
#include "screens/tutorial/TutorialManager.h"
#include "support/GameWorld.h"

using namespace pantrova;

// Trays full of food nobody ordered stop the kitchen: the bot throws one away to go on, except
// where throwing food away loses the level.
TEST(KitchenBot, ClearsATrayNobodyWantsOnlyWhereWasteIsAllowed) {
    struct Case {
        int level;
        LevelFailType fail;
        bool clears;
    };
    for (const Case& c : {Case{1, LevelFailType::NONE, true}, Case{3, LevelFailType::NO_TRASH, false}}) {
        test::GameWorld w;
        w.Start();
        ASSERT_TRUE(w.ReachScene(SceneName::HOME));
        ASSERT_TRUE(w.PlayLevel(ScheduleLevel(1, 5, 1, 1, c.level)));
        KitchenManager* km = KitchenManager::Current();
        // The first level's tutorial would keep the bot on its highlight.
        TutorialManager::Instance()->ClearTutorial();
        ASSERT_EQ(km->Rule()->levelFailType(), c.fail);
        ASSERT_NE(km->Table(), nullptr);

        // Ice creams, not on this menu yet, on every open tray: nobody orders them.
        int filled = 0;
        for (TrayPlacement* tray : km->Table()->GetAllPlacementByType<TrayPlacement>()) {
            if (!tray->isUnlock) continue;
            tray->PutFoodIn(tray->CreateFood(512));
            ASSERT_NE(tray->CurrentFood(), nullptr);
            ++filled;
        }
        ASSERT_GT(filled, 0);

        KitchenBot bot(w.engine, 2);
        for (int i = 0; i < 20 * 40 && km->State() == GameState::PLAYING; ++i) {
            bot.Update();
            w.engine.Step(1.f / 20.f);
        }
        int64_t trashed = km->Rule()->GetFailLevelValue(LevelFailType::NO_TRASH);
        if (c.clears) {
            EXPECT_GE(trashed, 1) << c.level;
            EXPECT_GE(km->Rule()->GetPassLevelValue(LevelPassType::SERVE), 1) << c.level;
        } else {
            EXPECT_EQ(trashed, 0) << c.level;
        }
    }
}
