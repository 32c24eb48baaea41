/*
 * Checks a game's content folder and gathers each problem as one line of text, so a single run
 * shows as many faults as it can find. ValidateContent builds a ContentValidator and calls Run,
 * which loads the restaurant maps into maps_ first, because later checks of foods, upgrades,
 * rounds, booster unlocks and tutorials look levels up there. ReadRecord turns a file into a typed
 * record and notes its display name in files_; EachRecord then walks a list and hands each entry
 * to a check with a RecordAt that knows its place. A last sweep looks at every .json file as plain
 * JSON for bad paths. All findings end in errors_.
 */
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
#include "config/EnumNames.h"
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

// Adds a zero-based list position to a JSON pointer: base "/foods/foods" and index 3 give
// "/foods/foods/3".
std::string Ptr(const std::string& base, size_t index) {
    return base + "/" + std::to_string(index);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// True when the entire text is one int. from_chars takes no leading space or plus sign, reports
// overflow through ec, and stops at the first odd character, so "12a" fails on p == end. By then
// out already holds 12, so callers must test the result before using it. Leading zeros pass: "03"
// gives 3.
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
        // emplace leaves an existing entry alone, so a third holder is reported against the first
        // one and not against the second.
        auto [it, added] = seen_.emplace(key, pointer);
        return added ? std::string() : it->second;
    }

private:
    std::map<Key, std::string> seen_;
};

// What a repeated key costs where the game looks records up by it.
const char* const kFirstFound = "; lookups only find the first";

// Being a plain function, this overload wins over the template below for string keys, which
// std::to_string could not take.
std::string KeyText(const std::string& key) {
    return key;
}
template <class Number>
std::string KeyText(Number key) {
    return std::to_string(key);
}

// Names a record by its kind and one of its fields: "FoodConfig 12".
template <class T, class Field>
auto Named(const char* kind, Field T::*field) {
    // The lambda keeps the bare kind pointer, so the text must outlive it; callers pass string
    // literals. The member pointer lets one helper serve records whose key fields have different
    // names and types.
    return [kind, field](const T& r) { return std::string(kind) + " " + KeyText(r.*field); };
}
// The same for a field holding an enum: "BoosterConfig DIAMOND".
template <class T, class Field>
auto NamedByType(const char* kind, Field T::*field) {
    return [kind, field](const T& r) { return std::string(kind) + " " + EnumToString(r.*field); };
}

// Collects the top-level fields a record reads.
class FieldNames {
public:
    // Has the call shape a record's Visit expects, but ignores the value and the mode. As it never
    // descends into the value, nested fields are not collected.
    template <class T>
    void operator()(const char* key, T&, FieldMode = FieldMode::Optional) {
        names.push_back(key);
    }
    std::vector<std::string> names;
};

// Fields whose text names another content file (a picture, a sound, a prefab).
bool IsContentPathKey(const std::string& key) {
    // Exact key names; static, so the set is built once although the function runs for each string
    // in the content.
    static const std::set<std::string> kKeys = {
        "picture", "pressedPicture", "disabledPicture", "sprite", "textureName", "shaderAnimation",
        "image",   "orderImage",     "audio",           "prefab", "clips",       "frames",
    };
    // The size test must come first: with a key shorter than the tail the unsigned subtraction
    // would wrap to a huge position and compare would throw.
    auto endsWith = [&](const std::string& tail) {
        return key.size() >= tail.size() && key.compare(key.size() - tail.size(), tail.size(), tail) == 0;
    };
    // rfind with position 0 can match nowhere but at the start, so it is a prefix test. A key such
    // as "placementTemplate" is accepted by its ending.
    return kKeys.count(key) || key.rfind("spr", 0) == 0 || endsWith("Template");
}

}  // namespace

// One loaded restaurant with the name its errors are shown under. Each lives in its own
// allocation, so pointers from FindMap stay good while maps_ grows.
struct ContentValidator::MapFile {
    std::string file;
    std::unique_ptr<MapConfigs> config;
};

// One record of a list under check: where it stands and what it is called, for its errors.
class ContentValidator::RecordAt {
public:
    // The file name is kept as a reference, so the string passed in must live at least as long as
    // this object. EachRecord creates one per record, for the length of a single check call.
    RecordAt(ContentValidator& validator, const std::string& file, std::string record, std::string pointer,
             size_t index)
        : validator_(validator),
          file_(file),
          record_(std::move(record)),
          pointer_(std::move(pointer)),
          index_(index) {}

    size_t Index() const { return index_; }

    // Reports `message` at `field` below the record ("/id", or "" for the record itself).
    void Add(const std::string& field, const std::string& message) const {
        validator_.Add(file_, record_, pointer_ + field, message);
    }

    // A key an earlier record of the list holds hides this record from lookups: reports
    // "<what> <first holder><why>" at `field`. False for such a repeat.
    template <class Key>
    bool Unique(UniqueKeys<Key>& keys, const std::type_identity_t<Key>& key, const std::string& field,
                const std::string& what, const std::string& why = "") const {
        // The key parameter is a type_identity so that Key is deduced from the set alone, which
        // lets callers write a braced pair such as {u.id, u.level}. The claim stores the record's
        // pointer without the field, so messages point at the whole first holder.
        std::string first = keys.Claim(key, pointer_);
        if (first.empty()) return true;
        Add(field, what + " " + first + why);
        return false;
    }

private:
    ContentValidator& validator_;
    const std::string& file_;
    std::string record_;
    std::string pointer_;
    size_t index_;
};

// Calls check on the records in list order, which is what makes the lowest index the "first
// holder" for UniqueKeys. With pointer "/configs", the third record stands at "/configs/2". The
// name is built for each record, even if the check then reports nothing.
template <class T, class Name, class Check>
void ContentValidator::EachRecord(const std::string& file, const std::vector<T>& list,
                                  const std::string& pointer, Name name, Check check) {
    for (size_t i = 0; i < list.size(); ++i)
        check(list[i], RecordAt(*this, file, name(list[i]), Ptr(pointer, i), i));
}

ContentValidator::ContentValidator(std::filesystem::path root) : root_(std::move(root)) {}
// Defined here, after MapFile is complete, because destroying the unique_ptrs in maps_ needs the
// full type.
ContentValidator::~ContentValidator() = default;

// Joins the parts as "file: record: pointer: message". An empty pointer, meaning the record's
// root, is shown as "/", so a line reads like "x.json: FoodConfig 12: /foods/foods/3/id: ...".
void ContentValidator::Add(const std::string& file, const std::string& record, const std::string& pointer,
                           const std::string& message) {
    errors_.push_back(file + ": " + record + ": " + (pointer.empty() ? "/" : pointer) + ": " + message);
}

// Loads the file at a path given without its .json ending. Returns null when the file is missing,
// unreadable or does not convert, with the reason already in errors_, so callers just skip their
// checks on null. With required false, a missing file gives null without an error.
template <class T>
std::unique_ptr<T> ContentValidator::ReadRecord(const std::string& path, const char* record, bool required) {
    Resources resources(root_);
    auto resolved = resources.Resolve(path);
    if (!resolved) {
        if (required) Add(path + ".json", record, "", "missing file");
        return nullptr;
    }
    // Errors show the path relative to the content root, with forward slashes; when no relative
    // path can be formed, the resolved path stands in for it.
    std::error_code ec;
    std::string file = std::filesystem::relative(*resolved, root_, ec).generic_string();
    if (ec || file.empty()) file = resolved->generic_string();
    // Stored under the same path the caller passed, so after a non-null result files_[path] gives
    // the name to report under.
    files_[path] = file;
    auto text = resources.ReadText(path);
    JsonErrors errors(file, record);
    std::unique_ptr<T> out;
    if (!text) {
        errors.Add("", "cannot read the file");
    } else {
        // An exception from parsing or converting becomes one more error of this file, so a single
        // broken file does not end the run.
        try {
            Json j;
            if (ParseJson(*text, j, errors)) {
                auto parsed = std::make_unique<T>();
                // On a failed conversion out stays null, yet the unknown-field check still runs,
                // so misspelled names appear together with the conversion errors.
                if (FromJson(j, *parsed, errors)) out = std::move(parsed);
                CheckUnknownFields<T>(j, "", errors);
                // Every part of the global record is read at start-up; a file that leaves one
                // out (down to `{}`) would start a game with no rounds to play.
                if constexpr (std::is_same_v<T, GlobalsConfigs>) {
                    // A default-built record is visited just to learn its field names; its values
                    // are not used. The is_object test keeps a root of another kind from being
                    // reported once per field.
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
        // Runs the hook for types that have an OnLoaded, and just on a record that converted, so
        // the checks that follow see the record after its own load step. Types without the hook
        // compile to nothing here.
        if constexpr (requires(T & t) { t.OnLoaded(); }) out->OnLoaded();
    }
    return out;
}

// Returns null when no loaded map has this number. Run refuses a second map with the same mapid,
// so at most one entry can match. The pointer is valid until maps_ is cleared by the next Run.
const ContentValidator::MapFile* ContentValidator::FindMap(int mapid) const {
    for (auto& m : maps_)
        if (m->config->mapid == mapid) return m.get();
    return nullptr;
}

// Looks in whichever loaded map has this number, so the answer depends on all maps being in maps_
// already. A map that failed to load has no levels here.
bool ContentValidator::LevelExists(int map, int level, int state) const {
    auto* m = FindMap(map);
    return m && m->config->levels.GetLevelConfig(map, level, state);
}

bool ContentValidator::LevelIdExists(int levelId) const {
    // Left unset on purpose: GetLevel fills them, and the && keeps them from being read when the
    // id does not split into its parts.
    int map, lv, state;
    return LevelConfig::GetLevel(levelId, map, lv, state) && LevelExists(map, lv, state);
}

// Starts from empty lists, so a second call does not repeat old errors. A root that is not a
// folder ends the run at once, since each later step would just report missing files.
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
        // Copied, because the name is moved into the MapFile later while files_ keeps its own
        // entry.
        std::string file = files_[full];
        // The game finds a restaurant by its number, so the file name must be that number.
        std::string stem = std::filesystem::path(full).filename().string();
        int number = 0;
        // A file named "3" must hold mapid 3; "3_old" fails in ParseWhole whatever its mapid. The
        // map is still kept after this error, so its contents are checked too.
        if (!ParseWhole(stem, number) || number != config->mapid)
            Add(file, "MapConfigs", "/mapid",
                "mapid " + std::to_string(config->mapid) + " does not match the file name \"" + stem + "\"");
        // A repeated mapid drops the later file before its contents are checked, which keeps
        // FindMap unambiguous. The message names the file that was loaded first.
        if (auto* other = FindMap(config->mapid)) {
            Add(file, "MapConfigs", "/mapid",
                "map " + std::to_string(config->mapid) + " is also in " + other->file);
            continue;
        }
        maps_.push_back(std::make_unique<MapFile>(MapFile{file, std::move(config)}));
    }
    // A separate loop after loading, because a food or an upgrade may name a level of another map;
    // checked while loading, a level in a later file would be called missing.
    for (auto& m : maps_) CheckMap(*m);

    if (auto globals = ReadRecord<GlobalsConfigs>(GlobalsConfigs::PATH, "GlobalsConfigs", true))
        CheckGlobals(*globals, files_[GlobalsConfigs::PATH]);
    CheckOtherRecords();
    CheckContentFiles();
    return errors_;
}

// Covers files that no typed record reads, such as layouts, and looks at raw JSON, so it finds
// path fields at any depth.
void ContentValidator::CheckContentFiles() {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error_code forms make a folder that cannot be read end the walk instead of throwing out
    // of Run.
    for (std::filesystem::recursive_directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    // Directory order is unspecified, so sorting keeps the error list in the same order from one
    // run or machine to the next.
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

// Walks the JSON tree depth first. key is the nearest object key above the value: a list passes
// its own key on to its items, so each string in "clips": ["a", "b"] is judged as a "clips" value,
// with pointers ending in /clips/0 and /clips/1.
void ContentValidator::CheckContentFile(const std::string& file, const Json& j, const std::string& pointer,
                                        const std::string& key) {
    if (j.is_object()) {
        // A scoring icon flies from the seat through these points to the bar; without one it
        // cannot fly anywhere.
        if (auto b = j.find("behaviour");
            b != j.end() && b->is_object() && b->value("type", Json()) == "TargetTypeIcon") {
            // Stays null if values or points is absent, so an absent, wrongly typed or empty list
            // all lead to the same single error, placed where the points belong.
            const Json* points = nullptr;
            if (auto values = b->find("values"); values != b->end() && values->is_object())
                if (auto p = values->find("points"); p != values->end()) points = &*p;
            if (!points || !points->is_array() || points->empty())
                Add(file, "TargetTypeIcon", pointer + "/behaviour/values/points",
                    "the scoring icon's flight has no points");
        }
        // Keys go through JsonPointerToken because "/" and "~" have a special meaning inside a
        // JSON pointer.
        for (auto it = j.begin(); it != j.end(); ++it)
            CheckContentFile(file, it.value(), pointer + "/" + JsonPointerToken(it.key()), it.key());
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) CheckContentFile(file, j[i], Ptr(pointer, i), key);
    } else if (j.is_string() && IsContentPathKey(key)) {
        const std::string& path = j.get_ref<const std::string&>();
        // Judges the form of the path, not whether a file exists there. An empty string is passed
        // over.
        if (!path.empty() && !Resources::IsSafeRelative(path))
            Add(file, "content path", pointer,
                "\"" + path + "\" is not a path inside the content folder; the game will not load it");
    }
}

// Each part reads the loaded maps and adds to errors_, so their order affects nothing but the
// order of the messages.
void ContentValidator::CheckMap(const MapFile& map) {
    CheckMapLevels(map);
    CheckMapFoods(map);
    CheckMapStations(map);
    CheckMapUpgrades(map);
    CheckPriceCycles(map);
}

// Checks levels and timelines against each other in both directions: first each level with its
// timeline, then each timeline for a level that owns it and for foods this map has.
void ContentValidator::CheckMapLevels(const MapFile& m) {
    const MapConfigs& c = *m.config;
    UniqueKeys<std::string> ids;
    std::map<int, std::set<int>> statesByLevel;
    EachRecord(
        m.file, c.levels.levels, "/levels/levels", Named("LevelConfig", &LevelConfig::levelId),
        [&](const LevelConfig& l, const RecordAt& at) {
            at.Unique(ids, l.LevelStateId(), "/levelId", "level id repeats", kFirstFound);
            int map, lv, state;
            if (!LevelConfig::GetLevel(l.levelId, map, lv, state) || map != c.mapid || state < 1 ||
                state > 3 || lv < 1) {
                at.Add("/levelId", "not a level id of map " + std::to_string(c.mapid) +
                                       " (map, two-digit level, state 1 to 3)");
            } else {
                // Just ids that passed all the tests are collected, so a broken id cannot invent a
                // level whose other states would then be reported missing.
                statesByLevel[lv].insert(state);
            }
            if (l.mapId != c.mapid)
                at.Add("/mapId",
                       "map " + std::to_string(l.mapId) + " in the file of map " + std::to_string(c.mapid));
            // Zero is refused for patience, while the timeout below may be zero.
            if (l.overlappedDefaultPatience <= 0 || l.overlappedDefaultPatience > MAX_SECONDS)
                at.Add("/overlappedDefaultPatience",
                       "patience " + std::to_string(l.overlappedDefaultPatience) + " s is outside 1 to 3600");
            if (l.timeout < 0 || l.timeout > MAX_SECONDS)
                at.Add("/timeout", "timeout is outside 0 to 3600 seconds");
            if (l.levelPassValue < 0) at.Add("/levelPassValue", "negative target");
            if (l.unlockFragment < 0) at.Add("/unlockFragment", "negative key count");
            if (l.bonusDiamond < 0) at.Add("/bonusDiamond", "negative diamond count");
            const TimelineConfig* timeline = c.timelines.GetTimelineConfig(map, lv, state);
            if (!timeline || std::to_string(timeline->levelId) != l.LevelStateId()) {
                at.Add("/levelId", "level has no timeline");
            } else if (!l.IsTimed() && timeline->customers.empty()) {
                at.Add("/timeout", "a customer-count level whose timeline has no customers ends at once");
            }
        });
    // Each level seen above must come in all three states. With states 1 and 3 for level 4, the
    // error names state 2. A level without a single good id is not in the map and gives no error
    // here.
    for (auto& [lv, states] : statesByLevel)
        for (int state = 1; state <= 3; ++state)
            if (!states.count(state))
                Add(m.file, "LevelConfig " + LevelIdText(c.mapid, lv, state), "/levels/levels",
                    "level " + std::to_string(lv) + " has no record for state " + std::to_string(state));

    UniqueKeys<int> timelineIds;
    std::vector<int32_t> foodIds;
    // Gathered once before the loop, so each ordered food is searched for in a flat list of ids.
    for (auto& food : c.foods.foods) foodIds.push_back(food.id);
    EachRecord(
        m.file, c.timelines.timelines, "/timelines/timelines",
        Named("TimelineConfig", &TimelineConfig::levelId), [&](const TimelineConfig& t, const RecordAt& at) {
            at.Unique(timelineIds, t.levelId, "/levelId", "timeline repeats", "; only the first is played");
            bool owned = std::any_of(c.levels.levels.begin(), c.levels.levels.end(),
                                     [&](auto& l) { return l.levelId == t.levelId; });
            if (!owned) at.Add("/levelId", "no level has this id");
            for (size_t k = 0; k < t.customers.size(); ++k) {
                const CustomerTimeline& customer = t.customers[k];
                // Pointers below a timeline are built relative to it: the first food of the third
                // customer is "/customers/2/foods/0", which at.Add appends to the timeline's own
                // place.
                std::string cp = Ptr("/customers", k);
                if (customer.time < 0 || customer.time > MAX_SECONDS)
                    at.Add(cp + "/time", "wait is outside 0 to 3600 seconds");
                if (customer.foods.empty()) at.Add(cp + "/foods", "customer orders nothing");
                for (size_t n = 0; n < customer.foods.size(); ++n)
                    if (!Contains(foodIds, customer.foods[n]))
                        at.Add(Ptr(cp + "/foods", n),
                               "food " + std::to_string(customer.foods[n]) + " does not exist");
            }
        });
}

void ContentValidator::CheckMapFoods(const MapFile& m) {
    const MapConfigs& c = *m.config;
    // Food ids are looked up in this map's own list, so a food that exists just in another
    // restaurant counts as missing.
    auto refCheck = [&](const RecordAt& at, const std::string& field, int id) {
        if (!c.foods.FoodConfig(id)) at.Add(field, "food " + std::to_string(id) + " does not exist");
    };

    UniqueKeys<int> foodIds;
    EachRecord(m.file, c.foods.foods, "/foods/foods", Named("FoodConfig", &FoodConfig::id),
               [&](const FoodConfig& food, const RecordAt& at) {
                   at.Unique(foodIds, food.id, "/id", "food id repeats", kFirstFound);
                   // A food may list its own id among its ingredients; that entry is skipped, and
                   // CheckPriceCycles leaves it out in the same way.
                   for (size_t k = 0; k < food.ingredients.size(); ++k)
                       if (food.ingredients[k] != food.id)
                           refCheck(at, Ptr("/ingredients", k), food.ingredients[k]);
                   for (size_t k = 0; k < food.price.size(); ++k)
                       if (food.price[k] < 0) at.Add(Ptr("/price", k), "negative price");
                   // Applies when the list has exactly two entries, and takes the first as a level
                   // id. The level may belong to any loaded map.
                   if (food.level.size() == 2 && !LevelIdExists(food.level[0]))
                       at.Add("/level/0", "level " + std::to_string(food.level[0]) + " does not exist");
               });

    UniqueKeys<int> formulaIds;
    EachRecord(m.file, c.formulas.formulas, "/formulas/formulas", Named("FormulaConfig", &FormulaConfig::id),
               [&](const FormulaConfig& r, const RecordAt& at) {
                   at.Unique(formulaIds, r.id, "/id", "recipe id repeats", kFirstFound);
                   refCheck(at, "/output", r.output);
                   if (r.ingredients.empty()) at.Add("/ingredients", "recipe has no ingredients");
                   for (size_t k = 0; k < r.ingredients.size(); ++k)
                       refCheck(at, Ptr("/ingredients", k), r.ingredients[k]);
                   // An empty priority list is fine. Otherwise it needs one entry per ingredient:
                   // two priorities for three ingredients is an error.
                   if (!r.priority.empty() && r.priority.size() != r.ingredients.size())
                       at.Add("/priority", "has " + std::to_string(r.priority.size()) + " entries for " +
                                               std::to_string(r.ingredients.size()) + " ingredients");
               });
}

// Checks the cooking, dish and tray areas and the unlockable regions. The id sets are separate, so
// the same area number may appear once in each kind of list.
void ContentValidator::CheckMapStations(const MapFile& m) {
    const MapConfigs& c = *m.config;
    auto refCheck = [&](const RecordAt& at, const std::string& field, int id) {
        if (!c.foods.FoodConfig(id)) at.Add(field, "food " + std::to_string(id) + " does not exist");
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
    EachRecord(
        m.file, c.cookareas.cookareaconfigs, "/cookareas/cookareaconfigs",
        Named("CookAreaConfig area", &CookAreaConfig::areaId),
        [&](const CookAreaConfig& a, const RecordAt& at) {
            at.Unique(cookAreas, a.areaId, "/areaId", "area repeats", kFirstFound);
            refCheck(at, "/supplyMaterial", a.supplyMaterial);
            int levels = areaLevels(a.areaId);
            // Serves both cooking phases; the field names are passed in so that errors land on the
            // right one.
            auto phase = [&](int formulaId, const std::vector<int32_t>& times,
                             const std::string& formulaField, const std::string& timeField) {
                // A formula id of -1 marks a phase that is not used, so its times are not looked
                // at either.
                if (formulaId == -1) return;
                if (!c.formulas.OutputFood(formulaId))
                    at.Add("/" + formulaField, "recipe " + std::to_string(formulaId) + " does not exist");
                // Extra times are accepted, too few are not: an area with three upgrade levels and
                // two times is reported. Each time present is then range-checked, extra ones
                // included.
                if (times.size() < static_cast<size_t>(levels))
                    at.Add("/" + timeField, "has " + std::to_string(times.size()) + " times for " +
                                                std::to_string(levels) + " upgrade levels of the area");
                for (size_t k = 0; k < times.size(); ++k)
                    if (times[k] < 0 || times[k] > MAX_SECONDS)
                        at.Add(Ptr("/" + timeField, k), "time is outside 0 to 3600 seconds");
            };
            phase(a.phaseFormulaId1, a.phaseTime1, "phaseFormulaId1", "phaseTime1");
            phase(a.phaseFormulaId2, a.phaseTime2, "phaseFormulaId2", "phaseTime2");
        });

    UniqueKeys<int> dishAreas;
    EachRecord(m.file, c.dishareas.dishareaconfigs, "/dishareas/dishareaconfigs",
               Named("DishAreaConfig area", &DishAreaConfig::areaId),
               [&](const DishAreaConfig& a, const RecordAt& at) {
                   at.Unique(dishAreas, a.areaId, "/areaId", "area repeats", kFirstFound);
                   refCheck(at, "/supplyMaterial", a.supplyMaterial);
               });

    UniqueKeys<int> trayAreas;
    EachRecord(m.file, c.trayareas.trayareaconfigs, "/trayareas/trayareaconfigs",
               Named("TrayAreaConfig area", &TrayAreaConfig::areaId),
               [&](const TrayAreaConfig& a, const RecordAt& at) {
                   at.Unique(trayAreas, a.areaId, "/areaId", "area repeats", kFirstFound);
                   for (size_t k = 0; k < a.supplyMaterials.size(); ++k)
                       refCheck(at, Ptr("/supplyMaterials", k), a.supplyMaterials[k]);
               });

    UniqueKeys<int> regions;
    EachRecord(m.file, c.regions.regionunlocks, "/regions/regionunlocks",
               Named("RegionUnlock", &RegionUnlock::id), [&](const RegionUnlock& r, const RecordAt& at) {
                   at.Unique(regions, r.id, "/id", "region repeats", kFirstFound);
                   // The empty test must stay ahead of the read of level[0].
                   if (r.level.empty())
                       at.Add("/level", "needs the upgrade level at which the area opens");
                   else if (r.level[0] < 0)
                       at.Add("/level/0", "negative upgrade level");
               });
}

// Records that share an id form one upgrade line, with one record per level. The method checks the
// records singly, then each line for gaps, then that food prices cover the levels their lines
// reach.
void ContentValidator::CheckMapUpgrades(const MapFile& m) {
    const MapConfigs& c = *m.config;
    const std::string& f = m.file;
    UniqueKeys<std::pair<int, int>> pairs;
    std::map<int, std::set<int>> levelsByLine;
    // The id alone is shared by a whole line, so the level is added to tell its records apart.
    auto lineName = [](const UpgradeConfig& u) {
        return "UpgradeConfig " + std::to_string(u.id) + " level " + std::to_string(u.level);
    };
    EachRecord(
        f, c.upgrades.upgrades, "/upgrades/upgrades", lineName,
        [&](const UpgradeConfig& u, const RecordAt& at) {
            at.Unique(pairs, {u.id, u.level}, "/level", "line and level repeat",
                      "; the later record is ignored");
            if (u.level < 0) at.Add("/level", "negative level");
            // The set sorts the levels and merges repeats, and the gap search below relies on
            // both.
            levelsByLine[u.id].insert(u.level);
            for (size_t k = 0; k < u.foodIds.size(); ++k)
                if (!c.foods.FoodConfig(u.foodIds[k]))
                    at.Add(Ptr("/foodIds", k), "food " + std::to_string(u.foodIds[k]) + " does not exist");
            if (u.type == UpgradeConfig::TYPE_FOOD && u.foodIds.empty())
                at.Add("/foodIds", "a food line lists no food");
            if (u.type == UpgradeConfig::TYPE_AREA && u.areaIds.empty())
                at.Add("/areaIds", "an area line lists no area");
            if (u.cash < 0) at.Add("/cash", "negative price");
            if (u.diamond < 0) at.Add("/diamond", "negative price");
            // Zero or a negative value is taken as no unlock level and is not looked up.
            if (u.unlockLevelId > 0 && !LevelIdExists(u.unlockLevelId))
                at.Add("/unlockLevelId", "level " + std::to_string(u.unlockLevelId) + " does not exist");
            // The station shows this prefab instead of its icon; a missing one was only logged.
            std::error_code ec;
            // A path that leaves the content folder is not looked up on disk here;
            // CheckContentFile reports it, since the key ends in "Template".
            if (!u.placementTemplate.empty() && Resources::IsSafeRelative(u.placementTemplate) &&
                !std::filesystem::is_regular_file(root_ / (u.placementTemplate + ".json"), ec))
                at.Add("/placementTemplate", "prefab \"" + u.placementTemplate + "\" is not shipped");
        });
    // The upgrade screen walks a line one level at a time, so a gap hides every level above it.
    for (auto& [id, levels] : levelsByLine) {
        // Levels must run 0, 1, 2 and so on. For {0, 1, 3} expect reaches 2 when 3 turns up, so
        // level 2 is reported; for {1, 2} it is level 0. Negative levels are skipped, as they were
        // reported above.
        int expect = 0;
        for (int lv : levels) {
            if (lv < 0) continue;
            if (lv != expect) {
                Add(f, "UpgradeConfig " + std::to_string(id), "/upgrades/upgrades",
                    "line has no level " + std::to_string(expect) + " below level " + std::to_string(lv));
                // One error per line is enough: after the first gap each higher level would be out
                // of step too.
                break;
            }
            ++expect;
        }
    }
    // A priced food must have a price for every level its food lines reach.
    EachRecord(f, c.foods.foods, "/foods/foods", Named("FoodConfig", &FoodConfig::id),
               [&](const FoodConfig& food, const RecordAt& at) {
                   if (food.price.empty()) return;
                   // Stays -1 when no food line covers this food, and then the number of prices
                   // does not matter.
                   int top = -1;
                   for (auto& u : c.upgrades.upgrades)
                       if (u.type == UpgradeConfig::TYPE_FOOD && u.IsContainsFoodId(food.id))
                           top = std::max(top, u.level);
                   // Levels start at 0, so a top level of 2 needs three prices. The top >= 0 test
                   // must come first, because -1 cast to size_t is a huge number and would make
                   // any price list look too short.
                   if (top >= 0 && food.price.size() <= static_cast<size_t>(top))
                       at.Add("/price", "has " + std::to_string(food.price.size()) +
                                            " prices for upgrade levels 0 to " + std::to_string(top));
               });
}

// Finds foods whose price depends on itself through others, by a depth-first walk. If priced foods
// 1 and 2 list each other, visiting 1 opens it, goes on to 2, and finds 1 still open, so food 2 is
// reported as leading back to food 1.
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
        // A food with neither ingredients nor prices is priced through its recipe instead.
        if (food.ingredients.empty() && food.price.empty()) return recipeBase(food.id);
        for (int g : food.ingredients) {
            if (g == food.id) continue;
            auto* ing = c.foods.FoodConfig(g);
            // Unknown ingredients are skipped because CheckMapFoods has already reported them.
            if (!ing) continue;
            // A priced ingredient is the next stop itself. An unpriced one is replaced by the base
            // of its recipe: if food 10 lists unpriced food 20, whose recipe starts with 30, the
            // walk goes from 10 to 30.
            if (!ing->price.empty()) {
                out.push_back(g);
            } else {
                for (int b : recipeBase(g)) out.push_back(b);
            }
        }
        return out;
    };
    // NEW is not visited yet, OPEN is on the current path, DONE is fully explored. Meeting an OPEN
    // food means a loop; meeting a DONE one just means two foods share an ingredient.
    enum Mark { NEW, OPEN, DONE };
    std::map<int, Mark> marks;
    std::set<int> reported;
    // A std::function because the lambda has to call itself by name.
    std::function<void(const FoodConfig&, size_t)> visit = [&](const FoodConfig& food, size_t depth) {
        marks[food.id] = OPEN;
        for (int id : next(food)) {
            auto* n = c.foods.FoodConfig(id);
            if (!n) continue;
            // Tested with count so that looking does not insert: the loop at the end takes an id
            // present in marks as already visited.
            Mark mark = marks.count(id) ? marks[id] : NEW;
            if (mark == OPEN) {
                if (reported.insert(food.id).second) {
                    // The position comes from pointer arithmetic, so food must be an element of
                    // c.foods.foods itself and not a copy.
                    size_t index = static_cast<size_t>(&food - c.foods.foods.data());
                    Add(m.file, "FoodConfig " + std::to_string(food.id),
                        Ptr("/foods/foods", index) + "/ingredients",
                        "its price leads back to food " + std::to_string(id));
                }
            } else if (mark == NEW && depth < c.foods.foods.size()) {
                // The depth test above bounds the recursion by the number of foods in the map.
                visit(*n, depth + 1);
            }
        }
        marks[food.id] = DONE;
    };
    for (auto& food : c.foods.foods)
        if (!marks.count(food.id)) visit(food, 0);
}

// Needs maps_ filled, because rounds and booster unlocks are compared with loaded levels.
void ContentValidator::CheckGlobals(const GlobalsConfigs& g, const std::string& f) {
    // Rounds: ids unique, round 0 present, regions name two existing levels of the round's map,
    // and running totals that add up (the map's level numbers come from them).
    UniqueKeys<int> roundIds;
    // Pairs of round id and list position: the id gives the sorting order, the position is kept
    // for the error pointer.
    std::vector<std::pair<int, size_t>> order;
    EachRecord(
        f, g.rounds.rounds, "/rounds/rounds", Named("RoundMapConfig", &RoundMapConfig::id),
        [&](const RoundMapConfig& r, const RecordAt& at) {
            // A repeated round id stays out of the running totals, so its levels are not counted
            // twice.
            if (at.Unique(roundIds, r.id, "/id", "round id repeats", kFirstFound))
                order.emplace_back(r.id, at.Index());
            if (r.unlockFragmentCount < 0) at.Add("/unlockFragmentCount", "negative key count");
            const MapFile* map = FindMap(r.mapId);
            if (!map) at.Add("/mapId", "map " + std::to_string(r.mapId) + " has no restaurant file");
            // levelRegion is a string that itself holds JSON, so it is parsed a second time here.
            // Its syntax errors go into a throwaway list, because the one message below covers a
            // bad parse and a wrong shape alike.
            Json region;
            JsonErrors ignored;
            if (!ParseJson(r.levelRegion, region, ignored) || !region.is_array() || region.size() != 2 ||
                !region[0].is_number_integer() || !region[1].is_number_integer()) {
                at.Add("/levelRegion", "needs a JSON list of two level ids, found \"" + r.levelRegion + "\"");
                return;
            }
            for (size_t k = 0; k < 2; ++k) {
                // Read as 64 bits and range-checked before the cast, so a value like 3000000000 is
                // refused instead of being narrowed into some other id.
                int64_t id = region[k].get<int64_t>();
                int lm, lv, ls;
                bool parsed =
                    id >= 0 && id <= INT32_MAX && LevelConfig::GetLevel(static_cast<int>(id), lm, lv, ls);
                // parsed is tested first, since lm, lv and ls hold nothing useful otherwise. With
                // no map loaded the level lookup is skipped, because the missing restaurant file
                // is already reported.
                if (!parsed || lm != r.mapId || (map && !map->config->levels.GetLevelConfig(lm, lv, ls)))
                    at.Add(Ptr("/levelRegion", k), "level " + std::to_string(id) + " is not a level of map " +
                                                       std::to_string(r.mapId));
            }
            auto levels = r.Levels();
            if (levels.size() == 2 && levels[0] > levels[1])
                at.Add("/levelRegion", "the first level comes after the last");
        });
    // Joined by else, so an empty list gives one error and not a second one about round 0.
    if (g.rounds.rounds.empty())
        Add(f, "RoundMapConfigs", "/rounds/rounds", "no round: a new player would have nothing to play");
    else if (!g.rounds.GetFirstRound())
        Add(f, "RoundMapConfigs", "/rounds/rounds", "no round has id 0");
    // The file may list rounds in any order; totals are added up by ascending id.
    std::sort(order.begin(), order.end());
    int64_t running = 0;
    for (auto& [id, i] : order) {
        const RoundMapConfig& r = g.rounds.rounds[i];
        // Added before the comparison, so a total includes its own round: rounds of 10 and 15
        // levels must state 10 and 25.
        running += static_cast<int64_t>(r.AllLevel().size());
        if (r.totalLevelCount != running)
            Add(f, "RoundMapConfig " + std::to_string(id), Ptr("/rounds/rounds", i) + "/totalLevelCount",
                "is " + std::to_string(r.totalLevelCount) + " but the rounds up to this one hold " +
                    std::to_string(running) + " levels");
    }

    UniqueKeys<int> mapIds;
    EachRecord(f, g.mapconfigs.mapconfig, "/mapconfigs/mapconfig",
               Named("MapGlobalConfig", &MapGlobalConfig::id),
               [&](const MapGlobalConfig& mc, const RecordAt& at) {
                   at.Unique(mapIds, mc.id, "/id", "map repeats");
               });
    // The key is the pair, so one map may have rewards on several islands but just once on each.
    UniqueKeys<std::pair<int, int>> rewardKeys;
    EachRecord(f, g.maprewards.maprewards, "/maprewards/maprewards",
               Named("MapRewardConfig", &MapRewardConfig::mapId),
               [&](const MapRewardConfig& r, const RecordAt& at) {
                   at.Unique(rewardKeys, {r.islandId, r.mapId}, "/mapId", "island and map repeat");
                   for (size_t k = 0; k < r.rewards.size(); ++k)
                       if (r.rewards[k].value < 0) at.Add(Ptr("/rewards", k) + "/value", "negative amount");
               });

    EachRecord(f, g.combos.comboconfigs, "/combos/comboconfigs", Named("ComboConfig", &ComboConfig::id),
               [&](const ComboConfig& combo, const RecordAt& at) {
                   // The combo walks from id 1 to the next id, so the steps must count up without gaps.
                   size_t step = at.Index() + 1;
                   if (combo.id != static_cast<int>(step))
                       at.Add("/id", "step " + std::to_string(step) + " has id " + std::to_string(combo.id));
                   if (combo.time > MAX_SECONDS) at.Add("/time", "time is above 3600 seconds");
                   if (combo.score < 0) at.Add("/score", "negative bonus");
               });

    UniqueKeys<int> days;
    EachRecord(f, g.dailys.days, "/dailys/days", Named("DailyConfig", &DailyConfig::day),
               [&](const DailyConfig& d, const RecordAt& at) {
                   at.Unique(days, d.day, "/day", "day repeats");
                   if (d.day < 1 || d.day > 7) at.Add("/day", "day is outside 1 to 7");
                   if (d.reward.type == BoosterType::NONE) at.Add("/reward/type", "reward has no type");
                   if (d.reward.value <= 0) at.Add("/reward/value", "reward amount must be positive");
               });

    EachRecord(f, g.boosterUnlocks.boosters, "/boosterUnlocks/boosters",
               NamedByType("BoosterUnlockConfig", &BoosterUnlockConfig::booster),
               [&](const BoosterUnlockConfig& b, const RecordAt& at) {
                   if (b.booster == BoosterType::NONE) at.Add("/booster", "unlocks no booster");
                   if (!LevelExists(b.level.map, b.level.level, b.level.state))
                       at.Add("/level", "level " + LevelIdText(b.level.map, b.level.level, b.level.state) +
                                            " does not exist");
               });
}

// Reads the remaining records one after another. A file that fails to load skips its own block,
// its errors being noted already, and the others still run. The tutorial check looks levels up in
// maps_, so the maps must be loaded before this call.
void ContentValidator::CheckOtherRecords() {
    if (auto boosters = ReadRecord<BoosterConfigs>(BoosterConfigs::PATH, "BoosterConfigs", true)) {
        UniqueKeys<int> types;
        EachRecord(files_[BoosterConfigs::PATH], boosters->configs, "/configs",
                   NamedByType("BoosterConfig", &BoosterConfig::type),
                   [&](const BoosterConfig& b, const RecordAt& at) {
                       at.Unique(types, static_cast<int>(b.type), "/type", "booster repeats");
                   });
    }
    if (auto assets = ReadRecord<GameAssetConfigs>(GameAssetConfigs::PATH, "GameAssetConfigs", true)) {
        std::string f = files_[GameAssetConfigs::PATH];
        // Works for any list whose records have an enum field named type; the record type is taken
        // from the list. Each call starts a new set, so a type may appear once in each of these
        // lists.
        auto unique = [&](auto& list, const std::string& ptr, const char* rec) {
            using Record = typename std::decay_t<decltype(list)>::value_type;
            UniqueKeys<int> types;
            EachRecord(f, list, ptr, NamedByType(rec, &Record::type),
                       [&](const Record& r, const RecordAt& at) {
                           at.Unique(types, static_cast<int>(r.type), "/type", "type repeats");
                       });
        };
        unique(assets->kitchens.gametypeConfig, "/kitchens/gametypeConfig", "GameLevelType");
        unique(assets->kitchens.levelPassConfig, "/kitchens/levelPassConfig", "LevelPassTypeConfig");
        unique(assets->kitchens.LevelFailConfig, "/kitchens/LevelFailConfig", "LevelFailTypeConfig");
        unique(assets->boosters, "/boosters", "BoosterConfig");
        unique(assets->rewardSpriteConfigs, "/rewardSpriteConfigs", "RewardSpriteConfig");
    }
    if (auto tutorials = ReadRecord<TutorialConfigs>(TutorialConfigs::PATH, "TutorialConfigs", true)) {
        UniqueKeys<std::string> levels;
        EachRecord(files_[TutorialConfigs::PATH], tutorials->tutorials, "/tutorials",
                   Named("TutorialConfig", &TutorialConfig::id),
                   [&](const TutorialConfig& t, const RecordAt& at) {
                       // The level's text form is the key, so two tutorials for one level clash
                       // even if their ids differ. The message continues into the first holder's
                       // place, as in "already has the tutorial at /tutorials/0".
                       std::string id = LevelIdText(t.level.map, t.level.level, t.level.state);
                       at.Unique(levels, id, "/level", "level " + id + " already has the tutorial at");
                       if (!LevelExists(t.level.map, t.level.level, t.level.state))
                           at.Add("/level", "level " + id + " does not exist");
                   });
    }
    if (auto achievements =
            ReadRecord<AchievementConfigs>(AchievementConfigs::PATH, "AchievementConfigs", true)) {
        UniqueKeys<int> ids;
        EachRecord(files_[AchievementConfigs::PATH], achievements->configs, "/configs",
                   Named("AchievementConfig", &AchievementConfig::id),
                   [&](const AchievementConfig& a, const RecordAt& at) {
                       at.Unique(ids, a.id, "/id", "id repeats");
                       if (a.targets.empty()) at.Add("/targets", "an achievement needs at least one level");
                       // Targets must be above zero, while the coin and diamond steps below may be
                       // zero.
                       for (size_t k = 0; k < a.targets.size(); ++k)
                           if (a.targets[k] <= 0) at.Add(Ptr("/targets", k), "target must be positive");
                       for (size_t k = 0; k < a.coinSteps.size(); ++k)
                           if (a.coinSteps[k] < 0) at.Add(Ptr("/coinSteps", k), "negative reward");
                       for (size_t k = 0; k < a.diamondSteps.size(); ++k)
                           if (a.diamondSteps[k] < 0) at.Add(Ptr("/diamondSteps", k), "negative reward");
                   });
    }
    if (auto store = ReadRecord<StoreConfigs>(StoreConfigs::PATH, "StoreConfigs", true)) {
        UniqueKeys<int> ids;
        EachRecord(files_[StoreConfigs::PATH], store->shopBoostersConfig.configs,
                   "/shopBoostersConfig/configs", Named("ShopBoosterConfig", &ShopBoosterConfig::id),
                   [&](const ShopBoosterConfig& item, const RecordAt& at) {
                       at.Unique(ids, item.id, "/id", "id repeats");
                       if (item.boosters.empty()) at.Add("/boosters", "the item gives nothing");
                       for (size_t k = 0; k < item.boosters.size(); ++k)
                           if (item.boosters[k].value <= 0)
                               at.Add(Ptr("/boosters", k) + "/value", "amount must be positive");
                       // A price of zero is accepted here, unlike the amounts above, which must be
                       // positive.
                       if (item.price.value < 0) at.Add("/price/value", "negative price");
                   });
    }
    if (auto avatars = ReadRecord<AvatarConfigs>(AvatarConfigs::PATH, "AvatarConfigs", true)) {
        std::string f = files_[AvatarConfigs::PATH];
        UniqueKeys<std::string> avatarIds;
        EachRecord(f, avatars->avatars, "/avatars", Named("AvatarConfig", &AvatarConfig::id),
                   [&](const AvatarConfig& a, const RecordAt& at) {
                       at.Unique(avatarIds, a.id, "/id", "id repeats");
                   });
        // Frames have a set of their own, since their ids are numbers and are looked at apart from
        // the avatars' string ids.
        UniqueKeys<int> frameIds;
        EachRecord(f, avatars->frames, "/frames", Named("FrameAvatarConfig", &FrameAvatarConfig::id),
                   [&](const FrameAvatarConfig& a, const RecordAt& at) {
                       at.Unique(frameIds, a.id, "/id", "id repeats");
                   });
    }
    // The result is dropped: the call is made for the load errors, such as a missing file or
    // unknown fields.
    ReadRecord<AdConfigs>(AdConfigs::PATH, "AdConfigs", true);
    if (auto languages = ReadRecord<LanguageConfigs>(LanguageConfigs::PATH, "LanguageConfigs", true)) {
        // The pointers lead into languages, so the table list must not outlive this block.
        const std::pair<const char*, const LanguageConfig*> tables[] = {
            {"de", &languages->de}, {"en", &languages->en}, {"es", &languages->es}, {"fr", &languages->fr},
            {"id", &languages->id}, {"it", &languages->it}, {"vi", &languages->vi},
        };
        for (auto& [name, table] : tables) {
            // A new set for each language, because the same key is expected in every table and a
            // repeat matters just within one.
            UniqueKeys<std::string> keys;
            std::string record = std::string("LanguageConfig ") + name;
            // Entries are reported under their table's name, as in "LanguageConfig de", and the
            // message itself carries the key. The generic lambdas accept the entry type without
            // naming it.
            EachRecord(
                files_[LanguageConfigs::PATH], table->languages, std::string("/") + name + "/languages",
                [&](const auto&) { return record; },
                [&](const auto& entry, const RecordAt& at) {
                    at.Unique(keys, entry.key, "/key", "key \"" + entry.key + "\" repeats");
                });
        }
    }
}

// Uses a new validator for each call, so nothing carries over between roots. An empty result means
// no check found a problem.
std::vector<std::string> ValidateContent(const std::filesystem::path& root) {
    ContentValidator validator(root);
    return validator.Run();
}

}  // namespace pantrova
