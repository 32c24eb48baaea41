#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigLoader.h"
#include "config/ContentValidator.h"
#include "config/GlobalsConfigs.h"
#include "game/LevelRunner.h"
#include "kitchen/bot/KitchenBot.h"
#include "platform/Json.h"
#include "platform/Resources.h"

using namespace pantrova;

namespace {

constexpr uint32_t kSeed = 20261222;
// A second player, to show that the levels do not depend on one lucky run.
constexpr uint32_t kOtherSeed = 7;

// The restaurants the game ships, as the global record lists them; read when the tests are
// listed, so a restaurant added to the content gets its own test case.
std::vector<int> ShippedMaps() {
    std::vector<int> out;
    Resources resources(PANTROVA_SOURCE_CONTENT);
    auto text = resources.ReadText(GlobalsConfigs::PATH);
    if (!text) return out;
    JsonErrors errors(GlobalsConfigs::PATH, "GlobalsConfigs");
    if (auto globals = ReadConfigText<GlobalsConfigs>(*text, errors))
        for (auto& m : globals->mapconfigs.mapconfig) out.push_back(m.id);
    return out;
}

// The station kind (its behaviour) of every station on a restaurant's kitchen table, by name.
void CollectKinds(const Json& node, std::map<std::string, std::string>& out) {
    if (!node.is_object()) return;
    auto behaviour = node.find("behaviour");
    if (behaviour != node.end() && behaviour->is_object() && behaviour->contains("values") &&
        (*behaviour)["values"].contains("areaid"))
        out[node.value("name", std::string())] = behaviour->value("type", std::string());
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (auto& child : *children) CollectKinds(child, out);
}

std::optional<Json> ReadContent(const std::string& path, const std::string& what) {
    Resources resources(PANTROVA_SOURCE_CONTENT);
    auto text = resources.ReadText(path);
    if (!text) return std::nullopt;
    JsonErrors errors(path, what);
    Json json;
    if (!ParseJson(*text, json, errors)) return std::nullopt;
    return json;
}

std::map<std::string, std::string> StationKinds(int map) {
    std::map<std::string, std::string> out;
    if (auto table = ReadContent("Kitchen/Tables/" + std::to_string(map), "KitchenTable"))
        CollectKinds(*table, out);
    return out;
}

// The kind of food item (its behaviour) of every food template the restaurant's foods use.
std::set<std::string> ItemKinds(int map) {
    std::set<std::string> out;
    auto record = ReadContent("Games/Configs/Maps/" + std::to_string(map), "MapConfigs");
    if (!record || !record->contains("foods")) return out;
    std::set<std::string> templates;
    for (auto& food : (*record)["foods"].value("foods", Json::array()))
        if (food.is_object() && food.contains("foodTemplate"))
            templates.insert(food.value("foodTemplate", ""));
    for (auto& path : templates)
        if (auto item = ReadContent(path, "FoodTemplate"); item && item->contains("behaviour"))
            out.insert((*item)["behaviour"].value("type", std::string()));
    return out;
}

class AllLevels : public testing::TestWithParam<int> {};

}  // namespace

TEST(AllLevelsContent, Validates) {
    std::vector<std::string> contentErrors = ValidateContent(PANTROVA_SOURCE_CONTENT);
    for (auto& e : contentErrors) ADD_FAILURE() << e;
    EXPECT_FALSE(ShippedMaps().empty()) << "the global record lists no restaurant";
}

// Every level of the restaurant is won by a fair player under two fixed seeds, and it gets harder
// from the first state of a level to the third: the bot's lead over the target shrinks on
// average. Every kind of station on the kitchen table, and every kind of food item its foods
// use, gets tapped in some level; a machine that starts by itself counts as tapped through the
// spots it fills.
TEST_P(AllLevels, TheBotWinsEveryLevelWithAShrinkingMarginAndTapsEveryKindOfStation) {
    const int map = GetParam();
    LevelRunner runner(PANTROVA_SOURCE_CONTENT);
    std::string error;
    std::vector<int> ids = runner.LevelIds(map, &error);
    ASSERT_EQ(ids.size(), 60u) << "restaurant " << map << ": " << error;

    const std::map<std::string, std::string> kinds = StationKinds(map);
    ASSERT_FALSE(kinds.empty()) << "restaurant " << map << " has no kitchen table";
    std::set<std::string> tapped;
    RunOptions options;
    options.frameSeconds = 1.f / 20.f;
    options.onTap = [&](Engine&, const KitchenBotTap& tap) {
        for (const std::string* kind : {&tap.station, &tap.item, &tap.filledBy})
            if (!kind->empty()) tapped.insert(*kind);
    };
    for (uint32_t seed : {kSeed, kOtherSeed}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        options.seed = seed;
        std::map<int, double> marginSum;
        std::map<int, int> count;
        for (int id : ids) {
            LevelResult r = runner.Play(id, options);
            EXPECT_TRUE(r.played) << id << ": " << r.error;
            EXPECT_TRUE(r.won) << r.ToJson();
            if (!r.played) continue;
            marginSum[id % 10] += r.Margin();
            ++count[id % 10];
        }
        ASSERT_EQ(count[1], 20);
        ASSERT_EQ(count[3], 20);
        double s1 = marginSum[1] / count[1], s2 = marginSum[2] / count[2], s3 = marginSum[3] / count[3];
        std::string margins = "mean margins by state " + std::to_string(s1) + " " + std::to_string(s2) + " " +
                              std::to_string(s3);
        EXPECT_GT(s1, s3) << margins;
        EXPECT_GE(s1, s2) << margins;
        EXPECT_GE(s2, s3) << margins;
    }
    for (auto& [name, kind] : kinds)
        EXPECT_TRUE(tapped.count(kind)) << "the bot never tapped a " << kind << " (" << name << ")";
    const std::set<std::string> items = ItemKinds(map);
    EXPECT_FALSE(items.empty()) << "restaurant " << map << " names no food template";
    for (auto& kind : items)
        EXPECT_TRUE(tapped.count(kind)) << "the bot never tapped a station holding a " << kind;
}

INSTANTIATE_TEST_SUITE_P(ShippedRestaurants, AllLevels, testing::ValuesIn(ShippedMaps()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Map" + std::to_string(info.param);
                         });
