// The save record at its grown size (200 won levels, 100 upgrade lines, 20 achievements):
// serialising, reading back, and storing it with and without the durable flush.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <ctime>

#include <filesystem>
#include <string>

#include "CpuTime.h"
#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/SaveCodec.h"
#include "data/UserProfile.h"
#include "platform/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

using namespace pantrova;
namespace fs = std::filesystem;

namespace {

// Builds the same record on every call, with no clock or random input, so the benchmarks that use
// it all work on equal bytes.
GameDatas GrownRecord() {
    GameDatas d;
    const BoosterType types[] = {
        BoosterType::COIN,         BoosterType::DIAMOND,      BoosterType::FLASH,
        BoosterType::KEY,          BoosterType::KEY_RECEIVED, BoosterType::MORE_CUSTOMERS,
        BoosterType::MORE_TIME,    BoosterType::SUPER_COOKER, BoosterType::DOUBLE_PROFIT,
        BoosterType::INSTANT_COOK, BoosterType::PUDDING,      BoosterType::BONUS_CAKE};
    // COIN must stay first in the list: BM_SaveGrownImmediate changes the record through
    // boosters[0].
    for (auto t : types) d.userDatas.boosters.emplace_back(t, 123'456'789);
    for (int map = 0; map < 10; ++map) {
        // The last value is the number of levels added up to and including this map: 20 for the
        // first, 200 for the tenth.
        d.levelDatas.rounds.push_back(RoundMapConfig{map, "[5011, 5201]", 3, map + 5, 1, 20 * (map + 1)});
        for (int lv = 1; lv <= 20; ++lv) {
            // The third argument cycles through 2, 3, 1 and so is never 0.
            LevelData data(map + 5, lv, 1 + lv % 3);
            d.levelDatas.levels.push_back(data);
        }
    }
    // One past the 200 levels added above.
    d.levelDatas.current.levelLegion = 201;
    for (int map = 0; map < 10; ++map) {
        UpgradeData upgrade;
        upgrade.island = 1;
        upgrade.mapid = map + 5;
        for (int line = 0; line < 10; ++line) {
            UpgradeFoodData food;
            food.id = line;
            food.level = line % 4;
            food.foodIds = {500 + line, 510 + line};
            upgrade.foods.push_back(food);
        }
        d.upgradeDatas.upgrades.push_back(upgrade);
    }
    for (int id = 1; id <= 20; ++id) {
        AchievementData a(id);
        a.total = 1000;
        // Runs from 37 to 740, so it stays below the total of 1000.
        a.current = 37 * id;
        a.countLevel = 5;
        a.level = id % 5;
        a.rewards = {{BoosterType::COIN, 500}, {BoosterType::DIAMOND, 5}};
        d.achievementDatas.achievements.push_back(a);
    }
    return d;
}

// Owns a fresh folder for one benchmark. Declare it before any database inside it: locals are
// destroyed in reverse order, so the files are closed before the folder is removed.
struct TempDb {
    fs::path folder;
    TempDb() {
        std::string pattern = (fs::temp_directory_path() / "pantrova-savebench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, which is why the pattern is a
        // modifiable string.
        folder = ::mkdtemp(pattern.data());
    }
    ~TempDb() {
        std::error_code ec;
        // The overload with an error code does not throw, as a throw from a destructor would end
        // the program.
        fs::remove_all(folder, ec);
    }
    std::string Path() const { return (folder / "save.db").string(); }
};

// A manager holding the grown record on `store`; false when it did not load as stored.
bool Prepare(KeyValueStore& store) {
    Log::SetEcho(false);
    // Both singletons are dropped first so that nothing carries over from an earlier benchmark.
    GameDataManager::ResetInstance();
    UserProfile::ResetInstance();
    GameDataManager& m = GameDataManager::Instance();
    m.SetStore(&store);
    m.SetContent(DataContent{});
    // The text goes into the store before LoadData, so the manager gets its record by reading it
    // back as a game start would.
    store.SetText(GameDefine::USER_DATA, SaveCodec::Write(GrownRecord()));
    store.Flush();
    m.LoadData();
    // Without this check a benchmark could go on to time some other, smaller record.
    return m.LastLoadSource() == GameDataManager::LoadSource::Stored;
}

void BM_SaveSerialiseGrown(benchmark::State& state) {
    GameDatas d = GrownRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = SaveCodec::Write(d);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveSerialiseGrown);

void BM_SaveParseGrown(benchmark::State& state) {
    // Serialised once outside the loop, so only the reading is timed.
    std::string text = SaveCodec::Write(GrownRecord());
    for (auto _ : state) {
        // A new record for each pass keeps one parse from building on the last; its construction
        // and destruction count in the time.
        GameDatas d;
        JsonErrors errors;
        bool ok = SaveCodec::Parse(text, d, errors);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_SaveParseGrown);

// A delayed save: serialised and handed to the store, flushed 60 s later.
void BM_SaveGrownDelayed(benchmark::State& state) {
    TempDb db;
    SqliteKeyValueStore store(db.Path());
    if (!Prepare(store)) return state.SkipWithError("the grown record did not load");
    for (auto _ : state) GameDataManager::Instance().SaveData(false);
    state.counters["bytes"] = static_cast<double>(store.GetText(GameDefine::USER_DATA).size());
    // The manager was given the address of the local store, so it is reset while that store still
    // exists.
    GameDataManager::ResetInstance();
}
BENCHMARK(BM_SaveGrownDelayed);

// Elapsed time including waits for the disk, which ThreadCpuSeconds leaves out. Only differences
// between two readings mean anything.
double WallSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// The floor of a durable save: a bare SQLite database in WAL mode with full syncs, one
// upsert of the same bytes and a commit.
class BareCommit {
public:
    BareCommit(const std::string& path, bool durable) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF", nullptr, nullptr,
                     nullptr);
        // The table must exist before the upsert is prepared, since SQLite compiles a statement
        // against the schema.
        sqlite3_exec(db_, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)", nullptr, nullptr,
                     nullptr);
        sqlite3_prepare_v2(
            db_,
            "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            -1, &upsert_, nullptr);
    }
    ~BareCommit() {
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    bool Commit(const std::string& value) {
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // SQLITE_STATIC makes no copy, so the bytes must stay put until the step below is done.
        // The 9 is the key's length in bytes.
        sqlite3_bind_text64(upsert_, 1, "USER_DATA", 9, SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text64(upsert_, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
        sqlite3_reset(upsert_);
        // COMMIT stands left of the && so that it runs even when the step failed; the result is
        // true only if both succeeded.
        return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// An immediate save (every wallet and level change) of a record that really changed, against
// the bare commit of the same bytes, in alternating rounds of the same run. Arg 0 measures
// without the sync (both sides), which shows the game's own share.
void BM_SaveGrownImmediate(benchmark::State& state) {
    TempDb db;
    SqliteKeyValueStore::Options options;
    options.durable = state.range(0) != 0;
    SqliteKeyValueStore store(db.Path(), options);
    if (!Prepare(store)) return state.SkipWithError("the grown record did not load");
    GameDataManager& m = GameDataManager::Instance();
    BareCommit bare((db.folder / "bare.db").string(), options.durable);
    std::string bytes = store.GetText(GameDefine::USER_DATA);
    int64_t coins = 0;
    auto save = [&] {
        // A new amount each time, 1000001 after the first call, so no save finds the record
        // unchanged.
        m.Datas()->userDatas.boosters[0].value = 1'000'000 + ++coins;
        m.SaveData(true);
    };
    auto commit = [&] {
        // Overwrites one middle byte with a digit, keeping the length. Five saves advance the
        // shared counter between batches, so a batch ending on digit 4 is followed by one starting
        // on 0, and neighbouring commits always differ.
        bytes[bytes.size() / 2] = static_cast<char>('0' + coins++ % 10);
        bare.Commit(bytes);
    };
    // Only this loop feeds the reported time; the comparison below runs after it and appears in
    // the counters alone.
    for (auto _ : state) save();
    double game = 0, floor = 0, gameWall = 0, floorWall = 0;
    const int rounds = 40, each = 5;
    // Short alternating batches spread a slow spell of the disk or machine over both sides.
    for (int r = 0; r < rounds; ++r) {
        double c0 = ThreadCpuSeconds(), w0 = WallSeconds();
        for (int i = 0; i < each; ++i) save();
        double c1 = ThreadCpuSeconds(), w1 = WallSeconds();
        for (int i = 0; i < each; ++i) commit();
        game += c1 - c0;
        gameWall += w1 - w0;
        floor += ThreadCpuSeconds() - c1;
        floorWall += WallSeconds() - w1;
    }
    // 40 rounds of 5 make 200 operations a side; the sums are divided by this and scaled from
    // seconds to milliseconds.
    const int n = rounds * each;
    state.counters["save_ms"] = gameWall / n * 1e3;
    state.counters["bare_commit_ms"] = floorWall / n * 1e3;
    state.counters["ratio_to_bare"] = floorWall > 0 ? gameWall / floorWall : 0.0;
    state.counters["save_cpu_ms"] = game / n * 1e3;
    state.counters["bare_commit_cpu_ms"] = floor / n * 1e3;
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetLabel(options.durable ? "durable flush" : "flush without sync");
    GameDataManager::ResetInstance();
}
BENCHMARK(BM_SaveGrownImmediate)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
