/*
 * Checks how JSON text becomes records, from single enum values up to files loaded through the
 * cache. The first tests read inline text and compare the error messages, which name the place of
 * each bad field. The fixture tests write files to a temporary folder, point the shared
 * LoaderUtility at it and load by path. Because that loader and the log are shared by the whole
 * process, each fixture test starts by clearing both and afterwards detaches its folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/BoosterCommodity.h"
#include "config/ConfigTestSupport.h"
#include "config/GlobalsConfigs.h"
#include "config/LevelConfig.h"
#include "config/MapConfigs.h"
#include "config/TutorialConfigs.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"

namespace pantrova {
namespace {

using testing::Read;
using testing::ReadErrors;

TEST(EnumReadingTest, NumbersAndNamesReadUnknownValuesAreErrors) {
    struct Case {
        const char* json;
        BoosterType type;
        const char* error;  // empty: reads cleanly
    };
    // Names are case-sensitive, so coin is unknown while 2 is COIN. 99999999999 is whole but above
    // the 32-bit limit of 2147483647, and it gets the same message as 2.5.
    const Case cases[] = {
        {R"({"type": 2})", BoosterType::COIN, ""},
        {R"({"type": "SECOND_CHANCE"})", BoosterType::SECOND_CHANCE, ""},
        {R"({"type": 7})", BoosterType::NONE, "/type: unknown value 7"},
        {R"({"type": "coin"})", BoosterType::NONE, "/type: unknown name \"coin\""},
        {R"({"type": 2.5})", BoosterType::NONE, "/type: expected a whole number or a name"},
        {R"({"type": 99999999999})", BoosterType::NONE, "/type: expected a whole number or a name"},
    };
    for (auto& c : cases) {
        // The value is read only when no error is expected, because Read is meant for text that
        // reads cleanly.
        std::string errors = ReadErrors<BoosterCommodity>(c.json);
        if (*c.error) {
            EXPECT_NE(errors.find(c.error), std::string::npos) << c.json << " -> " << errors;
        } else {
            EXPECT_EQ(errors, "") << c.json;
            EXPECT_EQ(Read<BoosterCommodity>(c.json).type, c.type) << c.json;
        }
    }
    EXPECT_EQ(EnumToString(BoosterType::MORE_TIME_2), "MORE_TIME_2");
    // A value without a name is written as its number, so it can still be seen in a log.
    EXPECT_EQ(EnumToString(static_cast<BoosterType>(8)), "8");
    EXPECT_EQ(EnumToString(LevelPassType::NONE), "NONE");
    LevelFailType fail{};
    EXPECT_TRUE(ParseEnum("NO_LEAVE", fail));
    EXPECT_EQ(fail, LevelFailType::NO_LEAVE);
    EXPECT_EQ(Read<TutorialConfig>(R"({"level": {"map": 5}, "type": "TutorialSteakCookingPack2"})").type,
              TutorialType::TutorialSteakCookingPack2);
}

TEST(RecordReadingTest, ErrorsNameTheJsonPointerOfEveryBadField) {
    // Reading goes on after a bad field, so one pass reports errors from three different tables.
    // In the price list -2 is accepted as a whole number and just index 2, the 3.5, is reported.
    // The time 3.5e38 is a valid number but exceeds the largest float, about 3.4e38.
    std::string errors = ReadErrors<MapConfigs>(R"({"mapid": 5,
        "levels": {"levels": [{"levelId": 5011, "timeout": "soon"}, {"mapId": 5}]},
        "foods": {"foods": [{"id": 1, "price": [1, -2, 3.5]}]},
        "timelines": {"timelines": [{"levelId": 5011, "customers": [{"time": 3.5e38}]}]}})");
    for (const char* expected :
         {"/levels/levels/0/timeout: expected a number", "/levels/levels/1/levelId: missing field",
          "/foods/foods/0/price/2: expected a whole number", "/timelines/timelines/0/customers/0/time"})
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << "\n" << errors;
    // Unlike the many fields with defaults, mapid must be present.
    EXPECT_NE(ReadErrors<MapConfigs>("{}").find("/mapid: missing field"), std::string::npos);
}

class ConfigLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        root_ = std::filesystem::temp_directory_path() / ("pantrova-config-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Games/Configs/Maps");
        resources_ = std::make_unique<Resources>(root_);
        // The cache outlives a single test, so without this a record loaded earlier under the same
        // path would be returned instead of the file written here.
        LoaderUtility::Instance().Clear();
        LoaderUtility::Instance().SetResources(resources_.get());
        Log::ClearRecent();
    }
    void TearDown() override {
        LoaderUtility::Instance().Clear();
        // resources_ is destroyed together with the fixture, after TearDown. The loader holds a
        // plain pointer to it and has to drop that first.
        LoaderUtility::Instance().SetResources(nullptr);
        std::filesystem::remove_all(root_);
    }
    // Takes the path without its extension, as the loader does. The stream is a temporary that
    // closes at the end of the statement, so the file is complete before anything reads it. An
    // existing file is replaced, and the folder must already exist.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(root_ / (path + ".json")) << text;
    }

    std::filesystem::path root_;
    std::unique_ptr<Resources> resources_;
};

TEST_F(ConfigLoaderTest, RecordsAreCachedByPathAndShared) {
    Write("Games/Configs/Maps/5", R"({"mapid": 5, "levels": {"levels": [{"levelId": 5011}]}})");
    auto first = MapConfigs::GetMapConfig(1, 5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->levels.GetLevelConfig(5, 1, 1)->levelId, 5011);
    // The new text has no levels, so a second read would be noticeable; getting the same pointer
    // shows the file was not read again.
    Write("Games/Configs/Maps/5", R"({"mapid": 5})");
    EXPECT_EQ(MapConfigs::GetMapConfig(2, 5), first) << "island is not part of the path; the cache answers";
    EXPECT_EQ(MapConfigs::GetMapConfig(1, 6), nullptr);
    EXPECT_TRUE(Log::Contains("KHONG TIM THAY CONFIG: Games/Configs/Maps/6"));
}

TEST_F(ConfigLoaderTest, MalformedRecordLogsEveryErrorAndLoadsNothing) {
    // Two separate faults: a text where the id should be a number, and a day without its required
    // reward. Both have to appear in the log.
    Write("Games/Configs/GlobalsConfigs",
          R"({"rounds": {"rounds": [{"id": "zero", "levelRegion": "[5011, 5021]", "mapId": 5}]},
              "dailys": {"days": [{"day": 1}]}})");
    EXPECT_EQ(GlobalsConfigs::Instance(), nullptr);
    // The rounds and booster tables are parts of the global record, so when it fails to load they
    // are unavailable as well, even where their own content has no error.
    EXPECT_EQ(RoundMapConfigs::Instance(), nullptr);
    EXPECT_EQ(BoosterUnlockConfigs::Intance(), nullptr);
    EXPECT_TRUE(Log::Contains(
        "Games/Configs/GlobalsConfigs.json: GlobalsConfigs: /rounds/rounds/0/id: expected a whole number"));
    EXPECT_TRUE(Log::Contains("/dailys/days/0/reward: missing field"));

    Write("Games/Configs/GlobalsConfigs", "{\"rounds\": ");
    // Clearing here leaves just the messages of the second load, whose new error shows that the
    // file was read again.
    Log::ClearRecent();
    EXPECT_EQ(GlobalsConfigs::Instance(), nullptr) << "a failed load is not cached";
    EXPECT_TRUE(Log::Contains("not valid JSON"));
}

TEST_F(ConfigLoaderTest, TablesOfTheGlobalRecordShareItsLifetime) {
    Write("Games/Configs/GlobalsConfigs", R"({"rounds": {"rounds": [
        {"id": 0, "levelRegion": "[5011, 5021]", "mapId": 5, "unlockFragmentCount": 3, "totalLevelCount": 2}]},
        "mapconfigs": {"mapconfig": [{"id": 5, "islandId": 1}]}})");
    auto rounds = RoundMapConfigs::Instance();
    ASSERT_NE(rounds, nullptr);
    // Drops the cache's hold on the record while rounds still points into it.
    LoaderUtility::Instance().Clear();
    // The table keeps the whole record alive after the cache let it go.
    EXPECT_EQ(rounds->TotalUnlockKey(5), 3);
    EXPECT_EQ(MapGlobalConfigs::Intance()->GetIsland(5)->islandId, 1);
}

}  // namespace
}  // namespace pantrova
