/*
 * Loads language, ad, avatar, tutorial, store and achievement records from inline JSON and checks
 * their lookups. What a miss gives depends on the record: a language table returns the key itself,
 * ads return a placeholder id, and the lookups by id or level return null. The language test calls
 * ReadConfigText with its own error collector, while the others go through Read.
 */
#include <gtest/gtest.h>

#include "config/AchievementConfigs.h"
#include "config/AdConfigs.h"
#include "config/AvatarConfigs.h"
#include "config/ConfigLoader.h"
#include "config/ConfigTestSupport.h"
#include "config/LanguageConfigs.h"
#include "config/StoreConfigs.h"
#include "config/TutorialConfigs.h"

namespace pantrova {
namespace {

using testing::Read;

TEST(LanguageConfigsTest, TablesBuildTheirLookupOnLoad) {
    JsonErrors errors("inline", "LanguageConfigs");
    // No step between reading and GetString builds the lookup, and "isLoad": false in the text
    // does not keep it from working.
    auto languages = ReadConfigText<LanguageConfigs>(R"({"isLoad": false,
        "en": {"languages": [{"key": "UI_ok", "value": "OK"}, {"key": "UI_ok", "value": "Again"}]},
        "vi": {"languages": [{"key": "UI_ok", "value": "Đồng ý"}]}})",
                                                     errors);
    ASSERT_NE(languages, nullptr) << errors.Joined();
    EXPECT_EQ(languages->en.GetString("UI_ok"), "OK") << "a repeated key keeps its first text";
    EXPECT_EQ(languages->en.GetString("UI_missing"), "UI_missing");
    EXPECT_EQ(languages->Table(LanguageType::vi).GetString("UI_ok"), "Đồng ý");
    EXPECT_EQ(languages->Table(static_cast<LanguageType>(9)).GetString("UI_ok"), "OK")
        << "outside 0 to 6: English";
    // The German table is missing from the JSON, yet it can still be asked. Its fallback is the
    // key, not the English "OK": only an unknown language type switches to English.
    EXPECT_EQ(languages->de.GetString("UI_ok"), "UI_ok") << "an absent table shows keys";
}

TEST(LanguageConfigsTest, DisplayNames) {
    struct Case {
        int type;
        const char* name;
    };
    // The numbers pin the enum's order, so a language inserted in the middle would fail here. 7
    // and -1 lie just outside the range on either side.
    for (auto c : {Case{0, "Deutsch"}, Case{1, "English"}, Case{2, "Español"}, Case{3, "Français"},
                   Case{4, "Indonesia"}, Case{5, "Italiano"}, Case{6, "Tiếng Việt"}, Case{7, "English"},
                   Case{-1, "English"}})
        EXPECT_EQ(LanguageConfig::LanguageName(static_cast<LanguageType>(c.type)), c.name) << c.type;
}

TEST(AdConfigsTest, PlaceholdersUntilFilledAndTestIdsWhenTesting) {
    auto ads = Read<AdConfigs>(R"({"ANDROID": {"videoNet": {"appid": "live-app"}},
                                   "IOS": {"videoNet": {"appid": "ios-app"}},
                                   "TEST": {"videoNet": {"appid": "test-app"}}})");
    EXPECT_EQ(ads.GetVideoNetId().appid, "live-app");
    // ANDROID has no display entry in the JSON, so the record's default id shows through.
    EXPECT_EQ(ads.GetDisplayNetId().appid, "YOUR_APP_ID");
    // The flag is consulted at each call, so the same loaded record switches to the TEST ids
    // without being read again.
    ads.isTest = true;
    EXPECT_EQ(ads.GetVideoNetId().appid, "test-app");
    EXPECT_EQ(ToJson(ads).begin().key(), "ANDROID");
}

TEST(AvatarConfigsTest, FramesMatchByDecimalText) {
    auto avatars = Read<AvatarConfigs>(R"({"avatars": [{"id": "0", "spr": "a0"}, {"id": "chef", "spr": "a1"}],
                                           "frames": [{"id": 1, "spr": "f1"}, {"id": 10, "spr": "f10"}]})");
    EXPECT_EQ(avatars.GetAvatarConfig("chef")->spr, "a1");
    // An id that is no entry's, such as a picture address, gives null rather than a default
    // avatar.
    EXPECT_EQ(avatars.GetAvatarConfig("https://example.invalid/me.png"), nullptr);
    EXPECT_EQ(avatars.GetFrameConfig("10")->spr, "f10");
    // Frame ids are numbers but are compared as text: "01" would equal 1 if it were parsed, yet it
    // differs from "1".
    EXPECT_EQ(avatars.GetFrameConfig("01"), nullptr);
    EXPECT_EQ(avatars.GetFrameConfig(""), nullptr);
}

TEST(OtherRecordsTest, TutorialStoreAndAchievementLookups) {
    auto tutorials = Read<TutorialConfigs>(R"({"tutorials": [
        {"id": 1, "level": {"island": 1, "map": 5, "level": 1, "levelLegion": 1, "state": 1}, "type": 0},
        {"id": 2, "level": {"island": 1, "map": 5, "level": 2, "levelLegion": 2, "state": 1}, "type": 1}]})");
    EXPECT_EQ(tutorials.IsTutorial(5, 2, 1)->type, TutorialType::TutorialSteakCookingPack2);
    // The island differs as well, 3 against 1, and is ignored too. Map, level and state decide,
    // whereas booster unlocks compare levelLegion instead of level.
    EXPECT_EQ(tutorials.IsTutorial(ScheduleLevel(3, 5, 1, 99, 1))->id, 1) << "levelLegion is not compared";
    // Map 5, level 1 has a tutorial, but only in state 1.
    EXPECT_EQ(tutorials.IsTutorial(5, 1, 2), nullptr);

    auto store = Read<StoreConfigs>(R"({"shopBoostersConfig": {"configs": [
        {"id": 4, "name": "n", "boosters": [{"type": "PUDDING", "value": 3}], "price": {"type": 3, "value": 9},
         "unlock": true}]}})");
    const ShopBoosterConfig* item = store.GetShopBoostersConfig().GetConfig(4);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->unlock);
    // The price gives its type as the number 3 and the boosters theirs by name; both forms can be
    // mixed within one item.
    EXPECT_EQ(item->price, BoosterCommodity(BoosterType::DIAMOND, 9));
    EXPECT_EQ(item->boosters[0].type, BoosterType::PUDDING);
    EXPECT_EQ(store.GetShopBoostersConfig().GetConfig(5), nullptr);

    // The entry gives only some fields, and leaving out the rest does not stop it from loading.
    auto achievements =
        Read<AchievementConfigs>(R"({"configs": [{"id": 3, "targets": [1, 5], "coinSteps": [10]}]})");
    EXPECT_EQ(achievements.GetConfig(3)->targets.size(), 2u);
    EXPECT_EQ(achievements.GetConfig(4), nullptr);
}

}  // namespace
}  // namespace pantrova
