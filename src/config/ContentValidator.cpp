#include "config/ContentValidator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <type_traits>
#include <utility>

#include "config/AchievementConfigs.h"
#include "config/AdConfigs.h"
#include "config/AvatarConfigs.h"
#include "config/BoosterConfigs.h"
#include "config/FieldCheck.h"
#include "config/GameAssetConfigs.h"
#include "config/GlobalsConfigs.h"
#include "config/LanguageConfigs.h"
#include "config/MapConfigs.h"
#include "config/StoreConfigs.h"
#include "config/TutorialConfigs.h"
#include "platform/Resources.h"

namespace pantrova {

namespace {

const char* const kMapsFolder = "Games/Configs/Maps";

std::string Ptr(const std::string& base, size_t index) {
    return base + "/" + std::to_string(index);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool ParseWhole(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// Reports the second and later holders of a key that a first-match lookup would hide.
template <class Key>
class UniqueKeys {
public:
    // The pointer of the first holder, or empty when `key` is new.
    std::string Claim(const Key& key, const std::string& pointer) {
        auto [it, added] = seen_.emplace(key, pointer);
        return added ? std::string() : it->second;
    }

private:
    std::map<Key, std::string> seen_;
};

// Collects the top-level fields a record reads.
class FieldNames {
public:
    template <class T>
    void operator()(const char* key, T&, FieldMode = FieldMode::Optional) {
        names.push_back(key);
    }
    std::vector<std::string> names;
};

// Fields whose text names another content file (a picture, a sound, a prefab).
bool IsContentPathKey(const std::string& key) {
    static const std::set<std::string> kKeys = {
        "picture", "pressedPicture", "disabledPicture", "sprite", "textureName", "shaderAnimation",
        "image",   "orderImage",     "audio",           "prefab", "clips",       "frames",
    };
    auto endsWith = [&](const std::string& tail) {
        return key.size() >= tail.size() && key.compare(key.size() - tail.size(), tail.size(), tail) == 0;
    };
    return kKeys.count(key) || key.rfind("spr", 0) == 0 || endsWith("Template");
}

}  // namespace

struct ContentValidator::MapFile {
    std::string file;
    std::unique_ptr<MapConfigs> config;
};

ContentValidator::ContentValidator(std::filesystem::path root) : root_(std::move(root)) {}
ContentValidator::~ContentValidator() = default;

void ContentValidator::Add(const std::string& file, const std::string& record, const std::string& pointer,
                           const std::string& message) {
    errors_.push_back(file + ": " + record + ": " + (pointer.empty() ? "/" : pointer) + ": " + message);
}

template <class T>
std::unique_ptr<T> ContentValidator::ReadRecord(const std::string& path, const char* record, bool required) {
    Resources resources(root_);
    auto resolved = resources.Resolve(path);
    if (!resolved) {
        if (required) Add(path + ".json", record, "", "missing file");
        return nullptr;
    }
    std::error_code ec;
    std::string file = std::filesystem::relative(*resolved, root_, ec).generic_string();
    if (ec || file.empty()) file = resolved->generic_string();
    files_[path] = file;
    auto text = resources.ReadText(path);
    JsonErrors errors(file, record);
    std::unique_ptr<T> out;
    if (!text) {
        errors.Add("", "cannot read the file");
    } else {
        try {
            Json j;
            if (ParseJson(*text, j, errors)) {
                auto parsed = std::make_unique<T>();
                if (FromJson(j, *parsed, errors)) out = std::move(parsed);
                CheckUnknownFields<T>(j, "", errors);
                // Every part of the global record is read at start-up; a file that leaves one
                // out (down to `{}`) would start a game with no rounds to play.
                if constexpr (std::is_same_v<T, GlobalsConfigs>) {
                    FieldNames fields;
                    T{}.Visit(fields);
                    for (auto& name : fields.names)
                        if (j.is_object() && !j.contains(name)) errors.Add("/" + name, "missing field");
                }
            }
        } catch (const std::exception& e) {
            errors.Add("", std::string("unreadable: ") + e.what());
        }
    }
    errors_.insert(errors_.end(), errors.List().begin(), errors.List().end());
    if (out) {
        if constexpr (requires(T & t) { t.OnLoaded(); }) out->OnLoaded();
    }
    return out;
}

const ContentValidator::MapFile* ContentValidator::FindMap(int mapid) const {
    for (auto& m : maps_)
        if (m->config->mapid == mapid) return m.get();
    return nullptr;
}

bool ContentValidator::LevelExists(int map, int level, int state) const {
    auto* m = FindMap(map);
    return m && m->config->levels.GetLevelConfig(map, level, state);
}

bool ContentValidator::LevelIdExists(int levelId) const {
    int map, lv, state;
    return LevelConfig::GetLevel(levelId, map, lv, state) && LevelExists(map, lv, state);
}

std::vector<std::string> ContentValidator::Run() {
    errors_.clear();
    maps_.clear();
    Resources resources(root_);
    std::error_code ec;
    if (!std::filesystem::is_directory(root_, ec)) {
        Add(root_.generic_string(), "content", "", "not a folder");
        return errors_;
    }

    // Restaurants are the .json files of the maps folder; notes or backups beside them are not.
    std::vector<std::string> mapPaths;
    for (auto& path : resources.List(kMapsFolder))
        if (std::filesystem::is_regular_file(root_ / (path + ".json"), ec)) mapPaths.push_back(path);
    if (mapPaths.empty()) Add(std::string(kMapsFolder) + "/", "MapConfigs", "", "no restaurant file");
    for (auto& full : mapPaths) {
        auto config = ReadRecord<MapConfigs>(full, "MapConfigs", true);
        if (!config) continue;
        std::string file = files_[full];
        // The game finds a restaurant by its number, so the file name must be that number.
        std::string stem = std::filesystem::path(full).filename().string();
        int number = 0;
        if (!ParseWhole(stem, number) || number != config->mapid)
            Add(file, "MapConfigs", "/mapid",
                "mapid " + std::to_string(config->mapid) + " does not match the file name \"" + stem + "\"");
        if (auto* other = FindMap(config->mapid)) {
            Add(file, "MapConfigs", "/mapid",
                "map " + std::to_string(config->mapid) + " is also in " + other->file);
            continue;
        }
        maps_.push_back(std::make_unique<MapFile>(MapFile{file, std::move(config)}));
    }
    for (auto& m : maps_) CheckMap(*m);

    if (auto globals = ReadRecord<GlobalsConfigs>(GlobalsConfigs::PATH, "GlobalsConfigs", true))
        CheckGlobals(*globals, files_[GlobalsConfigs::PATH]);
    CheckOtherRecords();
    CheckContentFiles();
    return errors_;
}

void ContentValidator::CheckContentFiles() {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::recursive_directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        std::string file = std::filesystem::relative(path, root_, ec).generic_string();
        if (ec || file.empty()) file = path.generic_string();
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Json j;
        JsonErrors parseErrors(file, "content");
        // The records read above report their own syntax errors.
        if (!ParseJson(text, j, parseErrors)) {
            if (file.rfind("Games/Configs/", 0) != 0)
                errors_.insert(errors_.end(), parseErrors.List().begin(), parseErrors.List().end());
            continue;
        }
        CheckContentFile(file, j, "", "");
    }
}

void ContentValidator::CheckContentFile(const std::string& file, const Json& j, const std::string& pointer,
                                        const std::string& key) {
    if (j.is_object()) {
        // A scoring icon flies from the seat through these points to the bar; without one it
        // cannot fly anywhere.
        if (auto b = j.find("behaviour");
            b != j.end() && b->is_object() && b->value("type", Json()) == "TargetTypeIcon") {
            const Json* points = nullptr;
            if (auto values = b->find("values"); values != b->end() && values->is_object())
                if (auto p = values->find("points"); p != values->end()) points = &*p;
            if (!points || !points->is_array() || points->empty())
                Add(file, "TargetTypeIcon", pointer + "/behaviour/values/points",
                    "the scoring icon's flight has no points");
        }
        for (auto it = j.begin(); it != j.end(); ++it)
            CheckContentFile(file, it.value(), pointer + "/" + JsonPointerToken(it.key()), it.key());
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) CheckContentFile(file, j[i], Ptr(pointer, i), key);
    } else if (j.is_string() && IsContentPathKey(key)) {
        const std::string& path = j.get_ref<const std::string&>();
        if (!path.empty() && !Resources::IsSafeRelative(path))
            Add(file, "content path", pointer,
                "\"" + path + "\" is not a path inside the content folder; the game will not load it");
    }
}

void ContentValidator::CheckMap(const MapFile& map) {
    CheckMapLevels(map);
    CheckMapFoods(map);
    CheckMapStations(map);
    CheckMapUpgrades(map);
    CheckPriceCycles(map);
}

void ContentValidator::CheckMapLevels(const MapFile& m) {
    const MapConfigs& c = *m.config;
    const std::string& f = m.file;
    UniqueKeys<std::string> ids;
    std::map<int, std::set<int>> statesByLevel;
    for (size_t i = 0; i < c.levels.levels.size(); ++i) {
        const LevelConfig& l = c.levels.levels[i];
        std::string base = Ptr("/levels/levels", i);
        std::string rec = "LevelConfig " + std::to_string(l.levelId);
        if (auto first = ids.Claim(l.LevelStateId(), base); !first.empty())
            Add(f, rec, base + "/levelId", "level id repeats " + first + "; lookups only find the first");
        int map, lv, state;
        if (!LevelConfig::GetLevel(l.levelId, map, lv, state) || map != c.mapid || state < 1 || state > 3 ||
            lv < 1) {
            Add(f, rec, base + "/levelId",
                "not a level id of map " + std::to_string(c.mapid) + " (map, two-digit level, state 1 to 3)");
        } else {
            statesByLevel[lv].insert(state);
        }
        if (l.mapId != c.mapid)
            Add(f, rec, base + "/mapId",
                "map " + std::to_string(l.mapId) + " in the file of map " + std::to_string(c.mapid));
        if (l.overlappedDefaultPatience <= 0 || l.overlappedDefaultPatience > MAX_SECONDS)
            Add(f, rec, base + "/overlappedDefaultPatience",
                "patience " + std::to_string(l.overlappedDefaultPatience) + " s is outside 1 to 3600");
        if (l.timeout < 0 || l.timeout > MAX_SECONDS)
            Add(f, rec, base + "/timeout", "timeout is outside 0 to 3600 seconds");
        if (l.levelPassValue < 0) Add(f, rec, base + "/levelPassValue", "negative target");
        if (l.unlockFragment < 0) Add(f, rec, base + "/unlockFragment", "negative key count");
        if (l.bonusDiamond < 0) Add(f, rec, base + "/bonusDiamond", "negative diamond count");
        const TimelineConfig* timeline = c.timelines.GetTimelineConfig(map, lv, state);
        if (!timeline || std::to_string(timeline->levelId) != l.LevelStateId()) {
            Add(f, rec, base + "/levelId", "level has no timeline");
        } else if (!l.IsTimed() && timeline->customers.empty()) {
            Add(f, rec, base + "/timeout",
                "a customer-count level whose timeline has no customers ends at once");
        }
    }
    for (auto& [lv, states] : statesByLevel)
        for (int state = 1; state <= 3; ++state)
            if (!states.count(state))
                Add(f, "LevelConfig " + LevelIdText(c.mapid, lv, state), "/levels/levels",
                    "level " + std::to_string(lv) + " has no record for state " + std::to_string(state));

    UniqueKeys<int> timelineIds;
    std::vector<int32_t> foodIds;
    for (auto& food : c.foods.foods) foodIds.push_back(food.id);
    for (size_t i = 0; i < c.timelines.timelines.size(); ++i) {
        const TimelineConfig& t = c.timelines.timelines[i];
        std::string base = Ptr("/timelines/timelines", i);
        std::string rec = "TimelineConfig " + std::to_string(t.levelId);
        if (auto first = timelineIds.Claim(t.levelId, base); !first.empty())
            Add(f, rec, base + "/levelId", "timeline repeats " + first + "; only the first is played");
        bool owned = std::any_of(c.levels.levels.begin(), c.levels.levels.end(),
                                 [&](auto& l) { return l.levelId == t.levelId; });
        if (!owned) Add(f, rec, base + "/levelId", "no level has this id");
        for (size_t k = 0; k < t.customers.size(); ++k) {
            const CustomerTimeline& customer = t.customers[k];
            std::string cp = Ptr(base + "/customers", k);
            if (customer.time < 0 || customer.time > MAX_SECONDS)
                Add(f, rec, cp + "/time", "wait is outside 0 to 3600 seconds");
            if (customer.foods.empty()) Add(f, rec, cp + "/foods", "customer orders nothing");
            for (size_t n = 0; n < customer.foods.size(); ++n)
                if (!Contains(foodIds, customer.foods[n]))
                    Add(f, rec, Ptr(cp + "/foods", n),
                        "food " + std::to_string(customer.foods[n]) + " does not exist");
        }
    }
}

void ContentValidator::CheckMapFoods(const MapFile& m) {
    const MapConfigs& c = *m.config;
    const std::string& f = m.file;
    auto foodExists = [&](int id) { return c.foods.FoodConfig(id) != nullptr; };
    auto refCheck = [&](const std::string& rec, const std::string& ptr, int id) {
        if (!foodExists(id)) Add(f, rec, ptr, "food " + std::to_string(id) + " does not exist");
    };

    UniqueKeys<int> foodIds;
    for (size_t i = 0; i < c.foods.foods.size(); ++i) {
        const FoodConfig& food = c.foods.foods[i];
        std::string base = Ptr("/foods/foods", i);
        std::string rec = "FoodConfig " + std::to_string(food.id);
        if (auto first = foodIds.Claim(food.id, base); !first.empty())
            Add(f, rec, base + "/id", "food id repeats " + first + "; lookups only find the first");
        for (size_t k = 0; k < food.ingredients.size(); ++k)
            if (food.ingredients[k] != food.id)
                refCheck(rec, Ptr(base + "/ingredients", k), food.ingredients[k]);
        for (size_t k = 0; k < food.price.size(); ++k)
            if (food.price[k] < 0) Add(f, rec, Ptr(base + "/price", k), "negative price");
        if (food.level.size() == 2 && !LevelIdExists(food.level[0]))
            Add(f, rec, base + "/level/0", "level " + std::to_string(food.level[0]) + " does not exist");
    }

    UniqueKeys<int> formulaIds;
    for (size_t i = 0; i < c.formulas.formulas.size(); ++i) {
        const FormulaConfig& r = c.formulas.formulas[i];
        std::string base = Ptr("/formulas/formulas", i);
        std::string rec = "FormulaConfig " + std::to_string(r.id);
        if (auto first = formulaIds.Claim(r.id, base); !first.empty())
            Add(f, rec, base + "/id", "recipe id repeats " + first + "; lookups only find the first");
        refCheck(rec, base + "/output", r.output);
        if (r.ingredients.empty()) Add(f, rec, base + "/ingredients", "recipe has no ingredients");
        for (size_t k = 0; k < r.ingredients.size(); ++k)
            refCheck(rec, Ptr(base + "/ingredients", k), r.ingredients[k]);
        if (!r.priority.empty() && r.priority.size() != r.ingredients.size())
            Add(f, rec, base + "/priority",
                "has " + std::to_string(r.priority.size()) + " entries for " +
                    std::to_string(r.ingredients.size()) + " ingredients");
    }
}

void ContentValidator::CheckMapStations(const MapFile& m) {
    const MapConfigs& c = *m.config;
    const std::string& f = m.file;
    auto refCheck = [&](const std::string& rec, const std::string& ptr, int id) {
        if (!c.foods.FoodConfig(id)) Add(f, rec, ptr, "food " + std::to_string(id) + " does not exist");
    };
    // Upgrade levels an area can reach: every level of an area line that covers it.
    auto areaLevels = [&](int areaId) {
        int top = 0;
        for (auto& u : c.upgrades.upgrades)
            if (u.type == UpgradeConfig::TYPE_AREA && Contains(u.areaIds, areaId))
                top = std::max(top, u.level);
        return top + 1;
    };

    UniqueKeys<int> cookAreas;
    for (size_t i = 0; i < c.cookareas.cookareaconfigs.size(); ++i) {
        const CookAreaConfig& a = c.cookareas.cookareaconfigs[i];
        std::string base = Ptr("/cookareas/cookareaconfigs", i);
        std::string rec = "CookAreaConfig area " + std::to_string(a.areaId);
        if (auto first = cookAreas.Claim(a.areaId, base); !first.empty())
            Add(f, rec, base + "/areaId", "area repeats " + first + "; lookups only find the first");
        refCheck(rec, base + "/supplyMaterial", a.supplyMaterial);
        int levels = areaLevels(a.areaId);
        auto phase = [&](int formulaId, const std::vector<int32_t>& times, const char* formulaField,
                         const char* timeField) {
            if (formulaId == -1) return;
            if (!c.formulas.OutputFood(formulaId))
                Add(f, rec, base + "/" + formulaField,
                    "recipe " + std::to_string(formulaId) + " does not exist");
            if (times.size() < static_cast<size_t>(levels))
                Add(f, rec, base + "/" + timeField,
                    "has " + std::to_string(times.size()) + " times for " + std::to_string(levels) +
                        " upgrade levels of the area");
            for (size_t k = 0; k < times.size(); ++k)
                if (times[k] < 0 || times[k] > MAX_SECONDS)
                    Add(f, rec, Ptr(base + "/" + timeField, k), "time is outside 0 to 3600 seconds");
        };
        phase(a.phaseFormulaId1, a.phaseTime1, "phaseFormulaId1", "phaseTime1");
        phase(a.phaseFormulaId2, a.phaseTime2, "phaseFormulaId2", "phaseTime2");
    }

    UniqueKeys<int> dishAreas;
    for (size_t i = 0; i < c.dishareas.dishareaconfigs.size(); ++i) {
        const DishAreaConfig& a = c.dishareas.dishareaconfigs[i];
        std::string base = Ptr("/dishareas/dishareaconfigs", i);
        std::string rec = "DishAreaConfig area " + std::to_string(a.areaId);
        if (auto first = dishAreas.Claim(a.areaId, base); !first.empty())
            Add(f, rec, base + "/areaId", "area repeats " + first + "; lookups only find the first");
        refCheck(rec, base + "/supplyMaterial", a.supplyMaterial);
    }

    UniqueKeys<int> trayAreas;
    for (size_t i = 0; i < c.trayareas.trayareaconfigs.size(); ++i) {
        const TrayAreaConfig& a = c.trayareas.trayareaconfigs[i];
        std::string base = Ptr("/trayareas/trayareaconfigs", i);
        std::string rec = "TrayAreaConfig area " + std::to_string(a.areaId);
        if (auto first = trayAreas.Claim(a.areaId, base); !first.empty())
            Add(f, rec, base + "/areaId", "area repeats " + first + "; lookups only find the first");
        for (size_t k = 0; k < a.supplyMaterials.size(); ++k)
            refCheck(rec, Ptr(base + "/supplyMaterials", k), a.supplyMaterials[k]);
    }

    UniqueKeys<int> regions;
    for (size_t i = 0; i < c.regions.regionunlocks.size(); ++i) {
        const RegionUnlock& r = c.regions.regionunlocks[i];
        std::string base = Ptr("/regions/regionunlocks", i);
        std::string rec = "RegionUnlock " + std::to_string(r.id);
        if (auto first = regions.Claim(r.id, base); !first.empty())
            Add(f, rec, base + "/id", "region repeats " + first + "; lookups only find the first");
        if (r.level.empty())
            Add(f, rec, base + "/level", "needs the upgrade level at which the area opens");
        else if (r.level[0] < 0)
            Add(f, rec, base + "/level/0", "negative upgrade level");
    }
}

void ContentValidator::CheckMapUpgrades(const MapFile& m) {
    const MapConfigs& c = *m.config;
    const std::string& f = m.file;
    UniqueKeys<std::pair<int, int>> pairs;
    std::map<int, std::set<int>> levelsByLine;
    for (size_t i = 0; i < c.upgrades.upgrades.size(); ++i) {
        const UpgradeConfig& u = c.upgrades.upgrades[i];
        std::string base = Ptr("/upgrades/upgrades", i);
        std::string rec = "UpgradeConfig " + std::to_string(u.id) + " level " + std::to_string(u.level);
        if (auto first = pairs.Claim({u.id, u.level}, base); !first.empty())
            Add(f, rec, base + "/level", "line and level repeat " + first + "; the later record is ignored");
        if (u.level < 0) Add(f, rec, base + "/level", "negative level");
        levelsByLine[u.id].insert(u.level);
        for (size_t k = 0; k < u.foodIds.size(); ++k)
            if (!c.foods.FoodConfig(u.foodIds[k]))
                Add(f, rec, Ptr(base + "/foodIds", k),
                    "food " + std::to_string(u.foodIds[k]) + " does not exist");
        if (u.type == UpgradeConfig::TYPE_FOOD && u.foodIds.empty())
            Add(f, rec, base + "/foodIds", "a food line lists no food");
        if (u.type == UpgradeConfig::TYPE_AREA && u.areaIds.empty())
            Add(f, rec, base + "/areaIds", "an area line lists no area");
        if (u.cash < 0) Add(f, rec, base + "/cash", "negative price");
        if (u.diamond < 0) Add(f, rec, base + "/diamond", "negative price");
        if (u.unlockLevelId > 0 && !LevelIdExists(u.unlockLevelId))
            Add(f, rec, base + "/unlockLevelId",
                "level " + std::to_string(u.unlockLevelId) + " does not exist");
    }
    // The upgrade screen walks a line one level at a time, so a gap hides every level above it.
    for (auto& [id, levels] : levelsByLine) {
        int expect = 0;
        for (int lv : levels) {
            if (lv < 0) continue;
            if (lv != expect) {
                Add(f, "UpgradeConfig " + std::to_string(id), "/upgrades/upgrades",
                    "line has no level " + std::to_string(expect) + " below level " + std::to_string(lv));
                break;
            }
            ++expect;
        }
    }
    // A priced food must have a price for every level its food lines reach.
    for (size_t i = 0; i < c.foods.foods.size(); ++i) {
        const FoodConfig& food = c.foods.foods[i];
        if (food.price.empty()) continue;
        int top = -1;
        for (auto& u : c.upgrades.upgrades)
            if (u.type == UpgradeConfig::TYPE_FOOD && u.IsContainsFoodId(food.id))
                top = std::max(top, u.level);
        if (top >= 0 && food.price.size() <= static_cast<size_t>(top))
            Add(f, "FoodConfig " + std::to_string(food.id), Ptr("/foods/foods", i) + "/price",
                "has " + std::to_string(food.price.size()) + " prices for upgrade levels 0 to " +
                    std::to_string(top));
    }
}

void ContentValidator::CheckPriceCycles(const MapFile& m) {
    const MapConfigs& c = *m.config;
    // What pricing a food reads next, following the price rule: its ingredients (except itself),
    // and through the recipe for a stage without its own prices.
    auto recipeBase = [&](int foodId) -> std::vector<int> {
        auto* recipe = c.formulas.FormulaByOutputFood(foodId);
        if (!recipe || recipe->ingredients.empty()) return {};
        return {recipe->ingredients[0]};
    };
    auto next = [&](const FoodConfig& food) {
        std::vector<int> out;
        if (food.ingredients.empty() && food.price.empty()) return recipeBase(food.id);
        for (int g : food.ingredients) {
            if (g == food.id) continue;
            auto* ing = c.foods.FoodConfig(g);
            if (!ing) continue;
            if (!ing->price.empty()) {
                out.push_back(g);
            } else {
                for (int b : recipeBase(g)) out.push_back(b);
            }
        }
        return out;
    };
    enum Mark { NEW, OPEN, DONE };
    std::map<int, Mark> marks;
    std::set<int> reported;
    std::function<void(const FoodConfig&, size_t)> visit = [&](const FoodConfig& food, size_t depth) {
        marks[food.id] = OPEN;
        for (int id : next(food)) {
            auto* n = c.foods.FoodConfig(id);
            if (!n) continue;
            Mark mark = marks.count(id) ? marks[id] : NEW;
            if (mark == OPEN) {
                if (reported.insert(food.id).second) {
                    size_t index = static_cast<size_t>(&food - c.foods.foods.data());
                    Add(m.file, "FoodConfig " + std::to_string(food.id),
                        Ptr("/foods/foods", index) + "/ingredients",
                        "its price leads back to food " + std::to_string(id));
                }
            } else if (mark == NEW && depth < c.foods.foods.size()) {
                visit(*n, depth + 1);
            }
        }
        marks[food.id] = DONE;
    };
    for (auto& food : c.foods.foods)
        if (!marks.count(food.id)) visit(food, 0);
}

void ContentValidator::CheckGlobals(const GlobalsConfigs& g, const std::string& f) {
    // Rounds: ids unique, round 0 present, regions name two existing levels of the round's map,
    // and running totals that add up (the map's level numbers come from them).
    UniqueKeys<int> roundIds;
    std::vector<std::pair<int, size_t>> order;
    for (size_t i = 0; i < g.rounds.rounds.size(); ++i) {
        const RoundMapConfig& r = g.rounds.rounds[i];
        std::string base = Ptr("/rounds/rounds", i);
        std::string rec = "RoundMapConfig " + std::to_string(r.id);
        if (auto first = roundIds.Claim(r.id, base); !first.empty())
            Add(f, rec, base + "/id", "round id repeats " + first + "; lookups only find the first");
        else
            order.emplace_back(r.id, i);
        if (r.unlockFragmentCount < 0) Add(f, rec, base + "/unlockFragmentCount", "negative key count");
        const MapFile* map = FindMap(r.mapId);
        if (!map) Add(f, rec, base + "/mapId", "map " + std::to_string(r.mapId) + " has no restaurant file");
        Json region;
        JsonErrors ignored;
        if (!ParseJson(r.levelRegion, region, ignored) || !region.is_array() || region.size() != 2 ||
            !region[0].is_number_integer() || !region[1].is_number_integer()) {
            Add(f, rec, base + "/levelRegion",
                "needs a JSON list of two level ids, found \"" + r.levelRegion + "\"");
            continue;
        }
        for (size_t k = 0; k < 2; ++k) {
            int64_t id = region[k].get<int64_t>();
            int lm, lv, ls;
            bool parsed =
                id >= 0 && id <= INT32_MAX && LevelConfig::GetLevel(static_cast<int>(id), lm, lv, ls);
            if (!parsed || lm != r.mapId || (map && !map->config->levels.GetLevelConfig(lm, lv, ls)))
                Add(f, rec, base + "/levelRegion/" + std::to_string(k),
                    "level " + std::to_string(id) + " is not a level of map " + std::to_string(r.mapId));
        }
        auto levels = r.Levels();
        if (levels.size() == 2 && levels[0] > levels[1])
            Add(f, rec, base + "/levelRegion", "the first level comes after the last");
    }
    if (g.rounds.rounds.empty())
        Add(f, "RoundMapConfigs", "/rounds/rounds", "no round: a new player would have nothing to play");
    else if (!g.rounds.GetFirstRound())
        Add(f, "RoundMapConfigs", "/rounds/rounds", "no round has id 0");
    std::sort(order.begin(), order.end());
    int64_t running = 0;
    for (auto& [id, i] : order) {
        const RoundMapConfig& r = g.rounds.rounds[i];
        running += static_cast<int64_t>(r.AllLevel().size());
        if (r.totalLevelCount != running)
            Add(f, "RoundMapConfig " + std::to_string(id), Ptr("/rounds/rounds", i) + "/totalLevelCount",
                "is " + std::to_string(r.totalLevelCount) + " but the rounds up to this one hold " +
                    std::to_string(running) + " levels");
    }

    UniqueKeys<int> mapIds;
    for (size_t i = 0; i < g.mapconfigs.mapconfig.size(); ++i) {
        const MapGlobalConfig& mc = g.mapconfigs.mapconfig[i];
        std::string base = Ptr("/mapconfigs/mapconfig", i);
        if (auto first = mapIds.Claim(mc.id, base); !first.empty())
            Add(f, "MapGlobalConfig " + std::to_string(mc.id), base + "/id", "map repeats " + first);
    }
    UniqueKeys<std::pair<int, int>> rewardKeys;
    for (size_t i = 0; i < g.maprewards.maprewards.size(); ++i) {
        const MapRewardConfig& r = g.maprewards.maprewards[i];
        std::string base = Ptr("/maprewards/maprewards", i);
        std::string rec = "MapRewardConfig " + std::to_string(r.mapId);
        if (auto first = rewardKeys.Claim({r.islandId, r.mapId}, base); !first.empty())
            Add(f, rec, base + "/mapId", "island and map repeat " + first);
        for (size_t k = 0; k < r.rewards.size(); ++k)
            if (r.rewards[k].value < 0) Add(f, rec, Ptr(base + "/rewards", k) + "/value", "negative amount");
    }

    for (size_t i = 0; i < g.combos.comboconfigs.size(); ++i) {
        const ComboConfig& combo = g.combos.comboconfigs[i];
        std::string base = Ptr("/combos/comboconfigs", i);
        std::string rec = "ComboConfig " + std::to_string(combo.id);
        // The combo walks from id 1 to the next id, so the steps must count up without gaps.
        if (combo.id != static_cast<int>(i) + 1)
            Add(f, rec, base + "/id",
                "step " + std::to_string(i + 1) + " has id " + std::to_string(combo.id));
        if (combo.time > MAX_SECONDS) Add(f, rec, base + "/time", "time is above 3600 seconds");
        if (combo.score < 0) Add(f, rec, base + "/score", "negative bonus");
    }

    UniqueKeys<int> days;
    for (size_t i = 0; i < g.dailys.days.size(); ++i) {
        const DailyConfig& d = g.dailys.days[i];
        std::string base = Ptr("/dailys/days", i);
        std::string rec = "DailyConfig " + std::to_string(d.day);
        if (auto first = days.Claim(d.day, base); !first.empty())
            Add(f, rec, base + "/day", "day repeats " + first);
        if (d.day < 1 || d.day > 7) Add(f, rec, base + "/day", "day is outside 1 to 7");
        if (d.reward.type == BoosterType::NONE) Add(f, rec, base + "/reward/type", "reward has no type");
        if (d.reward.value <= 0) Add(f, rec, base + "/reward/value", "reward amount must be positive");
    }

    for (size_t i = 0; i < g.boosterUnlocks.boosters.size(); ++i) {
        const BoosterUnlockConfig& b = g.boosterUnlocks.boosters[i];
        std::string base = Ptr("/boosterUnlocks/boosters", i);
        std::string rec = "BoosterUnlockConfig " + EnumToString(b.booster);
        if (b.booster == BoosterType::NONE) Add(f, rec, base + "/booster", "unlocks no booster");
        if (!LevelExists(b.level.map, b.level.level, b.level.state))
            Add(f, rec, base + "/level",
                "level " + LevelIdText(b.level.map, b.level.level, b.level.state) + " does not exist");
    }
}

void ContentValidator::CheckOtherRecords() {
    if (auto boosters = ReadRecord<BoosterConfigs>(BoosterConfigs::PATH, "BoosterConfigs", true)) {
        std::string f = files_[BoosterConfigs::PATH];
        UniqueKeys<int> types;
        for (size_t i = 0; i < boosters->configs.size(); ++i) {
            std::string base = Ptr("/configs", i);
            auto& b = boosters->configs[i];
            if (auto first = types.Claim(static_cast<int>(b.type), base); !first.empty())
                Add(f, "BoosterConfig " + EnumToString(b.type), base + "/type", "booster repeats " + first);
        }
    }
    if (auto assets = ReadRecord<GameAssetConfigs>(GameAssetConfigs::PATH, "GameAssetConfigs", true)) {
        std::string f = files_[GameAssetConfigs::PATH];
        auto unique = [&](auto& list, const std::string& ptr, const char* rec) {
            UniqueKeys<int> types;
            for (size_t i = 0; i < list.size(); ++i)
                if (auto first = types.Claim(static_cast<int>(list[i].type), Ptr(ptr, i)); !first.empty())
                    Add(f, std::string(rec) + " " + EnumToString(list[i].type), Ptr(ptr, i) + "/type",
                        "type repeats " + first);
        };
        unique(assets->kitchens.gametypeConfig, "/kitchens/gametypeConfig", "GameLevelType");
        unique(assets->kitchens.levelPassConfig, "/kitchens/levelPassConfig", "LevelPassTypeConfig");
        unique(assets->kitchens.LevelFailConfig, "/kitchens/LevelFailConfig", "LevelFailTypeConfig");
        unique(assets->boosters, "/boosters", "BoosterConfig");
        unique(assets->rewardSpriteConfigs, "/rewardSpriteConfigs", "RewardSpriteConfig");
    }
    if (auto tutorials = ReadRecord<TutorialConfigs>(TutorialConfigs::PATH, "TutorialConfigs", true)) {
        std::string f = files_[TutorialConfigs::PATH];
        UniqueKeys<std::string> levels;
        for (size_t i = 0; i < tutorials->tutorials.size(); ++i) {
            auto& t = tutorials->tutorials[i];
            std::string base = Ptr("/tutorials", i);
            std::string id = LevelIdText(t.level.map, t.level.level, t.level.state);
            std::string rec = "TutorialConfig " + std::to_string(t.id);
            if (auto first = levels.Claim(id, base); !first.empty())
                Add(f, rec, base + "/level", "level " + id + " already has the tutorial at " + first);
            if (!LevelExists(t.level.map, t.level.level, t.level.state))
                Add(f, rec, base + "/level", "level " + id + " does not exist");
        }
    }
    if (auto achievements =
            ReadRecord<AchievementConfigs>(AchievementConfigs::PATH, "AchievementConfigs", true)) {
        std::string f = files_[AchievementConfigs::PATH];
        UniqueKeys<int> ids;
        for (size_t i = 0; i < achievements->configs.size(); ++i) {
            auto& a = achievements->configs[i];
            std::string base = Ptr("/configs", i);
            std::string rec = "AchievementConfig " + std::to_string(a.id);
            if (auto first = ids.Claim(a.id, base); !first.empty())
                Add(f, rec, base + "/id", "id repeats " + first);
            if (a.targets.empty()) Add(f, rec, base + "/targets", "an achievement needs at least one level");
            for (size_t k = 0; k < a.targets.size(); ++k)
                if (a.targets[k] <= 0) Add(f, rec, Ptr(base + "/targets", k), "target must be positive");
            for (size_t k = 0; k < a.coinSteps.size(); ++k)
                if (a.coinSteps[k] < 0) Add(f, rec, Ptr(base + "/coinSteps", k), "negative reward");
            for (size_t k = 0; k < a.diamondSteps.size(); ++k)
                if (a.diamondSteps[k] < 0) Add(f, rec, Ptr(base + "/diamondSteps", k), "negative reward");
        }
    }
    if (auto store = ReadRecord<StoreConfigs>(StoreConfigs::PATH, "StoreConfigs", true)) {
        std::string f = files_[StoreConfigs::PATH];
        UniqueKeys<int> ids;
        auto& items = store->shopBoostersConfig.configs;
        for (size_t i = 0; i < items.size(); ++i) {
            auto& item = items[i];
            std::string base = Ptr("/shopBoostersConfig/configs", i);
            std::string rec = "ShopBoosterConfig " + std::to_string(item.id);
            if (auto first = ids.Claim(item.id, base); !first.empty())
                Add(f, rec, base + "/id", "id repeats " + first);
            if (item.boosters.empty()) Add(f, rec, base + "/boosters", "the item gives nothing");
            for (size_t k = 0; k < item.boosters.size(); ++k)
                if (item.boosters[k].value <= 0)
                    Add(f, rec, Ptr(base + "/boosters", k) + "/value", "amount must be positive");
            if (item.price.value < 0) Add(f, rec, base + "/price/value", "negative price");
        }
    }
    if (auto avatars = ReadRecord<AvatarConfigs>(AvatarConfigs::PATH, "AvatarConfigs", true)) {
        std::string f = files_[AvatarConfigs::PATH];
        UniqueKeys<std::string> avatarIds;
        for (size_t i = 0; i < avatars->avatars.size(); ++i)
            if (auto first = avatarIds.Claim(avatars->avatars[i].id, Ptr("/avatars", i)); !first.empty())
                Add(f, "AvatarConfig " + avatars->avatars[i].id, Ptr("/avatars", i) + "/id",
                    "id repeats " + first);
        UniqueKeys<int> frameIds;
        for (size_t i = 0; i < avatars->frames.size(); ++i)
            if (auto first = frameIds.Claim(avatars->frames[i].id, Ptr("/frames", i)); !first.empty())
                Add(f, "FrameAvatarConfig " + std::to_string(avatars->frames[i].id),
                    Ptr("/frames", i) + "/id", "id repeats " + first);
    }
    ReadRecord<AdConfigs>(AdConfigs::PATH, "AdConfigs", true);
    if (auto languages = ReadRecord<LanguageConfigs>(LanguageConfigs::PATH, "LanguageConfigs", true)) {
        std::string f = files_[LanguageConfigs::PATH];
        const std::pair<const char*, const LanguageConfig*> tables[] = {
            {"de", &languages->de}, {"en", &languages->en}, {"es", &languages->es}, {"fr", &languages->fr},
            {"id", &languages->id}, {"it", &languages->it}, {"vi", &languages->vi},
        };
        for (auto& [name, table] : tables) {
            UniqueKeys<std::string> keys;
            for (size_t i = 0; i < table->languages.size(); ++i) {
                std::string base = std::string("/") + name + "/languages/" + std::to_string(i);
                if (auto first = keys.Claim(table->languages[i].key, base); !first.empty())
                    Add(f, std::string("LanguageConfig ") + name, base + "/key",
                        "key \"" + table->languages[i].key + "\" repeats " + first);
            }
        }
    }
}

std::vector<std::string> ValidateContent(const std::filesystem::path& root) {
    ContentValidator validator(root);
    return validator.Run();
}

}  // namespace pantrova
