/*
 * Checks when the game's record reaches the key-value store, which copy a start picks, and that a
 * record survives writing and reading. Tests plant or save a text, start again, then look at
 * LastLoadSource, the quarantined keys and the flushed texts. A start takes the main record if it
 * reads, else the backup, else a new player, and keeps an unreadable text under a key of its own.
 * Flushed text in the in-memory store plays the part of the disk and outlives the manager, which
 * after a reset is given its store and content before it loads.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DataTestSupport.h"
#include "data/GameDefine.h"
#include "data/SaveCodec.h"

using namespace pantrova;
using namespace pantrova::test;

namespace {

// The store belongs to the fixture and the loaded record to the manager, so ResetInstance drops
// the record and leaves the stored texts for the next load.
class SaveLoadTest : public DataTest {
protected:
    // Stores `text` as what a previous run left behind.
    void StoreFlushed(const std::string& key, const std::string& text) {
        // SetText alone leaves a pending change; the flush after it is what makes the text count
        // as left by an earlier run.
        store.SetText(key, text);
        store.Flush();
    }
    // Returns a new player's record as text and leaves a manager with nothing loaded. The text has
    // to be taken before ResetInstance, since Datas() is reached through the manager being
    // dropped.
    std::string NewPlayerText() {
        NewPlayer();
        std::string text = SaveCodec::Write(Datas());
        GameDataManager::ResetInstance();
        Manager().SetStore(&store);
        Manager().SetContent(FixtureContent());
        // Clears both slots a start reads, so a later load finds what the caller plants and not
        // the record NewPlayer stored.
        store.DeleteKey(GameDefine::USER_DATA);
        store.DeleteKey(GameDataManager::BACKUP_KEY);
        store.Flush();
        return text;
    }
};

// Two saves are at work: one flushed during the first start, and a delayed one that Update carries
// out 60 seconds later.
TEST_F(SaveLoadTest, FirstStartFlushesAtOnceAndOnceMore60SecondsLater) {
    NewPlayer();
    EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::NewPlayer);
    ASSERT_TRUE(store.FlushedText(GameDefine::USER_DATA));
    int flushes = store.FlushCount();
    // The closing save of the new record is the last one written.
    store.SetText("probe", "x");
    // 59 s is short of the delay, so the count stands still; the next 1.5 s bring the total to
    // 60.5 s and the flush happens. The check asks for more flushes, not for exactly one.
    Manager().Update(59.f);
    EXPECT_EQ(store.FlushCount(), flushes);
    Manager().Update(1.5f);
    EXPECT_GT(store.FlushCount(), flushes);
    EXPECT_EQ(Manager().PendingFlushCount(), 0u);
    EXPECT_TRUE(Log::Contains("Complete Save User data"));
}

TEST_F(SaveLoadTest, WalletThenSettingsFlushesNowAndSixtySecondsAfterTheSecond) {
    NewPlayer();
    // Gets the new player's own delayed save out of the way, so that the flushes counted from here
    // are caused by this test's two changes.
    Manager().FlushPending();
    int flushes = store.FlushCount();
    UserProfile::Instance().AddBooster(BoosterType::COIN, 5);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    Manager().Update(30.f);
    User().setting.ChangeLanguage(LanguageType::vi);
    EXPECT_TRUE(store.HasPendingChanges());
    // The delay runs from the settings change. Now 30 + 59 = 89 s have passed since the wallet
    // change and the language is still unflushed, which also shows that the coins left no 60 s
    // flush of their own behind.
    Manager().Update(59.f);
    EXPECT_TRUE(store.HasPendingChanges());
    // 59 + 1 is exactly 60, so the delay ends on the sixtieth second and not after it. The total
    // is two flushes: one for the coins, one for the language.
    Manager().Update(1.f);
    EXPECT_EQ(store.FlushCount(), flushes + 2);
    EXPECT_FALSE(store.HasPendingChanges());
}

TEST_F(SaveLoadTest, PendingFlushIsMadeOnQuit) {
    NewPlayer();
    // Empties the queue first, so the language change is the one thing the second FlushPending has
    // to write.
    Manager().FlushPending();
    User().setting.ChangeLanguage(LanguageType::fr);
    Manager().FlushPending();  // the app goes to the background
    EXPECT_EQ(Manager().PendingFlushCount(), 0u);
    Restart();
    // Reading the language back proves that FlushPending wrote the changed record and did not
    // merely empty its queue.
    EXPECT_EQ(User().setting.language, LanguageType::fr);
}

TEST_F(SaveLoadTest, StoredRecordIsUsedUnchanged) {
    NewPlayer();
    // Coins and nickname get values a new player does not have, so defaults applied again on load
    // would show up in the text comparison below.
    User().SetValueCommodiy(BoosterType::COIN, 77);
    User().info.nickname = "Kept";
    // With true the save is flushed before the call returns; the next line dereferences the
    // flushed text without a check and depends on that.
    Manager().SaveData(true);
    std::string text = *store.FlushedText(GameDefine::USER_DATA);
    Restart();
    EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::Stored);
    EXPECT_EQ(SaveCodec::Write(Datas()), text);  // no new-player defaults applied again
    // A start that reads the main record also copies it, byte for byte, to the backup slot. The
    // recovery tests further down build on this.
    EXPECT_EQ(store.FlushedText(GameDataManager::BACKUP_KEY), text);
}

// Gives fields values that differ from the defaults, saves, restarts and compares the whole text.
// A field that is written but not read back, or the reverse, would fall back to its default and
// break the comparison.
TEST_F(SaveLoadTest, RoundTripOfARecordWithEveryFieldSet) {
    NewPlayer();
    // This reference leads into the current manager's record. It is used up to the Restart below;
    // after that the test asks Datas() again.
    GameDatas& d = Datas();
    d.userDatas.info = {"device-7", "Ünïcode ☕", "12", "4", "chef@example.org"};
    d.userDatas.SetValueCommodiy(BoosterType::COIN,
                                 9'007'199'254'740'993);  // 2^53 + 1: exact only as an integer
    d.userDatas.AddBooster(BoosterType::SECOND_CHANCE, 2);
    d.userDatas.setting = {LanguageType::vi, true, false, false, 17};
    d.userDatas.dailyReward = {200, 6, true};
    d.userDatas.wheelLucky.timespin = 133'000'000'000'000'000;
    // Resets the whole struct first; done after the assignments below, it would wipe them.
    d.userDatas.energyFreeTime = {};
    d.userDatas.energyFreeTime.timeStartFree = 133'000'000'000'000'001;
    d.userDatas.energyFreeTime.timeStartAdd = 133'000'000'000'000'002;
    // 0.1 has no exact binary form, so the text needs enough digits to give back the same float.
    // The check after the restart is for exact equality.
    d.userDatas.energyFreeTime.timeFull = 0.1f;
    d.levelDatas.current = {2, 6, 3, 44, 2};
    d.levelDatas.CompleteRound(RoundMapConfig{1, "[6011, 6201]", 5, 6, 1, 40});
    d.levelDatas.levels = {LevelData(5, 1, 3), LevelData(6, 2, 1)};
    // The constructor takes map, level and states but no island, hence the separate assignment.
    d.levelDatas.levels[1].island = 2;
    d.upgradeDatas.UpgradeFoodData(1, 5, 2);
    d.upgradeDatas.SetUpgradeFoodData(2, 6, 30, {601, 602});
    AchievementData& a = d.achievementDatas.achievements[0];
    a.current = 2;
    a.isComplete = a.isShow = true;
    RemoteGameData remote;
    // Has to be non-zero: FetchRemoteData refuses a record with versions 0, and there would be no
    // remote part to compare.
    remote.versions = 4;
    remote.countAds = 2;
    remote.android.videoNet.appid = "app-a";
    remote.ios.socialNet.rewardVideo = "rv-i";
    Manager().FetchRemoteData(remote);
    Manager().SaveData(true);
    std::string saved = SaveCodec::Write(d);
    // Looks for the digits themselves. A trip through a double would round 9007199254740993 to
    // 9007199254740992, and comparing two texts rounded alike would not notice.
    EXPECT_NE(saved.find("\"value\":9007199254740993"), std::string::npos);

    Restart();
    ASSERT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::Stored);
    EXPECT_EQ(SaveCodec::Write(Datas()), saved);
    EXPECT_EQ(User().info.nickname, "Ünïcode ☕");
    EXPECT_EQ(User().energyFreeTime.timeFull, 0.1f);
    EXPECT_EQ(User().Balance(BoosterType::COIN), 9'007'199'254'740'993);
    ASSERT_TRUE(Manager().GetRemoteGameLocalData());
    EXPECT_EQ(Manager().GetRemoteGameLocalData()->ios.socialNet.rewardVideo, "rv-i");
}

TEST_F(SaveLoadTest, FieldsAreWrittenInDeclarationOrder) {
    NewPlayer();
    Json j = Json::parse(SaveCodec::Write(Datas()));
    // Lists the keys in the order Json holds them, so the test depends on a Json type that keeps
    // the order of the text. One that sorts its keys would put achievementDatas first and fail the
    // first check.
    auto keys = [](const Json& o) {
        std::vector<std::string> out;
        for (auto it = o.begin(); it != o.end(); ++it) out.push_back(it.key());
        return out;
    };
    using V = std::vector<std::string>;
    // A new player has no remote record, and the key is then left out altogether instead of being
    // written as null.
    EXPECT_EQ(keys(j), (V{"userDatas", "levelDatas", "upgradeDatas", "achievementDatas"}));
    EXPECT_EQ(keys(j["userDatas"]), (V{"info", "boosters", "setting", "dailyReward", "wheelLucky",
                                       "energyFreeTime", "recipeHints"}));
    EXPECT_EQ(keys(j["userDatas"]["info"]), (V{"id", "nickname", "avatar", "frame", "email"}));
    EXPECT_EQ(keys(j["userDatas"]["setting"]),
              (V{"language", "isRate", "isSound", "isMusic", "levelShowAds", "relaxedKitchen", "leftHanded",
                 "largerText", "reducedMotion"}));
    EXPECT_EQ(keys(j["userDatas"]["energyFreeTime"]), (V{"timeStartFree", "timeStartAdd", "timeFull"}));
    // The maps whose island reward was paid follow the record's own fields.
    EXPECT_EQ(keys(j["levelDatas"]), (V{"current", "rounds", "levels", "rewardedMaps"}));
    EXPECT_EQ(keys(j["achievementDatas"]["achievements"][0]),
              (V{"id", "total", "current", "level", "countLevel", "isComplete", "isShow", "rewards"}));
    EXPECT_EQ(keys(j["upgradeDatas"]["upgrades"][0]["foods"][0]), (V{"id", "level", "foodIds"}));
    // Pins the form of a wallet entry: the type is stored as a number, 2 for COIN. The
    // malformed-record cases search for this very text.
    EXPECT_EQ(j["userDatas"]["boosters"][0], Json::parse(R"({"type":2,"value":0})"));
}

// Versions 0 stands for "no remote record", both when one is fetched and when one is already in
// the data.
TEST_F(SaveLoadTest, RemoteRecord) {
    NewPlayer();
    EXPECT_FALSE(Manager().GetRemoteGameLocalData());
    RemoteGameData refused;
    Manager().FetchRemoteData(refused);
    EXPECT_TRUE(Log::Contains("versions 0"));
    EXPECT_FALSE(Datas().remoteGameDatas);
    // A stored record that reads back with versions 0 counts as none.
    Datas().remoteGameDatas = RemoteGameData{};
    EXPECT_FALSE(Manager().GetRemoteGameLocalData());
    RemoteGameData fetched;
    fetched.versions = 2;
    Manager().FetchRemoteData(fetched);
    // A refused fetch must leave the accepted record alone, so versions stays 2 and is not
    // replaced by 0.
    Manager().FetchRemoteData(refused);
    ASSERT_TRUE(Manager().GetRemoteGameLocalData());
    EXPECT_EQ(Manager().GetRemoteGameLocalData()->versions, 2);
}

TEST_F(SaveLoadTest, CorruptRecordIsKeptAsideAndTheBackupUsed) {
    NewPlayer();
    User().SetValueCommodiy(BoosterType::COIN, 321);
    Restart();  // a good start refreshes the backup
    // The backup holds 321 coins by now. The main slot gets a text cut off in the middle of a key,
    // which no parser can complete.
    StoreFlushed(GameDefine::USER_DATA, "{\"userDatas\": {\"boo");
    Restart();
    EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::Backup);
    EXPECT_EQ(User().Balance(BoosterType::COIN), 321);
    ASSERT_EQ(Manager().QuarantinedKeys().size(), 1u);
    // The key belongs to the manager that did this load, so it is used before the next Restart.
    const std::string& key = Manager().QuarantinedKeys()[0];
    // rfind with position 0 can match at the start only, which makes this a prefix test; the rest
    // of the key is left open.
    EXPECT_EQ(key.rfind("USER_DATA_CORRUPT_2026", 0), 0u) << key;
    EXPECT_EQ(store.FlushedText(key), "{\"userDatas\": {\"boo");
    EXPECT_TRUE(Log::Contains("CAN NOT PARSE USER DATA: USER_DATA"));
    // The restored record is what the next start reads.
    Restart();
    // Stored, not Backup: recovering from the backup also put the good record back into the main
    // slot.
    EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::Stored);
    EXPECT_EQ(User().Balance(BoosterType::COIN), 321);
}

TEST_F(SaveLoadTest, CorruptRecordAndBackupStartANewPlayerKeepingBoth) {
    StoreFlushed(GameDefine::USER_DATA, "not json");
    // An empty text is not the same as an absent key. It counts as an unreadable backup and is
    // kept aside too, which is why two quarantined keys are expected.
    StoreFlushed(GameDataManager::BACKUP_KEY, "");
    Manager().LoadData();
    EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::NewPlayer);
    ASSERT_EQ(Manager().QuarantinedKeys().size(), 2u);
    // Both copies are made during one start, so the keys have to differ or the second copy would
    // replace the first.
    EXPECT_NE(Manager().QuarantinedKeys()[0], Manager().QuarantinedKeys()[1]);
    EXPECT_EQ(store.FlushedText(Manager().QuarantinedKeys()[0]), "not json");
    EXPECT_EQ(store.FlushedText(Manager().QuarantinedKeys()[1]), "");
    // Five FLASH is part of a new player's wallet and shows that the defaults were applied.
    EXPECT_EQ(User().Balance(BoosterType::FLASH), 5);
    EXPECT_TRUE(Log::Contains("USER_DATA_BACKUP: GameDatas: /: the stored text is empty"));
}

// The new player's record may replace the unreadable one only together with the copy kept aside.
// While flushes fail neither lands, and the old text stays where it was.
TEST_F(SaveLoadTest, UnreadableSaveIsNotOverwrittenWhileFlushesFail) {
    StoreFlushed(GameDefine::USER_DATA, "{\"levelDatas\": 7}");
    // Switched on after planting the text, because StoreFlushed itself needs a working flush.
    store.SetFailFlushes(true);
    Manager().LoadData();
    EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::NewPlayer);
    EXPECT_EQ(store.FlushedText(GameDefine::USER_DATA), "{\"levelDatas\": 7}");
    store.SetFailFlushes(false);
    Manager().SaveData(true);
    // The copy kept aside and the new record land together.
    EXPECT_EQ(store.FlushedText(Manager().QuarantinedKeys()[0]), "{\"levelDatas\": 7}");
    EXPECT_NE(store.FlushedText(GameDefine::USER_DATA), "{\"levelDatas\": 7}");
}

TEST_F(SaveLoadTest, FailedImmediateFlushIsRetriedByTheNext) {
    NewPlayer();
    store.SetFailFlushes(true);
    // The flush fails but the coins stay in the record in memory. The next successful flush, here
    // caused by a diamond, writes the whole record and carries the 50 coins with it.
    UserProfile::Instance().AddBooster(BoosterType::COIN, 50);
    EXPECT_TRUE(Log::Contains("could not be flushed"));
    store.SetFailFlushes(false);
    UserProfile::Instance().AddBooster(BoosterType::DIAMOND, 1);
    Restart();
    EXPECT_EQ(User().Balance(BoosterType::COIN), 50);
}

// Each stored text, as a previous run (or a damaged disk) might leave it.
TEST_F(SaveLoadTest, MalformedStoredRecords) {
    // The starting point for the cases. They are all built before the loop, which resets the
    // manager and the store.
    const std::string good = NewPlayerText();
    // Changes the first match only. A pattern that is not found fails the test, so a change in the
    // written format cannot quietly turn a case into a load of the unedited record.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    // The good record with one change made to its JSON.
    auto edited = [&](const std::function<void(Json&)>& change) {
        // Goes through parsed JSON, so the result is well-formed and only its content is wrong.
        // Cases with broken syntax, duplicate keys or odd number forms use `replaced` or build
        // their text by hand.
        Json j = Json::parse(good);
        change(j);
        return j.dump();
    };
    // The first wallet entry exactly as written, which is why errors about it name boosters/0.
    // Doubling it puts the copy at index 1, and that is the entry reported.
    const std::string coin = "{\"type\":2,\"value\":0}";
    // `error` is a fragment searched for in the log, so it may hold just the path or just the end
    // of a message.
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // null: the record loads
    };
    // A case should have a single thing wrong. The spaces after the oversized record are valid
    // JSON, so size alone can refuse it. The wrong-typed levelDatas renames the real one to "x",
    // an unknown field, and those are ignored. The NUL case passes the length 8, one NUL plus
    // seven letters, because a plain C string would end at its first byte.
    const Case cases[] = {
        {"as written", good, nullptr},
        {"unknown field", replaced("{\"userDatas\"", "{\"futureField\":[1,2],\"userDatas\""), nullptr},
        {"missing sub-records", "{\"userDatas\":{\"boosters\":[" + coin + "]}}",
         "/levelDatas: missing field"},
        {"an empty object", "{}", "/userDatas: missing field"},
        {"an object of something else", "{\"a\":\"b\"}", "/levelDatas: missing field"},
        {"a byte-order mark and an empty object", "\xEF\xBB\xBF{}", "/userDatas: missing field"},
        {"no wallet", edited([](Json& j) { j["userDatas"].erase("boosters"); }),
         "/userDatas/boosters: missing field"},
        {"no coin entry", edited([](Json& j) { j["userDatas"]["boosters"].erase(0); }),
         "/userDatas/boosters: no wallet entry of type COIN"},
        {"no rounds", edited([](Json& j) { j["levelDatas"].erase("rounds"); }),
         "/levelDatas/rounds: missing field"},
        {"no open round", edited([](Json& j) { j["levelDatas"]["rounds"] = Json::array(); }),
         "/levelDatas/rounds: no open round"},
        {"no current level", edited([](Json& j) { j["levelDatas"]["current"].erase("levelLegion"); }),
         "/levelDatas/current/levelLegion: missing field"},
        {"a NUL and garbage after the record", good + std::string("\0garbage", 8), "a NUL byte at byte"},
        {"text after the record", good + " {}", "/: not valid JSON"},
        {"a level listed twice", edited([](Json& j) {
             // Both entries are valid by themselves with states 1, so the repeated level is the
             // fault, reported at index 1.
             Json level = {{"island", 1}, {"map", 5}, {"level", 1}, {"states", 1}};
             j["levelDatas"]["levels"] = Json::array({level, level});
         }),
         "/levelDatas/levels/1: a second entry of the same level"},
        {"an achievement listed twice", edited([](Json& j) {
             auto& list = j["achievementDatas"]["achievements"];
             list.push_back(list[0]);
         }),
         "a second entry of the same achievement"},
        {"an upgrade line listed twice", edited([](Json& j) {
             auto& foods = j["upgradeDatas"]["upgrades"][0]["foods"];
             foods.push_back(foods[0]);
         }),
         "a second entry of the same upgrade line"},
        {"larger than a save can be", good + std::string(SaveCodec::MAX_TEXT_BYTES, ' '),
         "more than a save can be"},
        {"remote record null", replaced("{\"userDatas\"", "{\"remoteGameDatas\":null,\"userDatas\""),
         nullptr},
        {"empty", "", "/: the stored text is empty"},
        {"truncated after one byte", good.substr(0, 1), "/: not valid JSON"},
        {"truncated at a third", good.substr(0, good.size() / 3), "/: not valid JSON"},
        {"truncated at half", good.substr(0, good.size() / 2), "/: not valid JSON"},
        {"truncated by one byte", good.substr(0, good.size() - 1), "/: not valid JSON"},
        {"zero-filled", std::string(good.size(), '\0'), "/: a NUL byte at byte 0"},
        {"trailing comma", replaced("]}}", "],}}"), "/: not valid JSON"},
        {"a list at the top", "[]", "/: expected an object, found a list"},
        {"duplicate key", replaced("{\"userDatas\"", "{\"levelDatas\":{},\"userDatas\""),
         "/levelDatas: duplicate key"},
        {"duplicate nested key", replaced(coin, "{\"type\":2,\"value\":0,\"value\":9}"),
         "/userDatas/boosters/0/value: duplicate key"},
        {"sub-record of the wrong type", replaced("\"levelDatas\":{", "\"levelDatas\":[],\"x\":{"),
         "/levelDatas: expected an object, found a list"},
        {"balance as text", replaced(coin, "{\"type\":2,\"value\":\"0\"}"),
         "/userDatas/boosters/0/value: expected a whole number, found a text"},
        {"flag as number", replaced("\"isRate\":false", "\"isRate\":0"),
         "/userDatas/setting/isRate: expected true or false"},
        {"3000000000 in a 32-bit field", replaced("\"levelShowAds\":0", "\"levelShowAds\":3000000000"),
         "/userDatas/setting/levelShowAds: number 3000000000 is out of range"},
        {"2^63 coins", replaced(coin, "{\"type\":2,\"value\":9223372036854775808}"),
         "/userDatas/boosters/0/value: number 9223372036854775808 is out of range"},
        {"1e400 coins", replaced(coin, "{\"type\":2,\"value\":1e400}"), "number overflow parsing '1e400'"},
        {"1.5 coins", replaced(coin, "{\"type\":2,\"value\":1.5}"),
         "/userDatas/boosters/0/value: expected a whole number, found 1.5"},
        {"negative balance", replaced(coin, "{\"type\":2,\"value\":-40}"),
         "/userDatas/boosters/0/value: negative amount -40"},
        {"unknown booster type", replaced(coin, "{\"type\":99,\"value\":0}"),
         "/userDatas/boosters/0/type: unknown value 99"},
        {"second entry of a type", replaced(coin, coin + "," + coin),
         "/userDatas/boosters/1/type: a second wallet entry"},
        {"streak day 9", replaced("\"numOfDay\":1", "\"numOfDay\":9"),
         "/userDatas/dailyReward/numOfDay: 9 is outside 1..7"},
        {"NaN-like free time", replaced("\"timeFull\":0.0", "\"timeFull\":-1.0"),
         "/userDatas/energyFreeTime/timeFull"},
        {"invalid UTF-8", replaced("\"nickname\":\"", "\"nickname\":\"\xC3\x28"), "/: not valid JSON"},
        {"deep nesting", std::string(100000, '['), "nested deeper than 32 levels"},
        {"deep nesting in a field",
         replaced("\"email\":\"\"", "\"email\":" + std::string(40, '[') + std::string(40, ']')),
         "/userDatas/info/email/0/0/0"},
        {"three-state level 4",
         replaced("\"levels\":[]", "\"levels\":[{\"island\":1,\"map\":5,\"level\":1,\"states\":4}]"),
         "/levelDatas/levels/0/states: 4 is outside 1..3"},
    };
    // Each case gets a new manager and an empty store, loads once, and expects either the stored
    // record or a new player with the text kept aside.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataManager::ResetInstance();
        Manager().SetStore(&store);
        Manager().SetContent(FixtureContent());
        // Assigned in place, so the pointer handed to SetStore stays valid. It also drops the
        // backup that a good case leaves behind; with it, the next bad case would load from Backup
        // instead of starting a new player.
        store = MemoryKeyValueStore();
        StoreFlushed(GameDefine::USER_DATA, c.text);
        // Must come before the load, or a message from an earlier case could satisfy the Contains
        // checks below.
        Log::ClearRecent();
        Manager().LoadData();
        ASSERT_NE(Manager().Datas(), nullptr);  // the game runs either way
        if (!c.error) {
            EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::Stored)
                << Log::Recent().back();
            EXPECT_TRUE(Manager().QuarantinedKeys().empty());
            continue;
        }
        EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::NewPlayer);
        EXPECT_TRUE(Log::Contains("USER_DATA: GameDatas: /"));
        // The lambda is called on the spot to join the recent log into the failure message; gtest
        // evaluates it only if the check fails.
        EXPECT_TRUE(Log::Contains(c.error)) << [] {
            std::string all;
            for (auto& l : Log::Recent()) all += l + "\n";
            return all;
        }();
        ASSERT_EQ(Manager().QuarantinedKeys().size(), 1u);
        // The copy has to equal the planted text byte for byte, embedded NULs and invalid UTF-8
        // included.
        EXPECT_EQ(store.FlushedText(Manager().QuarantinedKeys()[0]), c.text);
        EXPECT_EQ(User().Balance(BoosterType::FLASH), 5);
    }
}

}  // namespace

#include "platform/Behaviour.h"
#include "platform/Engine.h"

namespace {

// An empty component: StartRoutine is called on a Behaviour, and the test needs one to run the
// load routine on.
struct LoadRunner : Behaviour {};

TEST_F(SaveLoadTest, StartUpLoadRunsOverFramesThenOpensTheGame) {
    NewPlayer();
    User().setting.language = LanguageType::de;
    Manager().SaveData(true);
    GameDataManager::ResetInstance();
    Manager().SetStore(&store);
    Manager().SetContent(FixtureContent());
    std::vector<LanguageType> applied;
    // Subscribed before the routine starts, so the call made at the end of the load is not missed.
    // It doubles as the signal that the load is done.
    Manager().onApplyLanguage.Add([&](LanguageType l) { applied.push_back(l); });

    Engine engine(1);
    auto* runner = engine.WorldRoot().CreateChild("runner")->AddComponent<LoadRunner>();
    runner->StartRoutine(Manager().OnLoadData());
    EXPECT_EQ(Manager().Datas(), nullptr);  // nothing before the end of the first frame
    // Steps the engine until a language has been applied. If StepUntil gives up first, ASSERT ends
    // the test here instead of comparing an empty list.
    ASSERT_TRUE(engine.StepUntil([&] { return !applied.empty(); }, 10));
    EXPECT_EQ(applied, std::vector<LanguageType>{LanguageType::de});
    EXPECT_EQ(Manager().LastLoadSource(), GameDataManager::LoadSource::Stored);
}

}  // namespace

// The text is written straight from the record; it must be what the document's dump gives,
// awkward texts, fractions and the optional remote record included.
TEST(SaveCodecWrite, IsTheSameTextAsTheDocumentsDump) {
    // Built by hand without a manager, since Write and ToJson need nothing but the record.
    GameDatas d;
    // Mixes multi-byte letters, quotes, a backslash, control characters and the invalid byte 0xFF,
    // so both writers must escape and replace alike. The space after \x01 matters: a hex escape
    // takes in every hex digit that follows, and "bad" consists of them.
    d.userDatas.info.nickname = "Bếp \"chef\"\\ tab\t new\nline \x01 bad\xff end";
    d.userDatas.info.email = "plain@example.org";
    d.userDatas.boosters.emplace_back(BoosterType::COIN, -9'007'199'254'740'993);
    // 1800.25 is exact in binary and 0.1f further down is not, so the second comparison also
    // covers how a rounded fraction is printed.
    d.userDatas.energyFreeTime.timeFull = 1800.25f;
    d.levelDatas.levels.push_back(LevelData(5, 1, 3));
    EXPECT_EQ(SaveCodec::Write(d), DumpJson(ToJson(d)));
    d.remoteGameDatas = RemoteGameData{};
    d.remoteGameDatas->versions = 3;
    d.userDatas.energyFreeTime.timeFull = 0.1f;
    EXPECT_EQ(SaveCodec::Write(d), DumpJson(ToJson(d)));
}
