/*
 * Checks ValidateContent by running it on whole content folders and looking through the error
 * lines it returns. Two tests use folders as they stand: sound content must give no errors, and a
 * broken fixture must give exactly its table of planted faults. The fixture class copies a small
 * sound folder to a temporary place, where the other tests change a file, validate, look for the
 * expected line with HasError and, where cases must stay apart, put the file back. An error is
 * identified by file, record, JSON pointer and a piece of its message.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "config/ContentValidator.h"
#include "platform/Json.h"

namespace pantrova {
namespace {

namespace fs = std::filesystem;

// One error per line, for failure messages: when a check fails, the whole list shows what was
// reported instead.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

// An error line reads "file: record: pointer: message". The first three parts must match exactly
// from the start of the line, while the last need only occur somewhere in the message.
bool HasError(const std::vector<std::string>& errors, const std::string& file, const std::string& record,
              const std::string& pointer, const std::string& what) {
    // The closing ": " ends the pointer, so "/levels/levels" does not match an error at
    // "/levels/levels/4/levelId".
    std::string head = file + ": " + record + ": " + pointer + ": ";
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
        // The search starts after the head, so a word that occurs in the file name or pointer
        // cannot pass for the message.
        return e.rfind(head, 0) == 0 && e.find(what, head.size()) != std::string::npos;
    });
}

TEST(ContentValidatorTest, ShippedContentIsSound) {
    auto errors = ValidateContent(PANTROVA_SOURCE_CONTENT);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    // The fault tests below copy their files from this fixture. If it had an error of its own,
    // their cases would no longer show one fault alone.
    errors = ValidateContent(fs::path(PANTROVA_TEST_FIXTURES) / "config/valid");
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

TEST(ContentValidatorTest, ReportsEveryPlantedFaultWithFileRecordAndField) {
    auto errors = ValidateContent(fs::path(PANTROVA_TEST_FIXTURES) / "config/broken");
    const std::string map = "Games/Configs/Maps/5.json", globals = "Games/Configs/GlobalsConfigs.json";
    struct Planted {
        std::string file, record, pointer, what;
    };
    // Pointers count list items from 0, while records are named by id. The second round repeats id
    // 0, so errors at /rounds/rounds/1 also carry the record name "RoundMapConfig 0" and only the
    // pointer tells the two rounds apart. In the same way the food at index 8 has id 8 and repeats
    // the one at index 7.
    const Planted planted[] = {
        {map, "TimelineConfig 5011", "/timelines/timelines/0/customers/1/foods/0", "food 99 does not exist"},
        {map, "TimelineConfig 5012", "/timelines/timelines/1/customers/0/time", "outside 0 to 3600"},
        {map, "FormulaConfig 4", "/formulas/formulas/3/ingredients/2", "food 98 does not exist"},
        {map, "FoodConfig 7", "/foods/foods/6/ingredients/2", "food 97 does not exist"},
        {map, "FoodConfig 8", "/foods/foods/8/id", "repeats /foods/foods/7"},
        {map, "MapConfigs", "/foods/foods/0/pricee", "unknown field"},
        {map, "CookAreaConfig area 10", "/cookareas/cookareaconfigs/0/phaseFormulaId1",
         "recipe 42 does not exist"},
        {map, "CookAreaConfig area 11", "/cookareas/cookareaconfigs/1/phaseTime1", "for 2 upgrade levels"},
        {map, "DishAreaConfig area 22", "/dishareas/dishareaconfigs/2/supplyMaterial",
         "food 96 does not exist"},
        {map, "TrayAreaConfig area 30", "/trayareas/trayareaconfigs/0/supplyMaterials/1",
         "food 95 does not exist"},
        {map, "UpgradeConfig 4 level 0", "/upgrades/upgrades/6/foodIds/0", "food 94 does not exist"},
        {map, "UpgradeConfig 1 level 1", "/upgrades/upgrades/10/level", "repeat /upgrades/upgrades/1"},
        {map, "UpgradeConfig 10 level 0", "/upgrades/upgrades/8/placementTemplate",
         "\"Games/Items/Grill_0\" is not shipped"},
        {map, "LevelConfig 5023", "/levels/levels/4/levelId", "no timeline"},
        {map, "LevelConfig 5022", "/levels/levels", "no record for state 2"},
        {map, "TimelineConfig 5022", "/timelines/timelines/4/levelId", "no level has this id"},
        {globals, "RoundMapConfig 0", "/rounds/rounds/0/levelRegion/1", "5091 is not a level of map 5"},
        {globals, "RoundMapConfig 0", "/rounds/rounds/1/id", "repeats /rounds/rounds/0"},
        {globals, "RoundMapConfig 0", "/rounds/rounds/1/levelRegion/1", "5091 is not a level of map 5"},
        {globals, "RoundMapConfig 0", "/rounds/rounds/0/totalLevelCount", "hold 9 levels"},
        {globals, "DailyConfig 8", "/dailys/days/6/day", "outside 1 to 7"},
        {"Games/Configs/BoosterConfigs.json", "BoosterConfigs", "/configs/0/unlockLevel",
         "expected a whole number"},
        {"Games/Configs/TutorialConfigs.json", "TutorialConfigs", "/tutorials/0/type", "unknown value 7"},
        {"Games/Configs/AchievementConfigs.json", "AchievementConfigs", "/", "not valid JSON"},
        {"Games/Configs/StoreConfigs.json", "StoreConfigs", "/shopBoostersConfig/configs/1/id",
         "missing field"},
        {"Games/Configs/AvatarConfigs.json", "AvatarConfigs", "/frames/1/id", "out of range"},
        {"Games/Configs/AdConfigs.json", "AdConfigs", "/", "missing file"},
        {"Games/Configs/LanguageConfigs.json", "LanguageConfig vi", "/vi/languages/2/key",
         "repeats /vi/languages/1"},
    };
    // EXPECT lets the loop go on after a miss, so one run names every planted fault that was not
    // reported.
    for (auto& p : planted)
        EXPECT_TRUE(HasError(errors, p.file, p.record, p.pointer, p.what))
            << p.file << " " << p.record << " " << p.pointer << " " << p.what << "\nin:\n"
            << Joined(errors);
    // The loop proves that each fault is reported; the equal count proves that nothing else is. A
    // fault planted in the fixture without a row here, or one that sets off a second error, fails
    // on this line.
    EXPECT_EQ(errors.size(), std::size(planted)) << Joined(errors);
}

// Copies of a small sound restaurant with one file changed, to show each fault alone. The
// sample is a fixture of its own so that the real content can grow without moving these cases.
class ContentFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        root_ = fs::temp_directory_path() / ("pantrova-validate-" + std::to_string(::getpid()));
        // A run that was killed before TearDown may have left a folder under the same process id;
        // its files would mix with the fresh copy.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Only Games is copied, so a test that needs another top folder, such as Scenes, has to
        // create it.
        fs::copy(fs::path(PANTROVA_TEST_FIXTURES) / "config/valid/Games", root_ / "Games",
                 fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root_); }

    // A file that cannot be opened reads as an empty string, not as a failure.
    std::string Read(const std::string& path) {
        std::ifstream in(root_ / path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // validation that follows reads the full text. Missing parent folders are not created, and the
    // write then fails silently.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }
    void Replace(const std::string& path, const std::string& from, const std::string& to) {
        std::string text = Read(path);
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        Write(path, text.replace(at, from.size(), to));
    }

    fs::path root_;
};

// Each case replaces the whole restaurant file, so the next case needs no restoring. Other errors
// may come along with the expected one, as the total is not checked.
TEST_F(ContentFaultTest, MalformedFilesGiveAnErrorNeverACrash) {
    const std::string map = "Games/Configs/Maps/5.json";
    struct Case {
        const char* name;
        std::string text;
        std::string pointer, what;
    };
    // Text that cannot be parsed has no fields, so its error sits at "/"; once the text parses,
    // the pointer leads to the field, even to one that is missing. The two big numbers differ in
    // this way: 5000000000 parses but is more than 32 bits hold, while 1e999 is beyond a double
    // and fails in the parser. The byte \xff never occurs in UTF-8. The 100000 open brackets would
    // exhaust the stack of a reader that recursed once per level.
    const Case cases[] = {
        {"empty", "", "/", "not valid JSON"},
        {"truncated", R"({"mapid": 5, "foods": {"foods": [)", "/", "not valid JSON"},
        {"trailing text", R"({"mapid": 5} {})", "/", "not valid JSON"},
        {"not an object", "[1, 2]", "/", "expected an object"},
        {"wrong type", R"({"mapid": 5, "levels": {"levels": {"levelId": 5011}}})", "/levels/levels",
         "expected a list"},
        {"missing field", R"({"levels": {"levels": []}})", "/mapid", "missing field"},
        {"absurd number", R"({"mapid": 5000000000})", "/mapid", "out of range"},
        {"fraction for an id", R"({"mapid": 5, "foods": {"foods": [{"id": 1.5}]}})", "/foods/foods/0/id",
         "whole number"},
        {"overflowing number", R"({"mapid": 1e999})", "/", "not valid JSON"},
        {"bad UTF-8", "{\"mapid\": 5, \"foods\": {\"foods\": [{\"id\": 1, \"name\": \"\xff\"}]}}", "/",
         "not valid JSON"},
        {"deep nesting", std::string(100000, '['), "/", "not valid JSON"},
    };
    for (auto& c : cases) {
        Write(map, c.text);
        auto errors = ValidateContent(root_);
        EXPECT_TRUE(HasError(errors, map, "MapConfigs", c.pointer, c.what)) << c.name << ":\n"
                                                                            << Joined(errors);
    }
}

TEST_F(ContentFaultTest, CrossReferenceFaultsOneAtATime) {
    const std::string map = "Games/Configs/Maps/5.json", globals = "Games/Configs/GlobalsConfigs.json";
    // The field "at" is set to the JSON text "value"; the last three fields describe the expected
    // error. Its place can differ from the changed one: emptying a timeline's customers is
    // reported at the level's timeout, and changing the only expected id 0 is reported at the list
    // of rounds.
    struct Case {
        std::string file, at, value;
        std::string record, pointer, what;
    };
    // The sample's first records: food 1 (Bun), recipe 1, level 5011, cook area 10, round 0.
    const Case cases[] = {
        {map, "/mapid", "6", "MapConfigs", "/mapid", "does not match the file name"},
        {map, "/levels/levels/0/mapId", "7", "LevelConfig 5011", "/levels/levels/0/mapId", "map 7"},
        {map, "/levels/levels/0/levelId", "50111", "LevelConfig 50111", "/levels/levels/0/levelId",
         "not a level id"},
        {map, "/levels/levels/0/overlappedDefaultPatience", "0", "LevelConfig 5011",
         "/levels/levels/0/overlappedDefaultPatience", "outside 1 to 3600"},
        {map, "/levels/levels/0/timeout", "-1", "LevelConfig 5011", "/levels/levels/0/timeout",
         "outside 0 to 3600"},
        {map, "/timelines/timelines/0/customers", "[]", "LevelConfig 5011", "/levels/levels/0/timeout",
         "no customers"},
        {map, "/cookareas/cookareaconfigs/0/phaseFormulaId2", "77", "CookAreaConfig area 10",
         "/cookareas/cookareaconfigs/0/phaseFormulaId2", "recipe 77 does not exist"},
        {map, "/cookareas/cookareaconfigs/0/phaseTime2/1", "100000", "CookAreaConfig area 10",
         "/cookareas/cookareaconfigs/0/phaseTime2/1", "outside 0 to 3600"},
        {map, "/foods/foods/0/price", "[5]", "FoodConfig 1", "/foods/foods/0/price",
         "1 prices for upgrade levels 0 to 1"},
        {map, "/foods/foods/0/price/1", "-6", "FoodConfig 1", "/foods/foods/0/price/1", "negative price"},
        {map, "/foods/foods/0/level", "[5091, 1]", "FoodConfig 1", "/foods/foods/0/level/0",
         "5091 does not exist"},
        {map, "/formulas/formulas/0/priority", "[2]", "FormulaConfig 1", "/formulas/formulas/0/priority",
         "1 entries for 2 ingredients"},
        {map, "/upgrades/upgrades/1/level", "2", "UpgradeConfig 1", "/upgrades/upgrades",
         "no level 1 below level 2"},
        {map, "/upgrades/upgrades/8/unlockLevelId", "5099", "UpgradeConfig 10 level 0",
         "/upgrades/upgrades/8/unlockLevelId", "5099 does not exist"},
        {map, "/regions/regionunlocks/0/level", "[]", "RegionUnlock 10", "/regions/regionunlocks/0/level",
         "needs the upgrade level"},
        {globals, "/rounds/rounds/0/levelRegion", "\"[5011]\"", "RoundMapConfig 0",
         "/rounds/rounds/0/levelRegion", "two level ids"},
        {globals, "/rounds/rounds/0/levelRegion", "\"[5021, 5011]\"", "RoundMapConfig 0",
         "/rounds/rounds/0/levelRegion", "first level comes after the last"},
        {globals, "/rounds/rounds/0/id", "1", "RoundMapConfigs", "/rounds/rounds", "no round has id 0"},
        {globals, "/rounds/rounds/0/mapId", "8", "RoundMapConfig 0", "/rounds/rounds/0/mapId",
         "map 8 has no restaurant file"},
        {globals, "/combos/comboconfigs/1/id", "3", "ComboConfig 3", "/combos/comboconfigs/1/id",
         "step 2 has id 3"},
        {globals, "/dailys/days/1/day", "1", "DailyConfig 1", "/dailys/days/1/day", "repeats /dailys/days/0"},
        {globals, "/boosterUnlocks/boosters/0/level/state", "4", "BoosterUnlockConfig INSTANT_COOK",
         "/boosterUnlocks/boosters/0/level", "5014 does not exist"},
        {"Games/Configs/TutorialConfigs.json", "/tutorials/0/level/level", "9", "TutorialConfig 1",
         "/tutorials/0/level", "5091 does not exist"},
        {"Games/Configs/StoreConfigs.json", "/shopBoostersConfig/configs/1/id", "1", "ShopBoosterConfig 1",
         "/shopBoostersConfig/configs/1/id", "repeats"},
        {"Games/Configs/AchievementConfigs.json", "/configs/0/targets/1", "0", "AchievementConfig 3",
         "/configs/0/targets/1", "must be positive"},
        {"Games/Configs/AssetConfigs.json", "/rewardSpriteConfigs/1/type", "\"COIN\"",
         "RewardSpriteConfig COIN", "/rewardSpriteConfigs/1/type", "repeats"},
    };
    // Some expected texts follow from a value built out of several fields. Setting a booster's
    // state to 4 must name level 5014, and setting a tutorial's level to 9 must name 5091. A
    // changed id also changes the record's name, so level id 50111 is reported under "LevelConfig
    // 50111". A levelRegion is a string that holds a list, hence the quotes inside its values.
    for (auto& c : cases) {
        std::string original = Read(c.file);
        Json j = Json::parse(original);
        // Indexing by pointer creates a missing object member instead of throwing, so a misspelt
        // path in the table shows up as an expected error that was not found.
        j[Json::json_pointer(c.at)] = Json::parse(c.value);
        Write(c.file, j.dump(2));
        auto errors = ValidateContent(root_);
        // This must not be an ASSERT: leaving the test here would skip the restore below and the
        // remaining cases.
        EXPECT_TRUE(HasError(errors, c.file, c.record, c.pointer, c.what))
            << c.at << " = " << c.value << ":\n"
            << Joined(errors);
        // The original text goes back, not the edited JSON, so that faults do not pile up from
        // case to case.
        Write(c.file, original);
    }
    // Had a case left its fault behind, later cases could have passed beside it unnoticed; this
    // check rules that out.
    EXPECT_TRUE(ValidateContent(root_).empty()) << "every case restored its file";
}

// Content the game cannot start or show from, each planted alone: a global record without its
// parts, a picture or prefab named outside the content folder, a scoring icon with no flight.
TEST_F(ContentFaultTest, UnplayableGlobalsOutsidePathsAndPointlessFlights) {
    const std::string map = "Games/Configs/Maps/5.json", globals = "Games/Configs/GlobalsConfigs.json",
                      scene = "Scenes/GameScene.json";
    // Deliberately unfinished JSON: it stops where the values object is due. Each user appends
    // that object and then closes the behaviour and the root, so "{}}}" is an empty values object
    // followed by two closing braces.
    const std::string icon = R"({"name": "Icon", "behaviour": {"type": "TargetTypeIcon", "values": )";
    struct Expect {
        std::string record, pointer, what;
    };
    struct Case {
        const char* name;
        std::string file, text;
        std::vector<Expect> expect;
    };
    // Gives the text of the sample restaurant with just the first upgrade's picture changed, so
    // any path error comes from that picture.
    auto withUpgradeIcon = [&](const std::string& path) {
        Json j = Json::parse(Read(map));
        j["upgrades"]["upgrades"][0]["sprIcon"] = path;
        return j.dump();
    };
    // The whole table is built before the loop writes its first file, so the texts derived from
    // the map and the globals start from the sound copies. In "Art/../../secret" the first ".."
    // returns to the content folder and the second leaves it, which a check of the first folder
    // name alone would miss.
    const Case cases[] = {
        {"an empty global record",
         globals,
         "{}",
         {{"GlobalsConfigs", "/rounds", "missing field"},
          {"GlobalsConfigs", "/mapconfigs", "missing field"},
          {"RoundMapConfigs", "/rounds/rounds", "nothing to play"}}},
        {"a global record of other fields",
         globals,
         R"({"a": "b"})",
         {{"GlobalsConfigs", "/a", "unknown field"}, {"GlobalsConfigs", "/rounds", "missing field"}}},
        {"no rounds",
         globals,
         [&] {
             Json j = Json::parse(Read(globals));
             // The list stays but is empty, so this case tests for rounds to play, not for a
             // missing field as "{}" does.
             j["rounds"]["rounds"] = Json::array();
             return j.dump();
         }(),
         {{"RoundMapConfigs", "/rounds/rounds", "nothing to play"}}},
        {"a picture above the content folder",
         map,
         withUpgradeIcon("../../etc/passwd"),
         {{"content path", "/upgrades/upgrades/0/sprIcon", "\"../../etc/passwd\" is not a path inside"}}},
        {"a picture climbing out midway",
         map,
         withUpgradeIcon("Art/../../secret"),
         {{"content path", "/upgrades/upgrades/0/sprIcon", "not a path inside"}}},
        {"an absolute picture",
         map,
         withUpgradeIcon("/etc/passwd"),
         {{"content path", "/upgrades/upgrades/0/sprIcon", "not a path inside"}}},
        {"a scene's picture and prefab outside",
         scene,
         R"({"name": "Root", "children": [{"name": "A", "widgets": [{"type": "Image", "picture": "../x"}]},
                                          {"name": "B", "prefab": "/tmp/B"}]})",
         {{"content path", "/children/0/widgets/0/picture", "not a path inside"},
          {"content path", "/children/1/prefab", "not a path inside"}}},
        {"a scoring icon with an empty flight",
         scene,
         icon + R"({"points": []}}})",
         {{"TargetTypeIcon", "/behaviour/values/points", "flight has no points"}}},
        {"a scoring icon without flight points",
         scene,
         icon + "{}}}",
         {{"TargetTypeIcon", "/behaviour/values/points", "flight has no points"}}},
        {"a scene that is not JSON", scene, "{\"name\": ", {{"content", "/", "not valid JSON"}}},
    };
    // Write does not create folders, and without this one the scene cases would write nothing.
    fs::create_directories(root_ / "Scenes");
    for (auto& c : cases) {
        // An empty original stands for a file that did not exist, which is how the scene starts
        // out.
        std::string original = fs::exists(root_ / c.file) ? Read(c.file) : "";
        Write(c.file, c.text);
        auto errors = ValidateContent(root_);
        // A case may expect several errors from one file; further ones are tolerated.
        for (auto& e : c.expect)
            EXPECT_TRUE(HasError(errors, c.file, e.record, e.pointer, e.what))
                << c.name << ": " << e.pointer << " " << e.what << "\nin:\n"
                << Joined(errors);
        // The scene is removed, not written back as empty text, because an empty file is not valid
        // JSON and would disturb the cases after it.
        if (original.empty()) {
            fs::remove(root_ / c.file);
        } else {
            Write(c.file, original);
        }
    }
    // A flight through the icon itself, and in-folder paths, are sound.
    Write(scene,
          icon + R"({"points": [""]}}, "widgets": [{"type": "Image", "picture": "Art/./UI/../UI/x"}]})");
    // The picture path written above resolves to Art/UI/x: a ".." is accepted as long as the path
    // stays in the folder.
    EXPECT_TRUE(ValidateContent(root_).empty()) << Joined(ValidateContent(root_));
}

TEST_F(ContentFaultTest, PriceCyclesAndMissingFoldersAreReportedOtherFilesIgnored) {
    const std::string map = "Games/Configs/Maps/5.json";
    // Lettuce and cola, both priced, made of each other: pricing either would loop.
    Json j = Json::parse(Read(map));
    // Indexes 4 and 7 hold foods 5 and 8. Starting from food 5 the ingredients lead to 8 and from
    // there to 5 again, so the error is expected at food 8, whose ingredient closes the circle.
    j["foods"]["foods"][4]["ingredients"] = Json::array({8});
    j["foods"]["foods"][7]["ingredients"] = Json::array({5});
    Write(map, j.dump());
    auto errors = ValidateContent(root_);
    EXPECT_TRUE(HasError(errors, map, "FoodConfig 8", "/foods/foods/7/ingredients", "leads back to food 5"))
        << Joined(errors);

    std::ofstream(root_ / "Games/Configs/Maps/README.md") << "notes beside the restaurants are not content";
    // The content is broken JSON on purpose: if the backup were read as a restaurant, it would add
    // an error.
    std::ofstream(root_ / "Games/Configs/Maps/5.json.bak") << "{";
    errors = ValidateContent(root_);
    // The map still holds the circle, so the one error left is that one. The count shows both that
    // a circle of two foods is reported once and that the two stray files add nothing.
    EXPECT_EQ(errors.size(), 1u) << Joined(errors);

    fs::remove_all(root_ / "Games/Configs/Maps");
    errors = ValidateContent(root_);
    // With no file to blame, the error names the folder itself, with its closing slash, and the
    // pointer "/".
    EXPECT_TRUE(HasError(errors, "Games/Configs/Maps/", "MapConfigs", "/", "no restaurant file"))
        << Joined(errors);
    // A root that does not exist must give errors, since an empty list would read as sound
    // content.
    EXPECT_FALSE(ValidateContent(root_ / "nowhere").empty());
}

}  // namespace
}  // namespace pantrova
