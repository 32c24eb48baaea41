#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace pantrova {

struct FoodConfigs;
struct FormulaConfigs;
class UpgradeProgressSource;

// What a price needs besides the food: the level's foods, the restaurant's recipes and the
// player's upgrade progress in the restaurant being played.
struct PriceContext {
    const FoodConfigs* foods = nullptr;
    const FormulaConfigs* formulas = nullptr;
    const UpgradeProgressSource* progress = nullptr;
    int island = -1;
    int map = -1;
};

// One food: a raw ingredient, a cooked or burnt stage, a dish base, a finished dish or a drink.
// Per-level lists are indexed by the food's upgrade level.
struct FoodConfig {
    int32_t id = 0;
    std::string name;
    std::string type;
    // level[0] is the level id where the food first appears; only a two-element list counts.
    std::vector<int32_t> level;
    int32_t servable = 0;
    int32_t guideHintId = 0;
    int32_t formulaId = 0;
    std::vector<int32_t> ingredients;
    std::vector<std::string> sprFoods;
    std::vector<std::string> sprOrderFoods;
    std::vector<std::string> image;
    std::vector<std::string> orderImage;
    std::vector<int64_t> price;
    float scaleInTray = 0;
    float scaleInTheCombineDialog = 0;
    float scaleInOrder = 0;
    float scaleInBuffer = 0;
    float offsetY = 0;
    std::string audio;
    std::string hungPoint;
    std::string foodTemplate;
    std::string orderTemplate;

    bool IsUnlockLevel(int levelId) const { return level.size() == 2 && level[0] == levelId; }
    // Level number and state of level[0] for a food of map `mapid`; -1 when it does not parse.
    int GetLevel(int mapid) const;
    int GetState(int mapid) const;

    // Coins a customer pays for this food. None when a price list has no entry for the upgrade
    // level it is asked for (a content error: the payment then counts the food as 0).
    std::optional<int64_t> TryGetPrice(const PriceContext& context) const;
    int64_t GetPrice(const PriceContext& context) const { return TryGetPrice(context).value_or(0); }

    template <class V>
    void Visit(V& v) {
        v("id", id, FieldMode::Required);
        v("name", name);
        v("type", type);
        v("level", level);
        v("servable", servable);
        v("guideHintId", guideHintId);
        v("formulaId", formulaId);
        v("ingredients", ingredients);
        v("sprFoods", sprFoods);
        v("sprOrderFoods", sprOrderFoods);
        v("image", image);
        v("orderImage", orderImage);
        v("price", price);
        v("scaleInTray", scaleInTray);
        v("scaleInTheCombineDialog", scaleInTheCombineDialog);
        v("scaleInOrder", scaleInOrder);
        v("scaleInBuffer", scaleInBuffer);
        v("offsetY", offsetY);
        v("audio", audio);
        v("hungPoint", hungPoint);
        v("foodTemplate", foodTemplate);
        v("orderTemplate", orderTemplate);
    }
};

struct FoodConfigs {
    // Qualified: the lookup below shares the record's name.
    std::vector<::pantrova::FoodConfig> foods;

    // The first food with that id.
    const ::pantrova::FoodConfig* FoodConfig(int id) const;
    // Foods first used at level id `lv`, in content order.
    std::vector<const ::pantrova::FoodConfig*> FoodUnlockByLevel(int lv) const;

    template <class V>
    void Visit(V& v) {
        v("foods", foods);
    }
};

}  // namespace pantrova
