#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/FoodConfig.h"
#include "data/GameDataManager.h"
#include "data/SaveCodec.h"
#include "data/UserDatas.h"
#include "game/LevelRunner.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/RecipeHint.h"
#include "kitchen/stations/FoodIngredientItem.h"
#include "platform/Engine.h"
#include "platform/widgets/Image.h"

using namespace pantrova;

namespace {

// What one level of the burger restaurant showed: every dish the recipe card explained (once
// per showing), the card's pictures, and the order cards' looks.
struct Watched {
    std::vector<int> cards;
    std::map<int, std::vector<std::string>> cardPictures;
    int dishOrders = 0;
    std::vector<std::string> faults;
    std::vector<int32_t> savedHints;
    std::string save;
};

std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

Watched PlayBurgerLevel(const std::string& save = {}) {
    Watched w;
    int last = 0;
    RunOptions options;
    options.seed = 5;
    options.saveRecord = save;
    options.onFrame = [&](Engine& engine, double, bool end) {
        auto* hint = RecipeHint::Current();
        int showing = hint ? hint->Showing() : 0;
        if (showing && showing != last) {
            w.cards.push_back(showing);
            std::vector<Image*> images;
            hint->parts->GetComponentsInChildren<Image>(images);
            for (Image* image : images)
                if (!image->picture.empty()) w.cardPictures[showing].push_back(image->picture);
        }
        last = showing;
        // Every dish on an order card is drawn from the parts the player assembles.
        std::vector<FoodOrderItem*> items;
        if (Node* customers = engine.WorldRoot().Find("Scene/GameScene/Customers"))
            customers->GetComponentsInChildren<FoodOrderItem>(items);
        for (FoodOrderItem* item : items) {
            if (!item->config || item->config->ingredients.size() < 2) continue;
            ++w.dishOrders;
            auto* dish = item->Parts() ? item->Parts()->GetComponent<FoodIngredientItem>() : nullptr;
            if (!dish)
                w.faults.push_back("food " + std::to_string(item->id) + " shows one picture");
            else if (Sorted(dish->Ingredients()) !=
                     Sorted({item->config->ingredients.begin(), item->config->ingredients.end()}))
                w.faults.push_back("food " + std::to_string(item->id) + " is built from other parts");
            else if (item->imgFood->node().ActiveSelf())
                w.faults.push_back("food " + std::to_string(item->id) + " also shows its single picture");
        }
        if (end && UserDatas::Instance()) {
            w.savedHints = UserDatas::Instance()->recipeHints;
            w.save = SaveCodec::Write(*GameDataManager::Instance().Datas());
        }
    };
    LevelResult result = LevelRunner(PANTROVA_SOURCE_CONTENT).Play(1011, options);
    EXPECT_TRUE(result.played) << result.error;
    return w;
}

}  // namespace

TEST(RecipeHint, ANewDishIsExplainedOnceWithItsPartsAndTheSaveRemembersIt) {
    Watched first = PlayBurgerLevel();
    // Level 1-1 orders the burger (bun and patty) six times and the soda, which needs no card.
    EXPECT_EQ(first.cards, std::vector<int>{105});
    EXPECT_EQ(first.savedHints, std::vector<int32_t>{105});
    EXPECT_GT(first.dishOrders, 0);
    EXPECT_TRUE(first.faults.empty()) << (first.faults.empty() ? "" : first.faults.front());
    // The burger as built, "=", the bun, "+", the patty.
    const std::vector<std::string> card = first.cardPictures[105];
    EXPECT_NE(std::find(card.begin(), card.end(), "Art/Emoji/1f35e"), card.end()) << "the bun";
    EXPECT_NE(std::find(card.begin(), card.end(), "Art/Emoji/1f356"), card.end()) << "the patty";
    EXPECT_EQ(std::count(card.begin(), card.end(), "Art/Emoji/2795"), 1) << "one plus between two parts";
    EXPECT_EQ(std::count(card.begin(), card.end(), "Art/Emoji/1f354"), 0)
        << "the dish is drawn from its parts, not the fixed burger picture";

    // The same player in the next game: the burger is known.
    ASSERT_FALSE(first.save.empty());
    Watched again = PlayBurgerLevel(first.save);
    EXPECT_TRUE(again.cards.empty());
}
