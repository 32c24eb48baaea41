/*
 * Computes what a food costs and decodes level ids. TryGetPrice starts a fresh Pricer, whose Price
 * guards against cycles and hands over to PriceOf; that either reads the food's own price list or
 * adds up its ingredients. Ingredients and recipe bases come back through Price, so one guard
 * covers the whole recursion. An unknown food counts 0, while a missing upgrade level or an
 * overflow gives nullopt, which travels up and voids the whole price.
 */
#include "config/FoodConfig.h"

#include <algorithm>
#include <charconv>

#include "config/FormulaConfig.h"
#include "config/UpgradeProgressSource.h"
#include "platform/Log.h"

namespace pantrova {

namespace {

// Succeeds when the entire text is one integer. "12a" fails although from_chars has already stored
// 12, so callers must ignore `out` after a false result.
bool ParseWhole(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// Prices foods while remembering which foods are being priced, so content whose foods reach
// themselves through ingredients or recipes still gives an answer instead of recursing forever.
class Pricer {
public:
    explicit Pricer(const PriceContext& context) : context_(context) {}

    std::optional<int64_t> Price(const FoodConfig& food) {
        if (std::find(pricing_.begin(), pricing_.end(), food.id) != pricing_.end()) {
            Log::Warning("food " + std::to_string(food.id) + " is priced through itself; that part counts 0");
            return 0;
        }
        // The list holds the chain of foods now being priced, not all foods seen. Popping
        // afterwards lets a dish use the same ingredient twice and pay for both.
        pricing_.push_back(food.id);
        auto result = PriceOf(food);
        pricing_.pop_back();
        return result;
    }

private:
    std::optional<int64_t> PriceOf(const FoodConfig& food) {
        std::optional<int> level;
        if (context_.progress) level = context_.progress->FoodLevel(context_.island, context_.map, food.id);
        int64_t sum = 0;
        if (level) {
            if (!food.ingredients.empty()) {
                for (int g : food.ingredients) {
                    // A food listed among its own ingredients means its own price. Sent through
                    // ValueOf it would meet the cycle guard and count 0. With ingredients {7, 9},
                    // food 7 priced {10, 15} at level 1 and food 9 worth 4, the sum is 15 + 4 =
                    // 19.
                    auto part = g == food.id ? PriceAt(food, *level) : ValueOf(g);
                    if (!part || !Add(sum, *part, food)) return std::nullopt;
                }
                return sum;
            }
            if (!food.price.empty()) return PriceAt(food, *level);
            return RecipeBaseValue(food.id);
        }
        // Without progress a dish that lists itself counts its base at level 0, as a new
        // player's entry would.
        for (int g : food.ingredients) {
            std::optional<int64_t> part = 0;
            if (g == food.id) {
                // An empty price list leaves the part at 0; calling PriceAt would fail the whole
                // sum instead.
                if (!food.price.empty()) part = PriceAt(food, 0);
            } else {
                part = ValueOf(g);
            }
            if (!part || !Add(sum, *part, food)) return std::nullopt;
        }
        return sum;
    }

    // Prices that overflow are a content error like a missing price, never a wrapped number.
    static bool Add(int64_t& sum, int64_t part, const FoodConfig& food) {
        // The builtin stores the wrapped result in `sum` even when it reports overflow. Both
        // callers then return nullopt, so that value is dropped.
        if (!__builtin_add_overflow(sum, part, &sum)) return true;
        Log::Error("food " + std::to_string(food.id) + ": price is out of range");
        return false;
    }

    std::optional<int64_t> PriceAt(const FoodConfig& food, int level) {
        if (level < 0 || static_cast<size_t>(level) >= food.price.size()) {
            Log::Error("food " + std::to_string(food.id) + " has no price for upgrade level " +
                       std::to_string(level));
            return std::nullopt;
        }
        return food.price[static_cast<size_t>(level)];
    }

    // The value of one ingredient: its own price, or for a stage without prices the value of
    // the food its recipe starts from.
    std::optional<int64_t> ValueOf(int foodId) {
        const FoodConfig* food = context_.foods ? context_.foods->FoodConfig(foodId) : nullptr;
        if (!food) return 0;
        if (!food->price.empty()) return Price(*food);
        return RecipeBaseValue(foodId);
    }

    // Follows just the first ingredient of the first recipe that outputs this food; a missing
    // recipe or base counts 0.
    std::optional<int64_t> RecipeBaseValue(int foodId) {
        const FormulaConfig* recipe =
            context_.formulas ? context_.formulas->FormulaByOutputFood(foodId) : nullptr;
        if (!recipe || recipe->ingredients.empty()) return 0;
        const FoodConfig* base =
            context_.foods ? context_.foods->FoodConfig(recipe->ingredients[0]) : nullptr;
        if (!base) return 0;
        // Going through Price lets a base without prices or ingredients fall back to its own
        // recipe, so a chain of stages is followed while levels are known, and a loop is still
        // caught.
        return Price(*base);
    }

    const PriceContext& context_;
    std::vector<int> pricing_;
};

}  // namespace

// Cuts the map digits off the front and the state digit off the end: 5121 with map 5 leaves "12",
// so 12. `mapid` supplies only its digit count and is not compared with the id. An id such as 51
// leaves nothing between the two and gives -1.
int FoodConfig::GetLevel(int mapid) const {
    if (level.empty()) return -1;
    std::string text = std::to_string(level[0]);
    size_t skip = std::to_string(mapid).size();
    if (text.size() < skip + 1) return -1;
    int out = -1;
    if (!ParseWhole(text.substr(skip, text.size() - skip - 1), out)) return -1;
    return out;
}

// The state is the last decimal digit of the id, so 5121 gives 1.
int FoodConfig::GetState(int) const {
    if (level.empty()) return -1;
    std::string text = std::to_string(level[0]);
    int out = -1;
    if (!ParseWhole(text.substr(text.size() - 1), out)) return -1;
    return out;
}

std::optional<int64_t> FoodConfig::TryGetPrice(const PriceContext& context) const {
    Pricer pricer(context);
    return pricer.Price(*this);
}

const FoodConfig* FoodConfigs::FoodConfig(int id) const {
    for (auto& f : foods)
        if (f.id == id) return &f;
    return nullptr;
}

// The pointers refer to elements of `foods` and dangle once that vector is changed or destroyed.
std::vector<const FoodConfig*> FoodConfigs::FoodUnlockByLevel(int lv) const {
    std::vector<const ::pantrova::FoodConfig*> out;
    for (auto& f : foods)
        if (f.IsUnlockLevel(lv)) out.push_back(&f);
    return out;
}

}  // namespace pantrova
