/*
 * Starts one level on each of five maps just to have a built kitchen, then uses a free seat's
 * order card as a measuring bench. The first frame callback does all the work: it orders each dish
 * of two or more ingredients once and twice, lays out the grid and compares the drawn rectangle
 * with the card and with the item's cell. Faults are gathered as text over all maps and fail the
 * test together at the end, so one run lists them all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/FoodConfig.h"
#include "game/LevelRunner.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/LevelCurrentData.h"
#include "kitchen/stations/Placement.h"
#include "platform/Engine.h"
#include "platform/widgets/GridLayout.h"
#include "platform/widgets/Image.h"
#include "support/Rects.h"

using namespace pantrova;

using test::Describe;
using test::DrawnRect;
using test::Inside;
using test::WorldRect;

// Every shipped dish on an order card, alone and beside another: each of its parts stays on
// the card, and the whole dish fills its share of the card's item area, so it reads as large
// as the card allows.
TEST(OrderCards, EveryShippedDishStaysOnItsCardAsLargeAsItFits) {
    std::vector<std::string> faults;
    for (int map = 1; map <= 5; ++map) {
        bool done = false;
        int checked = 0;
        RunOptions options;
        // All measuring happens in the first callback, so the level needs no more play than this.
        options.maxSeconds = 1.f;
        options.onFrame = [&](Engine& engine, double, bool) {
            if (done) return;
            // Set before the assertions because a failed ASSERT leaves only this lambda. Without
            // the flag the same failure would repeat on later frames; as it is, checked stays 0
            // and the map fails after the run.
            done = true;
            Node* seat = engine.WorldRoot().Find("Scene/GameScene/Customers/Seat3");
            auto* order = seat ? seat->Find("Order")->GetComponent<CustomerOrder>() : nullptr;
            const LevelCurrentData* level = Placement::CurrentLevel();
            ASSERT_NE(order, nullptr);
            ASSERT_NE(level, nullptr);
            ASSERT_TRUE(seat->GetComponent<CustomerPlacement>()->isFree)
                << "the test borrows a free seat's card";
            Node& card = order->node();
            auto* grid = order->panelFood->GetComponent<GridLayout>();
            ASSERT_NE(grid, nullptr);
            for (const FoodConfig& food : level->foods.foods) {
                if (food.ingredients.size() < 2) continue;
                for (int count : {1, 2}) {
                    const std::string what = "map " + std::to_string(map) + ", food " +
                                             std::to_string(food.id) +
                                             (count == 1 ? " alone" : " beside another");
                    // A free seat's card may be hidden or scaled, and the world rectangles below
                    // mean nothing unless it is active at full size.
                    card.SetActive(true);
                    card.localScale = {1.f, 1.f};
                    order->Order(std::vector<int>(static_cast<size_t>(count), food.id));
                    // The layout is run by hand because the rectangles are read within this same
                    // callback, with no engine step in between.
                    grid->Layout();
                    ++checked;
                    const Rect cardRect = WorldRect(card);
                    for (FoodOrderItem* item : order->foods) {
                        Rect drawn;
                        if (!item->Parts() || !DrawnRect(*item->Parts(), drawn)) {
                            faults.push_back(what + ": not drawn from its parts");
                            continue;
                        }
                        if (!Inside(drawn, cardRect))
                            faults.push_back(what + ": drawn at " + Describe(drawn) + ", past the card at " +
                                             Describe(cardRect));
                        // Its share: the item's cell, less the margin kept clear inside it.
                        Rect cell = WorldRect(item->node());
                        const float m = FoodOrderIngredient::kMargin;
                        Rect room{cell.x + m, cell.y + m, cell.w - 2.f * m, cell.h - 2.f * m};
                        if (!Inside(drawn, room))
                            faults.push_back(what + ": drawn at " + Describe(drawn) + ", past its room " +
                                             Describe(room));
                        // Only a dish short on both sides is a fault, since one that keeps its
                        // proportions may touch just one pair of edges. In a room of 90 by 60, a
                        // dish of 45 by 60 passes and one of 45 by 59 fails; half a unit is left
                        // for rounding.
                        if (drawn.w < room.w - 0.5f && drawn.h < room.h - 0.5f)
                            faults.push_back(what + ": drawn at " + Describe(drawn) +
                                             ", smaller than its room " + Describe(room));
                    }
                    order->Clear();
                }
            }
        };
        // The level id is built from the map number, so map 3 plays level 3011.
        LevelResult result = LevelRunner(PANTROVA_SOURCE_CONTENT).Play(map * 1000 + 11, options);
        ASSERT_TRUE(result.played) << result.error;
        EXPECT_GT(checked, 0) << "map " << map << " has dishes";
    }
    std::string all;
    for (auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}
