/*
 * Tests the save on a real SQLite file, first against a process killed in the middle of saving and
 * then against a corrupt record. In the crash test a forked child adds coins and reports each
 * flushed balance through a pipe, while the parent kills it at a random moment, reloads the file
 * and compares. All rounds share one file, so each continues from what the last kill left. The
 * manager and the profile are singletons, so UseStore must reset them before a new store is
 * attached.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "DataTestSupport.h"
#include "data/GameDefine.h"
#include "platform/store/SqliteKeyValueStore.h"

using namespace pantrova;
using namespace pantrova::test;
namespace fs = std::filesystem;

namespace {

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "pantrova-save-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer of a
        // std::string, not a literal.
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters in a destructor.
        fs::remove_all(path, ec);
    }
};

// The manager is handed the address of the store, so the caller has to keep the store alive while
// the manager uses it.
void UseStore(KeyValueStore& store) {
    GameDataManager::ResetInstance();
    UserProfile::ResetInstance();
    GameDataManager::Instance().SetStore(&store);
    GameDataManager::Instance().SetContent(FixtureContent());
}

// The writer: loads the save and adds one coin at a time (an immediate save each), telling
// the parent every balance that its flush has made durable. Never returns.
[[noreturn]] void RunWriter(const std::string& path, int ackFd) {
    Log::SetEcho(false);
    SqliteKeyValueStore store(path);
    UseStore(store);
    GameDataManager::Instance().LoadData();
    // Each exit code marks one cause, and the parent prints it. _exit also skips the exit handlers
    // and stdio buffers inherited from the parent through fork.
    if (!UserDatas::Instance()) _exit(2);
    for (;;) {
        BoosterCommodity* coins = UserProfile::Instance().AddBooster(BoosterType::COIN, 1);
        // A balance may be reported only once nothing is pending, otherwise the parent would
        // demand a coin that never reached the disk.
        if (!coins || store.HasPendingChanges()) _exit(3);
        int64_t balance = coins->value;
        if (write(ackFd, &balance, sizeof balance) != sizeof balance) _exit(4);
    }
}

int Rounds() {
    // Text that is not a number makes atoi return 0, which is raised to one round.
    if (const char* env = std::getenv("PANTROVA_SAVE_CRASH_ROUNDS")) return std::max(1, std::atoi(env));
    return 25;
}

TEST(SaveCrash, KilledWriterNeverLeavesAnUnreadableSaveOrLosesAFlushedCoin) {
    TempFolder folder;
    const std::string path = (folder.path / "save.db").string();
    std::mt19937 random(std::random_device{}());
    int64_t lastAck = -1;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(path, fds[1]);
        }
        // The parent must drop its own copy of the write end. Otherwise the reads would never see
        // the end of the pipe after the child dies, and the loop below would block.
        close(fds[1]);
        // Let it get going, then kill it at a random moment of its save loop.
        int wanted = std::uniform_int_distribution<int>(1, 12)(random);
        int64_t balance = 0;
        int acks = 0;
        while (acks < wanted && read(fds[0], &balance, sizeof balance) == sizeof balance) {
            lastAck = balance;
            ++acks;
        }
        usleep(std::uniform_int_distribution<int>(0, 3000)(random));
        // Balances reported before the kill took effect may still sit in the pipe, so it is
        // drained to get the true lower bound.
        kill(pid, SIGKILL);
        while (read(fds[0], &balance, sizeof balance) == sizeof balance) lastAck = balance;
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // A child that exited by itself hit one of the _exit calls, so the round proved nothing
        // about a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);
        ASSERT_GE(lastAck, 0) << "the writer never saved";

        // Opened only after the child has been reaped, so no other process is using the file.
        SqliteKeyValueStore store(path);
        ASSERT_TRUE(store.IsOpen()) << store.LastError();
        UseStore(store);
        GameDataManager::Instance().LoadData();
        ASSERT_EQ(GameDataManager::Instance().LastLoadSource(), GameDataManager::LoadSource::Stored);
        ASSERT_TRUE(GameDataManager::Instance().QuarantinedKeys().empty());
        int64_t coins = UserDatas::Instance()->Balance(BoosterType::COIN);
        // The kill may land after a flush and before its acknowledgement: one more, never less.
        ASSERT_GE(coins, lastAck);
        ASSERT_LE(coins, lastAck + 1);
        // If 41 was acknowledged but 42 was flushed, 42 is loaded and becomes the floor for the
        // next round.
        lastAck = coins;
        // Done while the store still exists, since it is destroyed at the end of this iteration.
        GameDataManager::ResetInstance();
    }
    UserProfile::ResetInstance();
}

}  // namespace

namespace {

TEST(SaveOnSqlite, CorruptRecordIsKeptAsideAcrossARestartAndANewPlayerStarts) {
    TempFolder folder;
    const std::string path = (folder.path / "save.db").string();
    // The zero byte is appended as a char because a C string would end there. It proves that the
    // copy kept aside preserves raw bytes, not just readable text.
    const std::string corrupt =
        std::string("{\"userDatas\":{\"boosters\":[{\"type\":2,\"value\":12") + '\0' + "\x01";
    {
        SqliteKeyValueStore store(path);
        store.SetText(GameDefine::USER_DATA, corrupt);
        ASSERT_TRUE(store.Flush());
    }
    std::string kept;
    {
        SqliteKeyValueStore store(path);
        UseStore(store);
        Log::ClearRecent();
        GameDataManager::Instance().LoadData();
        EXPECT_EQ(GameDataManager::Instance().LastLoadSource(), GameDataManager::LoadSource::NewPlayer);
        ASSERT_EQ(GameDataManager::Instance().QuarantinedKeys().size(), 1u);
        kept = GameDataManager::Instance().QuarantinedKeys()[0];
        EXPECT_TRUE(Log::Contains("CAN NOT PARSE USER DATA: USER_DATA"));
        EXPECT_TRUE(Log::Contains("kept under " + kept));
        // Makes sure that the copy and the new player's record are on disk before this store
        // closes.
        GameDataManager::Instance().FlushPending();
    }
    SqliteKeyValueStore store(path);
    EXPECT_EQ(store.GetText(kept), corrupt);
    UseStore(store);
    GameDataManager::Instance().LoadData();
    EXPECT_EQ(GameDataManager::Instance().LastLoadSource(), GameDataManager::LoadSource::Stored);
    // Five energy is what a new player starts with, so the replacement record was saved and read
    // back.
    EXPECT_EQ(UserDatas::Instance()->Balance(BoosterType::FLASH), 5);
    GameDataManager::ResetInstance();
    UserProfile::ResetInstance();
}

}  // namespace
