// Checks on the content that ships with the game: it validates, the language tables agree with
// English, and the records the tutorials and achievements rely on are there and usable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigLoader.h"
#include "config/ContentValidator.h"
#include "config/GlobalsConfigs.h"
#include "config/LanguageConfigs.h"
#include "config/MapConfigs.h"
#include "config/TutorialConfigs.h"
#include "platform/Resources.h"

namespace pantrova {
namespace {

const std::filesystem::path kContent = PANTROVA_SOURCE_CONTENT;

template <class T>
std::unique_ptr<T> Load(const std::string& path) {
    Resources resources(kContent);
    auto text = resources.ReadText(path);
    if (!text) {
        ADD_FAILURE() << "cannot read " << path;
        return nullptr;
    }
    JsonErrors errors(path, "shipped");
    auto record = ReadConfigText<T>(*text, errors);
    EXPECT_TRUE(record) << errors.Joined();
    return record;
}

std::unique_ptr<MapConfigs> LoadMap(int mapid) {
    return Load<MapConfigs>("Games/Configs/Maps/" + std::to_string(mapid));
}

// The restaurants the game ships, in world-map order, as the global record lists them.
std::vector<int> ShippedMaps() {
    std::vector<int> out;
    if (auto globals = Load<GlobalsConfigs>(GlobalsConfigs::PATH))
        for (auto& m : globals->mapconfigs.mapconfig) out.push_back(m.id);
    EXPECT_FALSE(out.empty()) << "the global record lists no restaurant";
    return out;
}

// Every placeholder occurrence of a text, in order ("%s", "%s", "%NAME").
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (text.compare(i, 5, "%NAME") == 0) {
            out.push_back("%NAME");
            i += 4;
        } else if (text.compare(i, 2, "%s") == 0) {
            out.push_back("%s");
            i += 1;
        }
    }
    return out;
}

int LevelNumber(int levelId) {
    int map, lv, state;
    return LevelConfig::GetLevel(levelId, map, lv, state) ? lv : -1;
}

bool HasArea(const MapConfigs& map, int area) {
    return map.cookareas.GetCookAreaConfig(area) || map.dishareas.GetDishAreaConfig(area) ||
           map.trayareas.GetTrayAreaConfig(area);
}

TEST(ShippedContentTest, ValidatesWithoutErrors) {
    auto errors = ValidateContent(kContent);
    std::string all;
    for (auto& e : errors) all += e + "\n";
    EXPECT_TRUE(errors.empty()) << all;
}

TEST(ShippedContentTest, EveryRestaurantHasTwentyLevelsInThreeStates) {
    for (int mapid : ShippedMaps()) {
        auto map = LoadMap(mapid);
        ASSERT_TRUE(map) << "map " << mapid;
        for (int lv = 1; lv <= 20; ++lv) {
            for (int state = 1; state <= 3; ++state) {
                std::string id = LevelIdText(mapid, lv, state);
                EXPECT_TRUE(map->levels.GetLevelConfig(mapid, lv, state)) << "level " << id;
                auto* timeline = map->timelines.GetTimelineConfig(mapid, lv, state);
                ASSERT_TRUE(timeline) << "timeline " << id;
                EXPECT_FALSE(timeline->customers.empty()) << "timeline " << id;
            }
        }
        EXPECT_EQ(map->levels.levels.size(), 60u) << "map " << mapid;
        EXPECT_EQ(map->timelines.timelines.size(), 60u) << "map " << mapid;
    }
}

// A customer must never ask for a food the restaurant has not introduced yet: the station that
// makes it would still be locked and the level could not be won.
TEST(ShippedContentTest, CustomersOnlyOrderFoodsIntroducedByTheirLevel) {
    for (int mapid : ShippedMaps()) {
        auto map = LoadMap(mapid);
        ASSERT_TRUE(map);
        for (auto& timeline : map->timelines.timelines) {
            int lv = LevelNumber(timeline.levelId);
            for (size_t c = 0; c < timeline.customers.size(); ++c) {
                for (int foodId : timeline.customers[c].foods) {
                    auto* food = map->foods.FoodConfig(foodId);
                    ASSERT_TRUE(food) << timeline.levelId << " orders food " << foodId;
                    std::vector<int> parts = food->ingredients;
                    parts.push_back(foodId);
                    for (int part : parts) {
                        auto* p = map->foods.FoodConfig(part);
                        if (!p || p->level.size() != 2) continue;
                        EXPECT_LE(p->GetLevel(mapid), lv)
                            << "level " << timeline.levelId << " customer " << c << " orders " << foodId
                            << ", whose part " << part << " comes only at level " << p->level[0];
                    }
                }
            }
        }
    }
}

TEST(ShippedContentTest, LevelsGetHarderFromStateOneToThree) {
    for (int mapid : ShippedMaps()) {
        auto map = LoadMap(mapid);
        ASSERT_TRUE(map);
        double patience[4] = {0, 0, 0, 0};
        for (auto& level : map->levels.levels) {
            int m, lv, state;
            ASSERT_TRUE(LevelConfig::GetLevel(level.levelId, m, lv, state));
            patience[state] += level.overlappedDefaultPatience;
        }
        EXPECT_GT(patience[1], patience[2]) << "map " << mapid;
        EXPECT_GT(patience[2], patience[3]) << "map " << mapid;
    }
}

TEST(ShippedContentTest, LanguageTablesMatchEnglish) {
    auto languages = Load<LanguageConfigs>(LanguageConfigs::PATH);
    ASSERT_TRUE(languages);
    std::map<std::string, std::string> english;
    for (auto& entry : languages->en.languages) english[entry.key] = entry.value;
    ASSERT_FALSE(english.empty());

    const std::pair<const char*, const LanguageConfig*> others[] = {
        {"de", &languages->de}, {"es", &languages->es}, {"fr", &languages->fr},
        {"id", &languages->id}, {"it", &languages->it}, {"vi", &languages->vi},
    };
    for (auto& [name, table] : others) {
        std::map<std::string, std::string> values;
        for (auto& entry : table->languages) values[entry.key] = entry.value;
        size_t same = 0;
        for (auto& [key, text] : english) {
            auto it = values.find(key);
            if (it == values.end()) {
                ADD_FAILURE() << name << " lacks \"" << key << "\"";
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << name << " \"" << key << "\" is empty";
            EXPECT_EQ(Placeholders(it->second), Placeholders(text))
                << name << " \"" << key << "\": \"" << it->second << "\" against \"" << text << "\"";
            if (it->second == text) ++same;
        }
        for (auto& [key, text] : values)
            EXPECT_TRUE(english.count(key)) << name << " has \"" << key << "\", which English lacks";
        // Short words such as "Level" may stay as they are, but a table mostly equal to English
        // was copied rather than translated.
        EXPECT_LT(same * 10, english.size()) << name << " repeats English in " << same << " texts";
    }
}

// Both kitchen tutorials tap these stations in the first two levels of the first restaurant;
// each must exist and be usable there without any upgrade bought.
TEST(ShippedContentTest, TutorialStationsExistAndOpenInTheirLevels) {
    auto map = LoadMap(5);
    auto tutorials = Load<TutorialConfigs>(TutorialConfigs::PATH);
    ASSERT_TRUE(map && tutorials);
    const struct {
        TutorialType type;
        int levelId;
        std::vector<int> areas;
    } cases[] = {
        {TutorialType::TutorialSteakCookingPack1, 5011, {50008, 50009, 50030, 50001}},
        {TutorialType::TutorialSteakCookingPack2, 5021, {50008, 50009, 50015, 50030}},
    };
    for (auto& c : cases) {
        auto* record = tutorials->IsTutorial(5, LevelNumber(c.levelId), c.levelId % 10);
        ASSERT_TRUE(record) << "no tutorial at " << c.levelId;
        EXPECT_EQ(record->type, c.type) << c.levelId;
        for (int area : c.areas) {
            SCOPED_TRACE("area " + std::to_string(area) + " in " + std::to_string(c.levelId));
            ASSERT_TRUE(HasArea(*map, area));
            if (auto* line = map->upgrades.GetUpgradeByAreaId(area, 0)) {
                // An area line: it must be made available by this level and the area's region
                // must open at upgrade level 0.
                EXPECT_GT(line->unlockLevelId, 0);
                EXPECT_LE(LevelNumber(line->unlockLevelId), LevelNumber(c.levelId));
                auto* region = map->regions.GetRegionUnlock(area);
                ASSERT_TRUE(region);
                ASSERT_FALSE(region->level.empty());
                EXPECT_EQ(region->level[0], 0);
            } else {
                // A supply station without an area line opens with its food's line.
                auto* dish = map->dishareas.GetDishAreaConfig(area);
                ASSERT_TRUE(dish);
                auto* food = map->foods.FoodConfig(dish->supplyMaterial);
                ASSERT_TRUE(food);
                ASSERT_EQ(food->level.size(), 2u);
                EXPECT_LE(food->GetLevel(5), LevelNumber(c.levelId));
                EXPECT_FALSE(map->upgrades.GetUpgradeByFoodId(food->id, 0).empty());
            }
        }
    }
}

// The achievements count served foods 502 and 512; both must reach a customer in the first
// restaurant: a tray takes them and some customer orders them (alone or as a dish's base).
TEST(ShippedContentTest, AchievementFoodsAreServedInTheFirstRestaurant) {
    auto map = LoadMap(5);
    ASSERT_TRUE(map);
    for (int foodId : {502, 512}) {
        SCOPED_TRACE("food " + std::to_string(foodId));
        ASSERT_TRUE(map->foods.FoodConfig(foodId));
        bool onTray = std::any_of(
            map->trayareas.trayareaconfigs.begin(), map->trayareas.trayareaconfigs.end(), [&](auto& tray) {
                auto& accepted = tray.supplyMaterials;
                return std::find(accepted.begin(), accepted.end(), foodId) != accepted.end();
            });
        EXPECT_TRUE(onTray);
        bool ordered = false;
        for (auto& timeline : map->timelines.timelines)
            for (auto& customer : timeline.customers)
                for (int ordersId : customer.foods) {
                    auto* food = map->foods.FoodConfig(ordersId);
                    if (ordersId == foodId ||
                        (food && !food->ingredients.empty() && food->ingredients[0] == foodId))
                        ordered = true;
                }
        EXPECT_TRUE(ordered);
    }
}

// Every picture a restaurant names is either our own art or a file of the installed emoji set.
TEST(ShippedContentTest, FoodPicturesExist) {
    const std::filesystem::path emoji = kContent.parent_path() / "third_party/node_modules/@twemoji/svg";
    if (!std::filesystem::is_directory(emoji)) GTEST_SKIP() << "the emoji art is not installed";
    for (int mapid : ShippedMaps()) {
        auto map = LoadMap(mapid);
        ASSERT_TRUE(map);
        for (auto& food : map->foods.foods) {
            std::vector<std::string> pictures = food.sprFoods;
            pictures.insert(pictures.end(), food.sprOrderFoods.begin(), food.sprOrderFoods.end());
            EXPECT_FALSE(food.sprFoods.empty()) << "food " << food.id;
            for (auto& p : pictures) {
                const std::string prefix = "Art/Emoji/";
                bool found = p.rfind(prefix, 0) == 0
                                 ? std::filesystem::exists(emoji / (p.substr(prefix.size()) + ".svg"))
                                 : std::filesystem::exists(kContent / (p + ".svg"));
                EXPECT_TRUE(found) << "map " << mapid << " food " << food.id << ": " << p;
            }
        }
    }
}

// What a food pays before any upgrade: its own first price, else its parts, else the raw food
// its recipe starts from.
int64_t BasePrice(const MapConfigs& map, int foodId, int depth = 0) {
    auto* food = map.foods.FoodConfig(foodId);
    if (!food || depth > 8) return 0;
    if (!food->price.empty()) return food->price[0];
    int64_t sum = 0;
    for (int part : food->ingredients)
        if (part != foodId) sum += BasePrice(map, part, depth + 1);
    if (!food->ingredients.empty()) return sum;
    auto* recipe = map.formulas.FormulaByOutputFood(foodId);
    return recipe && !recipe->ingredients.empty() ? BasePrice(map, recipe->ingredients[0], depth + 1) : 0;
}

// A target above what the level's customers can bring in cannot be won, however well played.
// Timed levels draw more customers once the list is used up, so their list is a lower bound.
TEST(ShippedContentTest, TargetsAreWithinReachOfTheTimeline) {
    for (int mapid : ShippedMaps()) {
        auto map = LoadMap(mapid);
        ASSERT_TRUE(map);
        for (auto& level : map->levels.levels) {
            auto* timeline =
                map->timelines.GetTimelineConfig(mapid, LevelNumber(level.levelId), level.levelId % 10);
            ASSERT_TRUE(timeline) << level.levelId;
            int64_t coins = 0, foods = 0;
            for (auto& customer : timeline->customers)
                for (int id : customer.foods) {
                    coins += 1 + BasePrice(*map, id);
                    ++foods;
                }
            int64_t best = 0;
            switch (level.levelPassType) {
                case LevelPassType::COIN:
                    best = coins;
                    break;
                case LevelPassType::SERVE:
                    best = foods;
                    break;
                case LevelPassType::GOOD_SERVE:
                    best = static_cast<int64_t>(timeline->customers.size());
                    break;
                default:
                    ADD_FAILURE() << level.levelId << " has no pass target";
                    continue;
            }
            EXPECT_GT(level.levelPassValue, 0) << level.levelId;
            EXPECT_LT(level.levelPassValue, best) << level.levelId << " can bring in at most " << best;
        }
    }
}

// Each level of an upgrade line costs more than the one before, and food prices never fall.
TEST(ShippedContentTest, UpgradeLinesCostMoreAtEveryLevel) {
    for (int mapid : ShippedMaps()) {
        auto map = LoadMap(mapid);
        ASSERT_TRUE(map);
        std::map<int, std::map<int, int64_t>> cash;
        for (auto& u : map->upgrades.upgrades) cash[u.id][u.level] = u.cash;
        for (auto& [line, levels] : cash) {
            EXPECT_GE(levels.size(), 2u) << "map " << mapid << " line " << line << " has nothing to buy";
            int64_t previous = -1;
            for (auto& [lv, price] : levels) {
                EXPECT_GT(price, previous) << "map " << mapid << " line " << line << " level " << lv;
                previous = price;
            }
        }
        for (auto& food : map->foods.foods)
            EXPECT_TRUE(std::is_sorted(food.price.begin(), food.price.end()))
                << "map " << mapid << " food " << food.id;
    }
}

// The rounds walk every restaurant level by level, each on the island the world map shows it on,
// and each door can be opened with the keys the levels before it give (every state of every
// level counted once).
TEST(ShippedContentTest, RoundsCoverEveryRestaurantAndTheirDoorsCanBeOpened) {
    auto globals = Load<GlobalsConfigs>(GlobalsConfigs::PATH);
    ASSERT_TRUE(globals);
    std::vector<const RoundMapConfig*> rounds;
    for (auto& r : globals->rounds.rounds) rounds.push_back(&r);
    std::sort(rounds.begin(), rounds.end(), [](auto* a, auto* b) { return a->id < b->id; });
    std::map<int, std::unique_ptr<MapConfigs>> maps;
    std::map<int, int> nextLevel;
    int64_t keysWon = 0, keysSpent = 0;
    for (auto* round : rounds) {
        SCOPED_TRACE("round " + std::to_string(round->id));
        auto& map = maps[round->mapId];
        if (!map) map = LoadMap(round->mapId);
        ASSERT_TRUE(map);
        const MapGlobalConfig* shown = globals->mapconfigs.GetIsland(round->mapId);
        ASSERT_TRUE(shown) << "map " << round->mapId << " is on no island";
        EXPECT_EQ(round->islandId, shown->islandId) << "map " << round->mapId;
        EXPECT_TRUE(globals->maprewards.GetRewardConfig(round->islandId, round->mapId))
            << "map " << round->mapId << " has no reward for opening it";
        int& expected = nextLevel.try_emplace(round->mapId, 1).first->second;
        auto levels = round->AllLevel();
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(levels.front(), expected) << "map " << round->mapId << " skips or repeats levels";
        expected = levels.back() + 1;
        for (int lv : levels)
            for (auto* level : map->levels.GetLevelConfigs(round->mapId, lv))
                keysWon += level->unlockFragment;
        keysSpent += round->unlockFragmentCount;
        EXPECT_LE(keysSpent, keysWon) << "the door after this round needs more keys than the game gives";
    }
    for (int mapid : ShippedMaps()) EXPECT_EQ(nextLevel[mapid], 21) << "map " << mapid;
}

struct TableStation {
    std::string name;
    std::string type;  // the station's behaviour
};

void CollectAreas(const Json& node, std::map<int, TableStation>& out) {
    if (!node.is_object()) return;
    auto behaviour = node.find("behaviour");
    if (behaviour != node.end() && behaviour->is_object()) {
        auto values = behaviour->find("values");
        if (values != behaviour->end() && values->is_object()) {
            auto area = values->find("areaid");
            if (area != values->end() && area->is_number_integer())
                out[area->get<int>()] = {node.value("name", std::string("?")),
                                         behaviour->value("type", std::string())};
        }
    }
    auto children = node.find("children");
    if (children != node.end() && children->is_array())
        for (auto& child : *children) CollectAreas(child, out);
}

// The stations of a restaurant's kitchen table by area id; none when the table does not read.
std::optional<std::map<int, TableStation>> TableStations(int mapid) {
    std::string path = "Kitchen/Tables/" + std::to_string(mapid);
    Resources resources(kContent);
    auto text = resources.ReadText(path);
    if (!text) return std::nullopt;
    JsonErrors errors(path, "KitchenTable");
    Json table;
    if (!ParseJson(*text, table, errors)) {
        ADD_FAILURE() << errors.Joined();
        return std::nullopt;
    }
    std::map<int, TableStation> stations;
    CollectAreas(table, stations);
    return stations;
}

// Every ordered food can be made and handed over: each of its parts comes out of some station (a
// supply or ingredient bin, a cooker's or a machine's run), and it reaches the customer from a
// tray that takes its base, from a drink or ready-dish spot holding it, or from a machine that
// serves its own brew.
TEST(ShippedContentTest, EveryOrderedFoodCanBeMadeAndServed) {
    for (int mapid : ShippedMaps()) {
        auto map = LoadMap(mapid);
        ASSERT_TRUE(map);
        auto stations = TableStations(mapid);
        ASSERT_TRUE(stations) << "map " << mapid << " has no kitchen table";
        std::set<int> made, served;
        for (auto& dish : map->dishareas.dishareaconfigs) {
            made.insert(dish.supplyMaterial);
            auto station = stations->find(dish.areaId);
            if (station != stations->end() && (station->second.type == "DrinkPlacement" ||
                                               station->second.type == "VegetabelDishPlacement"))
                served.insert(dish.supplyMaterial);
        }
        for (auto& cook : map->cookareas.cookareaconfigs) {
            auto* phase = map->formulas.OutputFood(cook.phaseFormulaId1);
            if (phase) made.insert(phase->output);
            if (cook.autoGatherCount != 0) made.insert(cook.supplyMaterial);
            auto station = stations->find(cook.areaId);
            if (phase && station != stations->end() && station->second.type == "Map4BeerMachine")
                served.insert(phase->output);
        }
        for (auto& tray : map->trayareas.trayareaconfigs)
            served.insert(tray.supplyMaterials.begin(), tray.supplyMaterials.end());

        std::set<int> ordered;
        for (auto& timeline : map->timelines.timelines)
            for (auto& customer : timeline.customers)
                ordered.insert(customer.foods.begin(), customer.foods.end());
        for (int id : ordered) {
            auto* food = map->foods.FoodConfig(id);
            ASSERT_TRUE(food) << "map " << mapid << " food " << id;
            std::vector<int> parts = food->ingredients.empty() ? std::vector<int>{id} : food->ingredients;
            for (int part : parts)
                EXPECT_TRUE(made.count(part))
                    << "map " << mapid << ": no station makes " << part << " of " << id;
            EXPECT_TRUE(served.count(parts[0]))
                << "map " << mapid << ": nothing hands " << id << " (base " << parts[0] << ") to a customer";
        }
    }
}

// The kitchen table of a restaurant and its area records must name the same areas: a station
// without a record stays locked for good, a record without a station is a food nobody can make.
TEST(ShippedContentTest, KitchenTablesAndAreaRecordsNameTheSameAreas) {
    for (int mapid : ShippedMaps()) {
        SCOPED_TRACE("Kitchen/Tables/" + std::to_string(mapid));
        auto stations = TableStations(mapid);
        ASSERT_TRUE(stations) << "map " << mapid << " has no kitchen table";
        auto map = LoadMap(mapid);
        ASSERT_TRUE(map);
        for (auto& [area, station] : *stations)
            EXPECT_TRUE(HasArea(*map, area))
                << "station " << station.name << " has no area record for " << area;
        std::set<int> records;
        for (auto& a : map->cookareas.cookareaconfigs) records.insert(a.areaId);
        for (auto& a : map->dishareas.dishareaconfigs) records.insert(a.areaId);
        for (auto& a : map->trayareas.trayareaconfigs) records.insert(a.areaId);
        for (int area : records) EXPECT_TRUE(stations->count(area)) << "no station stands in area " << area;
    }
}

// A customer's order shows the picture of each ordered food; two orderable foods sharing one
// picture could not be told apart.
TEST(ShippedContentTest, OrderedFoodsHaveTheirOwnPictures) {
    for (int mapid : ShippedMaps()) {
        auto map = LoadMap(mapid);
        ASSERT_TRUE(map);
        std::set<int> ordered;
        for (auto& timeline : map->timelines.timelines)
            for (auto& customer : timeline.customers)
                ordered.insert(customer.foods.begin(), customer.foods.end());
        std::map<std::string, int> owner;
        for (int id : ordered) {
            auto* food = map->foods.FoodConfig(id);
            ASSERT_TRUE(food && !food->sprOrderFoods.empty()) << "map " << mapid << " food " << id;
            auto [it, added] = owner.emplace(food->sprOrderFoods[0], id);
            EXPECT_TRUE(added) << "map " << mapid << ": foods " << it->second << " and " << id
                               << " both show " << it->first;
        }
    }
}

}  // namespace
}  // namespace pantrova
