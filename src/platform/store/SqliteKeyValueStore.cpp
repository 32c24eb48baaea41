#include "platform/store/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"
#include "platform/store/BrowserStorage.h"
#include "platform/store/SqliteLibrary.h"

namespace pantrova {
namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The library is there whenever a database is open (the store checks it first).
const SqliteLibrary& Sql() {
    return SqliteLibrary::Get();
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::string path)
    : SqliteKeyValueStore(std::move(path), Options{}) {}

SqliteKeyValueStore::SqliteKeyValueStore(std::string path, Options options)
    : path_(std::move(path)), options_(options) {
    if (const std::string& missing = Sql().error; !missing.empty()) {
        lastError_ = "save store " + Quoted(path_) + ": " + missing;
        Log::Error(lastError_);
        access_ = StoreAccess::Unavailable;
        return;
    }
    if (!BrowserStorage::Readable()) {
        lastError_ = "save store " + Quoted(path_) + ": the browser's store could not be read";
        Log::Error(lastError_);
        access_ = StoreAccess::Unavailable;
        return;
    }
    std::error_code ec;
    created_ = options_.durable && path_ != ":memory:" && !path_.empty() &&
               (!std::filesystem::exists(path_, ec) || std::filesystem::file_size(path_, ec) == 0);
    if (Open(options_.busyTimeout)) {
        access_ = StoreAccess::Ready;
    } else {
        access_ = IsBusyError() ? StoreAccess::Busy : StoreAccess::Unavailable;
        Close();
    }
}

StoreAccess SqliteKeyValueStore::Retry() {
    if (access_ != StoreAccess::Busy) return access_;
    values_.clear();
    if (Open(0.f)) {
        access_ = StoreAccess::Ready;
        Sql().busy_timeout(db_, static_cast<int>(options_.busyTimeout * 1000.f));
        Log::Warning("save store " + Quoted(path_) + ": opened after waiting for another process");
    } else {
        access_ = IsBusyError() ? StoreAccess::Busy : StoreAccess::Unavailable;
        Close();
    }
    return access_;
}

bool SqliteKeyValueStore::IsBusyError() const {
    if (!db_) return false;
    int primary = Sql().extended_errcode(db_) & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    Close();
}

std::string SqliteKeyValueStore::DataFolder() {
    namespace fs = std::filesystem;
    fs::path folder;
    if (const char* dir = std::getenv("PANTROVA_DATA_DIR"); dir && *dir) {
        folder = dir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        // A relative XDG_DATA_HOME is invalid and must be ignored.
        folder = fs::path(xdg) / "pantrova";
    } else {
        folder = fs::path(HomeFolder()) / ".local" / "share" / "pantrova";
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("data folder " + Quoted(folder.string()) + ": cannot create it: " + ec.message());
    return folder.string();
}

std::string SqliteKeyValueStore::DefaultPath() {
    return (std::filesystem::path(DataFolder()) / "save.db").string();
}

void SqliteKeyValueStore::Fail(const std::string& what) {
    lastError_ = "save store " + Quoted(path_) + ": " + what;
    if (db_) {
        lastError_ += ": ";
        lastError_ += Sql().errmsg(db_);
        lastError_ += " (code " + std::to_string(Sql().extended_errcode(db_)) + ")";
    }
    Log::Error(lastError_);
}

bool SqliteKeyValueStore::Exec(const char* sql, const char* what) {
    if (Sql().exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Fail(what);
    return false;
}

bool SqliteKeyValueStore::Prepare(const char* sql, sqlite3_stmt** stmt) {
    if (Sql().prepare_v2(db_, sql, -1, stmt, nullptr) == SQLITE_OK) return true;
    Fail(std::string("cannot prepare ") + Quoted(sql));
    return false;
}

bool SqliteKeyValueStore::Open(float busySeconds) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    if (Sql().open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        Fail("cannot open the file");
        return false;
    }
    Sql().busy_timeout(db_, static_cast<int>(busySeconds * 1000.f));

    // Read the header before anything could write: a file that is not a database is refused
    // here and left untouched.
    sqlite3_stmt* stmt = nullptr;
    int rc = Sql().prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'kv'",
                              -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = Sql().step(stmt);
    bool hasTable = rc == SQLITE_ROW && Sql().column_int(stmt, 0) > 0;
    Sql().finalize(stmt);
    if (rc != SQLITE_ROW) {
        Fail("cannot read the file as a database");
        return false;
    }

    // Making a new file durable costs seven syncs (its header, the journal, the WAL, the
    // folder) before there is anything in it to keep: it is set up unsynced, and the first
    // flush, which holds the new player, syncs the disk once for all of it.
    if (created_ && !Exec("PRAGMA synchronous=OFF", "cannot set synchronous")) return false;
    // Both settings belong to the connection, so they are made on every open.
    if (!Prepare("PRAGMA journal_mode=WAL", &stmt)) return false;
    std::string mode;
    if (Sql().step(stmt) == SQLITE_ROW) {
        if (const unsigned char* text = Sql().column_text(stmt, 0))
            mode = reinterpret_cast<const char*>(text);
    }
    Sql().finalize(stmt);
    if (mode != "wal") {
        Log::Warning("save store " + Quoted(path_) + ": journal mode is " + Quoted(mode) +
                     ", not wal: " + Sql().errmsg(db_));
    }
    if (!Exec(options_.durable && !created_ ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF",
              "cannot set synchronous"))
        return false;

    if (!hasTable && !Exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                           "cannot create table kv"))
        return false;
    if (!Prepare(
            "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            &upsert_))
        return false;
    if (!Prepare("DELETE FROM kv WHERE key = ?1", &erase_)) return false;
    return LoadAll();
}

bool SqliteKeyValueStore::LoadAll() {
    sqlite3_stmt* stmt = nullptr;
    if (!Prepare("SELECT key, value FROM kv", &stmt)) return false;
    int rc;
    while ((rc = Sql().step(stmt)) == SQLITE_ROW) {
        // A TEXT primary key of a rowid table still admits NULL; such a row has no name to read by.
        if (Sql().column_type(stmt, 0) == SQLITE_NULL) {
            Log::Warning("save store " + Quoted(path_) + ": skipping a row of kv with a NULL key");
            continue;
        }
        const char* key = reinterpret_cast<const char*>(Sql().column_text(stmt, 0));
        std::string keyText(key ? key : "", static_cast<size_t>(Sql().column_bytes(stmt, 0)));
        const char* value = reinterpret_cast<const char*>(Sql().column_text(stmt, 1));
        values_[std::move(keyText)].assign(value ? value : "",
                                           static_cast<size_t>(Sql().column_bytes(stmt, 1)));
    }
    Sql().finalize(stmt);
    if (rc != SQLITE_DONE) {
        values_.clear();
        Fail("cannot read table kv");
        return false;
    }
    return true;
}

void SqliteKeyValueStore::Close() {
    if (!db_) return;  // nothing was opened (perhaps not even the library)
    Sql().finalize(upsert_);
    Sql().finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) Sql().close(db_);
    db_ = nullptr;
}

bool SqliteKeyValueStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

std::string SqliteKeyValueStore::GetText(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void SqliteKeyValueStore::SetText(const std::string& key, const std::string& value) {
    values_[key] = value;
    // Only the key is noted: setting it three times before a flush writes one row, with the last
    // value.
    pending_.insert(key);
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    // The flush finds the key here but not in values_ and deletes its row; for a key that was
    // never stored, the delete matches nothing.
    pending_.insert(key);
}

bool SqliteKeyValueStore::WritePending() {
    if (!Exec("BEGIN IMMEDIATE", "flush: cannot begin a transaction")) return false;
    for (const std::string& key : pending_) {
        auto it = values_.find(key);
        sqlite3_stmt* stmt = it == values_.end() ? erase_ : upsert_;
        // A failed bind would leave NULL in place of the text; stop before writing that.
        int rc = Sql().bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (rc == SQLITE_OK && it != values_.end())
            rc = Sql().bind_text64(stmt, 2, it->second.data(), it->second.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (rc == SQLITE_OK) rc = Sql().step(stmt);
        Sql().reset(stmt);
        Sql().clear_bindings(stmt);
        if (rc != SQLITE_DONE) {
            Fail("flush: cannot write key " + Quoted(key));
            return false;
        }
    }
    return Exec("COMMIT", "flush: cannot commit");
}

bool SqliteKeyValueStore::Flush() {
    if (!db_) {
        // Never write over a file that could not be read.
        lastError_ = "save store " + Quoted(path_) + ": flush refused: the store is not open";
        Log::Error(lastError_);
        return false;
    }
    if (pending_.empty()) {
        lastError_.clear();
        return true;
    }
    if (!WritePending()) {
        // Leave the file as it was; the changes stay pending for the next flush.
        if (!Sql().get_autocommit(db_)) Sql().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    pending_.clear();
    lastError_.clear();
    if (created_) {
        SyncDisk();
        created_ = false;
        if (!Exec("PRAGMA synchronous=FULL", "cannot set synchronous")) return false;
    }
    BrowserStorage::Persist();  // in a page, the commit is durable once the browser holds it
    return true;
}

void SqliteKeyValueStore::SyncDisk() {
    // One sync of the file system carries the database, its WAL, the folder's entries and
    // whatever else the first start wrote beside them (the leaderboard's table, the device id).
    std::string folder = std::filesystem::path(path_).parent_path().string();
    if (folder.empty()) folder = ".";
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        Log::Warning("save store " + Quoted(path_) + ": cannot open its folder to sync it");
        return;
    }
#ifdef __linux__
    if (::syncfs(dir) != 0) Log::Warning("save store " + Quoted(path_) + ": the disk could not be synced");
#else
    for (const std::string& file : {path_, path_ + "-wal"})
        if (int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    ::fsync(dir);
#endif
    ::close(dir);
    ++diskSyncs_;
}

}  // namespace pantrova
