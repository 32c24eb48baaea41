/*
 * Checks the key-value stores for exact text, the line between pending and flushed changes,
 * failing flushes and disk syncs. One parameterised suite runs the same round trip on the memory
 * and the SQLite store; the other tests aim at one of them. The helpers create real conditions:
 * throwaway folders, a second database connection, file modes that bind even root, environment
 * variables and a file system that counts syncs. The locked, read-only and full-disk tests share
 * one path: flush a known value, make the next flush fail, then compare what the store still
 * answers with what the file holds.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/Log.h"
#include "platform/leaderboard/LocalLeaderboard.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

using namespace pantrova;
namespace fs = std::filesystem;

namespace {

// A folder of its own for each object, deleted with its contents at the end. Declare it before the
// stores that use it: locals die in reverse order, so a store closes its file before the folder
// goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "pantrova-store-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, so the pattern has to be a
        // writable string.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error_code overloads keep the destructor from throwing when the clean-up fails.
        std::error_code ec;
        // A folder without write permission cannot be emptied, so the owner's rights come back
        // first.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Binary mode and a whole-buffer copy keep each byte, including NULs, for exact comparison. A file
// that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes have left its buffer
    // before the caller opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets an environment variable for one scope, restoring the old value.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The name is kept as a pointer, not copied,
    // so it must outlive the object; string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied at once, because the setenv below may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    // Empty means the variable was not set, which the destructor restores differently from a
    // variable set to an empty text.
    std::optional<std::string> old_;
};

// Root ignores file modes. Dropping the capabilities that let it do so, for this thread and
// this scope, makes a read-only file really read-only under any user.
class ScopedFileModesApply {
public:
    ScopedFileModesApply() {
        // File modes already bind other users, so nothing is changed and Ok() stays true.
        if (::geteuid() != 0) return;
        // The 0 is the thread id and stands for the calling thread.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, saved_) != 0) {
            ok_ = false;
            return;
        }
        // Version 3 splits each capability set into two 32-bit halves, hence two elements.
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // Only the effective set is lowered; the permitted set stays, which is what lets the
        // destructor raise it again. The three capabilities have numbers 1, 2 and 3, so the mask
        // clears bits 2, 4 and 8 of the first half.
        lowered[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        ok_ = ::syscall(SYS_capset, &header, lowered) == 0;
        dropped_ = ok_;
    }
    ~ScopedFileModesApply() {
        if (!dropped_) return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        ::syscall(SYS_capset, &header, saved_);
    }
    // False only when root's capabilities could not be read or lowered. File modes then prove
    // nothing, and the caller has to skip its test.
    bool Ok() const { return ok_; }

private:
    __user_cap_data_struct saved_[2] = {};
    bool ok_ = true;
    // Kept apart from ok_, which is also true for an ordinary user, who has nothing to restore.
    bool dropped_ = false;
};

// A second connection to the same file, as another process would hold it.
class RawConnection {
public:
    explicit RawConnection(const fs::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawConnection() { sqlite3_close(db_); }
    // This connection sets no busy timeout, so by SQLite's default a lock held elsewhere makes the
    // call fail at once instead of waiting.
    bool Exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Gives the first column of the first row. An error, no row and a NULL all come back as an
    // empty string, so ask for a count when absence is the point.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            if (const unsigned char* t = sqlite3_column_text(stmt, 0)) out = reinterpret_cast<const char*>(t);
        // The text was copied out first, as its pointer dies with the statement. Finalizing a null
        // statement, left by a failed prepare, does nothing.
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// The factory receives the folder so that a store with a file can put it there; the name becomes
// the ending of the test's name.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const TempFolder&)> make;
};

class StoreRoundTrip : public ::testing::TestWithParam<StoreKind> {
protected:
    // Belongs to the fixture, so it outlives the store, which is a local of the test body.
    TempFolder folder;
};

}  // namespace

TEST_P(StoreRoundTrip, KeepsAwkwardKeysAndValuesExactly) {
    auto store = GetParam().make(folder);
    struct Case {
        std::string key, value;
    };
    // Quotes, SQL and placeholder signs would break a store that pasted text into its statements,
    // and an empty value must not look like a missing key. The explicit lengths keep the NUL
    // inside the strings: 3 + 1 + 3 = 7 for the key and 6 + 1 + 5 = 12 for the value. The large
    // value is 1 MiB.
    const Case cases[] = {
        {"USER_DATA", R"({"userDatas":{"coin":12},"levelDatas":[]})"},
        {"'; DROP TABLE kv; --", "\"quoted\" 'single' ?1 :name"},
        {"empty", ""},
        {std::string("nul\0key", 7), std::string("before\0after", 12)},
        {"unicode", "Bánh mì · 寿司 · 🍕"},
        {"large", std::string(1 << 20, 'x')},
    };
    for (const Case& c : cases) store->SetText(c.key, c.value);
    ASSERT_TRUE(store->Flush()) << store->LastError();
    // Read back only after all are written, so a key cut short at its NUL or mixed up with another
    // would show.
    for (const Case& c : cases) {
        EXPECT_TRUE(store->HasKey(c.key)) << c.key;
        EXPECT_EQ(store->GetText(c.key, "fallback"), c.value) << c.key;
    }
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetText("missing", "fallback"), "fallback");

    // Deleting and overwriting keys that were already flushed takes a different path from
    // inserting new ones, so both get a flush too.
    store->DeleteKey("empty");
    store->SetText("USER_DATA", "second");
    EXPECT_FALSE(store->HasKey("empty"));
    EXPECT_EQ(store->GetText("USER_DATA"), "second");
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->LastError(), "");
}

// Each StoreKind adds one run of the whole suite. GoogleTest wants the names unique and made of
// plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreRoundTrip,
    ::testing::Values(StoreKind{"Memory",
                                [](const TempFolder&) { return std::make_unique<MemoryKeyValueStore>(); }},
                      StoreKind{"Sqlite",
                                [](const TempFolder& f) {
                                    return std::make_unique<SqliteKeyValueStore>((f / "save.db").string());
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Each scope closes its store, so the next one can know only what the file holds.
TEST(SqliteStore, ReopenSeesOnlyWhatWasFlushed) {
    TempFolder folder;
    std::string path = (folder / "save.db").string();
    {
        SqliteKeyValueStore store(path);
        ASSERT_TRUE(store.IsOpen()) << store.LastError();
        store.SetText("kept", "1");
        store.SetText("deleted", "1");
        ASSERT_TRUE(store.Flush());
        store.SetText("kept", "2");       // pending only
        store.SetText("unflushed", "x");  // pending only
        store.DeleteKey("deleted");       // pending only
        EXPECT_TRUE(store.HasPendingChanges());
        EXPECT_EQ(store.GetText("kept"), "2");  // reads see the pending value
        EXPECT_FALSE(store.HasKey("deleted"));
    }
    {
        // The first store closed with three changes pending. All three must be gone, which shows
        // that closing does not flush.
        SqliteKeyValueStore store(path);
        EXPECT_EQ(store.GetText("kept"), "1");
        EXPECT_FALSE(store.HasKey("unflushed"));
        EXPECT_TRUE(store.HasKey("deleted"));
        // The same overwrite and deletion as before, this time flushed.
        store.SetText("kept", "3");
        store.DeleteKey("deleted");
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.HasPendingChanges());
    }
    SqliteKeyValueStore store(path);
    EXPECT_EQ(store.GetText("kept"), "3");
    EXPECT_FALSE(store.HasKey("deleted"));
}

TEST(SqliteStore, FileIsWalWithTheKvTable) {
    TempFolder folder;
    {
        SqliteKeyValueStore store((folder / "save.db").string());
        store.SetText("k", "v");
        ASSERT_TRUE(store.Flush());
    }
    // The journal mode is stored in the database file, so a plain connection opened after the
    // store has closed still reports WAL.
    RawConnection raw(folder / "save.db");
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("SELECT value FROM kv WHERE key = 'k'"), "v");
}

TEST(SqliteStore, LockedDatabaseFailsTheFlushAndKeepsTheChangesPending) {
    TempFolder folder;
    fs::path path = folder / "save.db";
    // The short timeout lets the blocked flush below give up after about 0.05 s.
    SqliteKeyValueStore store(path.string(), {.durable = true, .busyTimeout = 0.05f});
    store.SetText("USER_DATA", "old");
    ASSERT_TRUE(store.Flush());

    RawConnection other(path);
    // Takes the write lock right away without changing anything; a plain BEGIN would wait for the
    // first write and block nobody.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    store.SetText("USER_DATA", "new");
    // A second key, so that a flush which wrote one change and lost the other would be noticed.
    store.SetText("second", "x");
    Log::ClearRecent();
    EXPECT_FALSE(store.Flush());
    EXPECT_NE(store.LastError().find(path.string()), std::string::npos) << store.LastError();
    EXPECT_TRUE(Log::Contains(path.string()));
    EXPECT_EQ(store.GetText("USER_DATA"), "new");
    EXPECT_TRUE(store.HasPendingChanges());
    // Neither change of the failed flush reached the file.
    EXPECT_EQ(other.Text("SELECT value FROM kv WHERE key = 'USER_DATA'"), "old");
    // A count of 0 proves that the query ran and found nothing, where a missing value would look
    // the same as an error.
    EXPECT_EQ(other.Text("SELECT count(*) FROM kv WHERE key = 'second'"), "0");

    ASSERT_TRUE(other.Exec("COMMIT"));
    // The lock is gone and nothing was set again: the changes kept from the failed flush are what
    // gets written.
    ASSERT_TRUE(store.Flush()) << store.LastError();
    EXPECT_EQ(store.LastError(), "");
    EXPECT_EQ(other.Text("SELECT value FROM kv WHERE key = 'USER_DATA'"), "new");
    EXPECT_EQ(other.Text("SELECT value FROM kv WHERE key = 'second'"), "x");
}

TEST(SqliteStore, ReadOnlyFileFailsTheFlushAndTheStoredValueStays) {
    TempFolder folder;
    fs::path path = folder / "save.db";
    {
        SqliteKeyValueStore store(path.string());
        store.SetText("USER_DATA", "stored");
        ASSERT_TRUE(store.Flush());
    }
    // Replaces the whole mode, so no one keeps a write bit.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        // Must come before the store, since permissions are checked when the file is opened; it is
        // also undone only after the store has closed.
        ScopedFileModesApply modes;
        if (!modes.Ok()) GTEST_SKIP() << "cannot make file modes apply to root here";
        SqliteKeyValueStore store(path.string());
        // A read-only file still opens and can be read; only the flush fails.
        ASSERT_TRUE(store.IsOpen()) << store.LastError();
        EXPECT_EQ(store.GetText("USER_DATA"), "stored");
        store.SetText("USER_DATA", "changed");
        EXPECT_FALSE(store.Flush());
        EXPECT_NE(store.LastError(), "");
        EXPECT_EQ(store.GetText("USER_DATA"), "changed");
    }
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    // A fresh store sees the file alone, without the change that stayed pending in the closed one.
    SqliteKeyValueStore store(path.string());
    EXPECT_EQ(store.GetText("USER_DATA"), "stored");
}

TEST(SqliteStore, FullDiskFailsTheFlushAndAFlushAfterwardsSucceeds) {
    TempFolder folder;
    fs::path path = folder / "save.db";
    SqliteKeyValueStore store(path.string());
    store.SetText("USER_DATA", "stored");
    ASSERT_TRUE(store.Flush());

    // A file-size limit makes the next large write fail the way a full disk does.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write return an error that the store can report.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lowering only the soft limit allows it to be raised again without privileges. At 256 KiB it
    // is far below the 4 MiB value that follows.
    small.rlim_cur = 256 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string big(4 << 20, 'b');
    store.SetText("USER_DATA", big);
    // Kept in a variable and checked later, so that the limit and the signal handler are restored
    // before any assertion can leave the test.
    bool flushed = store.Flush();
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushed);
    EXPECT_NE(store.LastError(), "");
    EXPECT_EQ(store.GetText("USER_DATA"), big);
    // A second store on the same path reads the file, while the first still answers with its
    // pending text.
    EXPECT_EQ(SqliteKeyValueStore(path.string()).GetText("USER_DATA"), "stored");

    // Writes the value still pending from the failed flush; it is not set again.
    ASSERT_TRUE(store.Flush()) << store.LastError();
    EXPECT_EQ(SqliteKeyValueStore(path.string()).GetText("USER_DATA"), big);
}

TEST(SqliteStore, RefusesAFileThatIsNotADatabaseAndLeavesItAlone) {
    // The last case has a correct beginning, the 15 letters of the SQLite signature and its NUL,
    // followed by junk. Recognising the first 16 bytes is therefore not enough to accept a file.
    const std::pair<const char*, std::string> files[] = {
        {"text", "This is a note, not a database.\n" + std::string(4096, '.')},
        {"json save", R"({"userDatas":{"coin":250}})"},
        {"torn header", std::string("SQLite format 3\0", 16) + std::string(200, '\x7f')},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        TempFolder folder;
        fs::path path = folder / "save.db";
        WriteBytes(path, bytes);
        Log::ClearRecent();
        SqliteKeyValueStore store(path.string());
        EXPECT_FALSE(store.IsOpen());
        EXPECT_NE(store.LastError().find(path.string()), std::string::npos) << store.LastError();
        EXPECT_TRUE(Log::Contains(path.string()));
        // Reads on a store that did not open answer as if it were empty.
        EXPECT_FALSE(store.HasKey("USER_DATA"));
        // A game that goes on and saves must not write over the file it could not read.
        store.SetText("USER_DATA", "new player");
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(ReadBytes(path), bytes);
        // The file is still the only entry in the folder: no journal, WAL or copy was left beside
        // it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    }
}

TEST(SqliteStore, DataFolderFollowsTheEnvironment) {
    TempFolder folder;
    // None of these folders exists yet, so DataFolder() has to create what it returns, with all
    // its parents.
    std::string home = (folder / "home").string();
    std::string xdg = (folder / "xdg").string();
    std::string own = (folder / "own" / "nested").string();
    struct Case {
        const char* name;
        const char* dataDir;
        const char* xdgHome;
        std::string expected;
    };
    // In order of priority. The game's own variable is used as it stands, while the XDG folder and
    // the home folder get a subfolder. An empty or relative value falls through to the next
    // choice.
    const Case cases[] = {
        {"own folder wins", own.c_str(), xdg.c_str(), own},
        {"xdg data home", nullptr, xdg.c_str(), xdg + "/pantrova"},
        {"empty own folder is unset", "", xdg.c_str(), xdg + "/pantrova"},
        {"relative xdg is ignored", nullptr, "relative/dir", home + "/.local/share/pantrova"},
        {"home fallback", nullptr, nullptr, home + "/.local/share/pantrova"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each turn and restored at its end, so one case cannot influence the next;
        // null unsets the variable.
        ScopedEnv dataEnv("PANTROVA_DATA_DIR", c.dataDir);
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgHome);
        EXPECT_EQ(SqliteKeyValueStore::DataFolder(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
        EXPECT_EQ(SqliteKeyValueStore::DefaultPath(), c.expected + "/save.db");
    }
}

TEST(MemoryStore, TellsFlushedFromPendingAndCanFailFlushes) {
    MemoryKeyValueStore store;
    store.SetText("USER_DATA", "a");
    // Nothing flushed is told apart from an empty text by nullopt.
    EXPECT_EQ(store.FlushedText("USER_DATA"), std::nullopt);
    EXPECT_TRUE(store.HasPendingChanges());
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.FlushedText("USER_DATA"), "a");
    EXPECT_EQ(store.FlushCount(), 1);

    store.SetFailFlushes(true);
    store.SetText("USER_DATA", "b");
    EXPECT_FALSE(store.Flush());
    EXPECT_NE(store.LastError(), "");
    EXPECT_EQ(store.GetText("USER_DATA"), "b");
    EXPECT_EQ(store.FlushedText("USER_DATA"), "a");
    // Failed flushes are not counted, so the number stays at 1.
    EXPECT_EQ(store.FlushCount(), 1);

    // Drops the pending "b" and goes back to the flushed "a", as closing and reopening a file
    // store would.
    store.SimulateRestart();
    EXPECT_EQ(store.GetText("USER_DATA"), "a");
    EXPECT_FALSE(store.HasPendingChanges());
}

namespace {

// The default SQLite file system with every sync counted, so a test can tell how often the
// store made the disk wait.
struct SyncCounter {
    // Counts only syncs that SQLite asks for through this file system. One the store makes by
    // other means shows in DiskSyncCount() instead.
    static inline int syncs = 0;

    // SQLite handles files as sqlite3_file pointers, so base has to stay the first member for the
    // casts in both directions to hold.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;  // the wrapped file, allocated right after this struct
    };

    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static void Install() {
        // Runs once per process. After the first run the default file system is the wrapper
        // itself, and a second run would wrap it around itself.
        static bool done = false;
        if (done) return;
        done = true;
        // All three are static because SQLite keeps pointers to them after this function has
        // returned.
        static sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        static sqlite3_io_methods methods{};
        // Starts as a copy of the default, so the entries not replaced below keep their original
        // functions.
        static sqlite3_vfs vfs = *real;
        // Version 3 tells SQLite that the shared-memory calls, which WAL needs, and the xFetch
        // pair are present.
        methods.iVersion = 3;
        methods.xClose = [](sqlite3_file* f) {
            int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
            return rc;
        };
        methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xRead(Real(f), b, n, o);
        };
        methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xWrite(Real(f), b, n, o);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
            return Real(f)->pMethods->xTruncate(Real(f), n);
        };
        // The only file call that does more than forward: it counts, then lets the real sync
        // happen.
        methods.xSync = [](sqlite3_file* f, int flags) {
            ++syncs;
            return Real(f)->pMethods->xSync(Real(f), flags);
        };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
            return Real(f)->pMethods->xFileSize(Real(f), n);
        };
        methods.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return Real(f)->pMethods->xFileControl(Real(f), op, a);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        methods.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
            return Real(f)->pMethods->xShmMap(Real(f), p, s, e, m);
        };
        methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return Real(f)->pMethods->xFetch(Real(f), o, n, p);
        };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return Real(f)->pMethods->xUnfetch(Real(f), o, p);
        };
        vfs.zName = "pantrova-sync-counter";
        // SQLite allocates this many bytes for each open file: the wrapper's struct followed by
        // room for the real file's own.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.pAppData = real;
        vfs.xOpen = [](sqlite3_vfs* self, const char* name, sqlite3_file* f, int flags, int* outFlags) {
            // The wrapped file system is passed on as self, because the wrapper's pAppData now
            // holds this link and no longer the original's data.
            auto* inner = static_cast<sqlite3_vfs*>(self->pAppData);
            auto* file = reinterpret_cast<File*>(f);
            // One past the struct is the first byte after it. With 8-byte pointers the struct
            // takes 16 bytes, so the real file begins at offset 16.
            file->real = reinterpret_cast<sqlite3_file*>(file + 1);
            int rc = inner->xOpen(inner, name, file->real, flags, outFlags);
            // SQLite calls xClose whenever pMethods is set, even after a failed open, so a null
            // from the real file has to be handed on.
            file->base.pMethods = file->real->pMethods ? &methods : nullptr;
            return rc;
        };
        vfs.xDelete = [](sqlite3_vfs* self, const char* name, int dirSync) {
            auto* inner = static_cast<sqlite3_vfs*>(self->pAppData);
            return inner->xDelete(inner, name, dirSync);
        };
        vfs.xAccess = [](sqlite3_vfs* self, const char* name, int flags, int* out) {
            auto* inner = static_cast<sqlite3_vfs*>(self->pAppData);
            return inner->xAccess(inner, name, flags, out);
        };
        vfs.xFullPathname = [](sqlite3_vfs* self, const char* name, int n, char* out) {
            auto* inner = static_cast<sqlite3_vfs*>(self->pAppData);
            return inner->xFullPathname(inner, name, n, out);
        };
        // The 1 makes it the default for connections that name no file system. Those opened
        // earlier keep the old one.
        sqlite3_vfs_register(&vfs, 1);
    }
};

}  // namespace

// A first start writes the new player with one sync of the disk, not one for each file it makes
// (the database, its WAL, the leaderboard's table); every later flush is a durable commit again.
TEST(SqliteStore, ANewStoreSyncsTheDiskOnceAtItsFirstFlushThenCommitsDurably) {
    // Has to come before the first store is opened, or its syncs would go uncounted.
    SyncCounter::Install();
    TempFolder folder;
    const std::string path = (folder / "save.db").string();
    {
        // Reset before the store opens, so syncs made while creating the files count as well.
        SyncCounter::syncs = 0;
        SqliteKeyValueStore store(path);
        ASSERT_TRUE(store.IsOpen()) << store.LastError();
        // Opened on the same file before the first flush, so its table is part of what the single
        // sync has to cover.
        LocalLeaderboard board(path, "me");
        ASSERT_TRUE(board.IsOpen());
        store.SetText("USER_DATA", "new player");
        ASSERT_TRUE(store.Flush());
        // SQLite itself asked for no sync up to here; the one that took place is the store's own,
        // counted on the next line.
        EXPECT_EQ(SyncCounter::syncs, 0);
        EXPECT_EQ(store.DiskSyncCount(), 1);

        store.SetText("USER_DATA", "after a level");
        ASSERT_TRUE(store.Flush());
        // From the second flush on the work is back with SQLite, so its counter rises while the
        // store's own stays at 1.
        EXPECT_GE(SyncCounter::syncs, 1);
        EXPECT_EQ(store.DiskSyncCount(), 1);
    }
    // Reset only after the scope has closed both connections, as closing a WAL database can sync
    // too.
    SyncCounter::syncs = 0;
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetText("USER_DATA"), "after a level");
    reopened.SetText("USER_DATA", "next session");
    ASSERT_TRUE(reopened.Flush());
    EXPECT_GE(SyncCounter::syncs, 1);
    // The file already existed, so this store commits durably from its first flush and makes no
    // sync of its own.
    EXPECT_EQ(reopened.DiskSyncCount(), 0);
}
