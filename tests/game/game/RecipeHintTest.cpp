/*
 * Plays real levels through LevelRunner and watches the recipe card from the frame callback. One
 * part plays the same burger level twice, handing the save of the first run to the second, to show
 * that a dish is explained once and then remembered. The other goes through the map configs for
 * levels that bring in a new dish and compares the card's rectangle with whatever the player must
 * keep in sight. The callbacks only collect what they see, and the tests judge it once the run is
 * over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/FoodConfig.h"
#include "config/MapConfigs.h"
#include "data/GameDataManager.h"
#include "data/SaveCodec.h"
#include "data/UserDatas.h"
#include "game/LevelRunner.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/RecipeHint.h"
#include "kitchen/stations/FoodIngredientItem.h"
#include "kitchen/stations/Placement.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/widgets/Image.h"
#include "support/Rects.h"

using namespace pantrova;

namespace {

// What one level of the burger restaurant showed: every dish the recipe card explained (once
// per showing), the card's pictures, and the order cards' looks.
struct Watched {
    // Food ids in the order their cards appeared. A dish explained twice is listed twice, so
    // comparing with a single id also proves there was no repeat.
    std::vector<int> cards;
    std::map<int, std::vector<std::string>> cardPictures;
    // Counts items per frame, not per order, so it only tells whether the order card checks had
    // anything to look at.
    int dishOrders = 0;
    std::vector<std::string> faults;
    // This and the save text are filled in the callback marked as the end, and stay empty if there
    // is no user data then.
    std::vector<int32_t> savedHints;
    std::string save;
};

// Takes a copy, so the caller's list keeps its order. Sorted lists compare as ingredients with
// their counts: 2,1,1 equals 1,2,1 but not 1,2.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Plays level 1011 with a fixed seed and returns what the callback gathered on the way. The save
// record is the only input that varies between calls; left empty, it stands for a player who has
// seen no card yet.
Watched PlayBurgerLevel(const std::string& save = {}) {
    Watched w;
    int last = 0;
    RunOptions options;
    options.seed = 5;
    options.saveRecord = save;
    options.onFrame = [&](Engine& engine, double, bool end) {
        auto* hint = RecipeHint::Current();
        int showing = hint ? hint->Showing() : 0;
        // Records a card only on the frame it appears or changes to another dish. Showing values
        // of 0, 105, 105, 0 over four frames add 105 once, and a later 105 would add it again
        // because last went back to 0.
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
        // The customers node exists only while the game scene is there; on other frames the list
        // stays empty and nothing is checked.
        if (Node* customers = engine.WorldRoot().Find("Scene/GameScene/Customers"))
            customers->GetComponentsInChildren<FoodOrderItem>(items);
        for (FoodOrderItem* item : items) {
            // Items without a dish, and dishes of fewer than two ingredients, have no assembly to
            // compare.
            if (!item->config || item->config->ingredients.size() < 2) continue;
            ++w.dishOrders;
            // A null dish means the item is not built from parts. It has to be ruled out first,
            // because the next branch reads its ingredients.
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
    // Level and seed are the same as in the first run, so a missing card can only come from the
    // save.
    Watched again = PlayBurgerLevel(first.save);
    EXPECT_TRUE(again.cards.empty());
}

// On every level where a dish is new, its recipe card (and any other shown with it) covers,
// while it shows, no customer at the counter, no order card, no station drawn and not the pause
// button: the player reads it without losing sight of what to serve or where to make it.
TEST(RecipeHint, TheCardCoversNoCustomerOrderCardOrStationWhereADishIsNew) {
    using test::Describe;
    using test::DrawnRect;
    using test::Overlap;
    using test::WorldRect;
    // The visible design area. Anything wholly outside it, such as a customer still walking in,
    // cannot be hidden by the card.
    const Rect frame{0.f, 0.f, Engine::kDesignSize.x, Engine::kDesignSize.y};
    Resources content(PANTROVA_SOURCE_CONTENT);
    std::vector<std::string> faults;
    int levels = 0;
    for (int map = 1; map <= 5; ++map) {
        auto text = content.ReadText(MapConfigs::PathOf(map));
        ASSERT_TRUE(text) << "map " << map;
        auto configs = MapConfigs::LoadAsset(*text, MapConfigs::PathOf(map));
        ASSERT_NE(configs, nullptr) << "map " << map;
        for (const LevelConfig& level : configs->levels.levels) {
            const FoodConfig* dish = configs->foods.FoodConfig(level.newFoodId);
            // Keeps levels whose id ends in 1 and whose new food exists and has at least two
            // ingredients. For example 1011 passes this filter on its id, while 1012 does not.
            if (level.levelId % 10 != 1 || !dish || dish->ingredients.size() < 2) continue;
            ++levels;
            bool seen = false;
            // The callback runs every frame, so a lasting overlap would be reported over and over.
            // The set lets each distinct text through once; a changed rectangle makes a new text.
            std::set<std::string> logged;
            RunOptions options;
            options.seed = 5;
            options.maxSeconds = 45.f;
            options.onFrame = [&](Engine& engine, double, bool) {
                auto* hint = RecipeHint::Current();
                if (!hint || !hint->Showing()) return;
                // Noted before the scale test below, so a card counts as seen even while it is
                // still popping up. Cards for other dishes do not set it, yet their overlaps are
                // checked too.
                seen = seen || hint->Showing() == dish->id;
                // Where things stand at rest: pops and punches overshoot for a moment only.
                if (hint->panel->localScale != Vec2{1.f, 1.f}) return;
                const Rect card = WorldRect(*hint->panel);
                auto check = [&](const Rect& r, const std::string& what) {
                    if (!Overlap(r, frame) || !Overlap(r, card)) return;
                    std::string fault = "level " + std::to_string(level.levelId) + ": the card " +
                                        Describe(card) + " covers " + what + " " + Describe(r);
                    if (logged.insert(fault).second) faults.push_back(fault);
                };
                Node& scene = engine.WorldRoot();
                std::vector<Customer*> figures;
                scene.GetComponentsInChildren<Customer>(figures);
                // A figure counts only when its look is at normal scale and something of it is
                // drawn; otherwise there is no resting rectangle to compare.
                for (Customer* c : figures)
                    if (Rect r; c->look && c->look->localScale == Vec2{1.f, 1.f} && DrawnRect(c->node(), r))
                        check(r, "a customer");
                std::vector<CustomerOrder*> orders;
                scene.GetComponentsInChildren<CustomerOrder>(orders);
                for (CustomerOrder* o : orders)
                    if (o->node().localScale == Vec2{1.f, 1.f}) check(WorldRect(o->node()), "an order card");
                std::vector<Placement*> stations;
                scene.GetComponentsInChildren<Placement>(stations);
                // A station counts as drawn when either its unlocked or its locked panel is active
                // in the hierarchy. One showing neither takes up no visible space, so the card may
                // lie over it.
                for (Placement* p : stations) {
                    auto shown = [](Node* part) { return part && part->ActiveInHierarchy(); };
                    if (shown(p->common.panelUnlock) || shown(p->common.panelLock))
                        check(WorldRect(p->node()), "station " + p->node().Name());
                }
                if (Node* pause = scene.Find("Scene/GameScene/Pause"))
                    check(WorldRect(*pause), "the pause button");
            };
            LevelResult result = LevelRunner(PANTROVA_SOURCE_CONTENT).Play(level.levelId, options);
            ASSERT_TRUE(result.played) << result.error;
            // Without this, a level whose card never appeared would pass, since no card means no
            // overlap to report.
            EXPECT_TRUE(seen) << "level " << level.levelId << " explains its new dish " << dish->id;
        }
    }
    // Guards the filter in the same way: if it let no level through, the fault list would be empty
    // for want of any check.
    EXPECT_GT(levels, 0);
    std::string all;
    for (auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}
