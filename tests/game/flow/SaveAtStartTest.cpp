#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "config/LanguageConfigs.h"
#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/SaveCodec.h"
#include "data/UserDatas.h"
#include "data/UserSettingData.h"
#include "flow/GameManager.h"
#include "flow/MessageBox.h"
#include "flow/SceneName.h"
#include "platform/DesktopDevice.h"
#include "platform/Services.h"
#include "platform/widgets/Text.h"
#include "services/localization/LanguageManager.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {

// A cold start on a store that a previous run (or another program) left as `plant` makes it.
struct StartOn : test::GameWorld {
    explicit StartOn(const std::function<void(MemoryKeyValueStore&)>& plant) {
        plant(store);
        Start();
    }
    // Home, and a few frames more for the message box to come up.
    bool ReachHome() {
        bool home = ReachScene(SceneName::HOME);
        engine.StepFrames(3);
        return home;
    }
    // The text of the message box on screen, none when it is not shown.
    std::optional<std::string> Message() const {
        auto* box = MessageBox::Instance();
        if (!box->IsShown() || !box->txtContent) return std::nullopt;
        return box->txtContent->text;
    }
};

// A player's record as the game writes it: 4321 coins, German.
std::string GoodRecord() {
    std::string text;
    {
        StartOn first([](MemoryKeyValueStore&) {});
        EXPECT_TRUE(first.ReachHome());
        UserDatas::Instance()->SetValueCommodiy(BoosterType::COIN, 4321);
        UserDatas::Instance()->setting.language = LanguageType::de;
        GameDataManager::Instance().SaveData(true);
        first.engine.StepFrames(1);  // a frame's saves reach the store at its end
        text = *first.store.FlushedText(GameDefine::USER_DATA);
    }
    return text;
}

std::string German(const std::string& key) {
    return LanguageConfigs::Instance()->Table(LanguageType::de).GetString(key);
}

void Plant(MemoryKeyValueStore& store, const std::string& key, const std::string& text) {
    store.SetText(key, text);
    store.Flush();
}

}  // namespace

// Each planted save, what the player then has, what they are told and what is kept.
TEST(SaveAtStart, PlantedRecordsKeepTheProgressAndTellThePlayer) {
    const std::string good = GoodRecord();
    using Source = GameDataManager::LoadSource;
    struct Case {
        const char* name;
        std::optional<std::string> main, backup;
        Source source;
        int64_t coins;
        const char* message;  // text key of the message box, null for none
        size_t quarantined;
    };
    const Case cases[] = {
        {"a good record", good, std::nullopt, Source::Stored, 4321, nullptr, 0},
        {"an object of something else beside a good backup", R"({"a":"b"})", good, Source::Backup, 4321,
         "UI_save_restored", 1},
        {"an empty object beside a good backup", "{}", good, Source::Backup, 4321, "UI_save_restored", 1},
        {"a record followed by a NUL and garbage", good + std::string("\0garbage", 8), good, Source::Backup,
         4321, "UI_save_restored", 1},
        {"truncated, with no backup", good.substr(0, good.size() / 2), std::nullopt, Source::NewPlayer, 0,
         "UI_save_new_game", 1},
        {"unreadable record and backup", "[]", "{}", Source::NewPlayer, 0, "UI_save_new_game", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn w([&](MemoryKeyValueStore& store) {
            if (c.main) Plant(store, GameDefine::USER_DATA, *c.main);
            if (c.backup) Plant(store, GameDataManager::BACKUP_KEY, *c.backup);
        });
        ASSERT_TRUE(w.ReachHome());
        auto& data = GameDataManager::Instance();
        EXPECT_EQ(data.LastLoadSource(), c.source);
        EXPECT_EQ(UserDatas::Instance()->Balance(BoosterType::COIN), c.coins);
        ASSERT_EQ(data.QuarantinedKeys().size(), c.quarantined);
        if (c.quarantined > 0) {
            EXPECT_EQ(w.store.FlushedText(data.QuarantinedKeys()[0]), c.main);
        }
        if (c.message) {
            // In the language of the record that was kept: German for the good one.
            std::string expected = c.source == Source::Backup
                                       ? German(c.message)
                                       : LanguageManager::Instance()->GetString(c.message);
            EXPECT_EQ(w.Message(), expected);
        } else {
            EXPECT_EQ(w.Message(), std::nullopt);
        }
        // The backup only ever follows a record that passed every check.
        if (c.source != Source::NewPlayer) {
            GameDatas backup;
            JsonErrors errors("backup", "GameDatas");
            ASSERT_TRUE(SaveCodec::Parse(*w.store.FlushedText(GameDataManager::BACKUP_KEY), backup, errors))
                << errors.Joined();
            EXPECT_EQ(backup.userDatas.Balance(BoosterType::COIN), 4321);
        }
    }
}

// Another program holds the save at start: the load waits for it, and one that stays held gives
// a session that never writes, so the record is there for the next start. So does a store that
// cannot be read at all (a browser whose store would not open), and the player is told which.
TEST(SaveAtStart, HeldAndUnreadableStoresAreLeftUntouched) {
    const std::string good = GoodRecord();
    struct Case {
        const char* name;
        int retries;  // Retry calls until the other program lets go; negative: never
        bool unreadable;
        bool readOnly;
        int64_t coins;
    };
    const Case cases[] = {
        {"let go after a second", 4, false, false, 4321},
        {"held for the whole start", -1, false, true, 0},
        {"unreadable", 0, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn w([&](MemoryKeyValueStore& store) {
            Plant(store, GameDefine::USER_DATA, good);
            Plant(store, GameDataManager::BACKUP_KEY, good);
            store.SimulateHeld(c.retries);
            if (c.unreadable) store.SimulateUnreadable();
        });
        // A session that cannot read the save still speaks the player's language: the device's.
        DesktopDevice phone(::testing::TempDir());
        phone.SetPreferredLanguage("de");
        Services::Get().device = &phone;
        if (!c.unreadable) {
            ASSERT_TRUE(
                w.engine.StepUntil([] { return GameDataManager::Instance().IsWaitingForStore(); }, 60));
        }
        ASSERT_TRUE(w.ReachHome());
        auto& data = GameDataManager::Instance();
        EXPECT_FALSE(data.IsWaitingForStore());
        EXPECT_EQ(data.IsReadOnly(), c.readOnly);
        EXPECT_EQ(UserSettingData::Instance()->language, LanguageType::de);
        EXPECT_EQ(UserDatas::Instance()->Balance(BoosterType::COIN), c.coins);
        if (c.readOnly) {
            EXPECT_EQ(w.Message(), LanguageManager::Instance()->GetString(
                                       c.unreadable ? "UI_save_unreadable" : "UI_save_read_only"));
            int flushes = w.store.FlushCount();
            UserDatas::Instance()->AddValueCommodiy(BoosterType::COIN, 50);
            w.store.SimulateHeld(0);  // the other program lets go later in the session
            UserDatas::Instance()->AddValueCommodiy(BoosterType::COIN, 50);
            GameDataManager::Instance().FlushPending();
            EXPECT_EQ(w.store.FlushCount(), flushes);
            EXPECT_EQ(w.store.FlushedText(GameDefine::USER_DATA), good);
        } else {
            EXPECT_EQ(w.Message(), std::nullopt);
        }
        Services::Get().device = nullptr;
    }
}
