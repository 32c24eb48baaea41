#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pantrova {

// The real store: one SQLite file with a single table `kv`. The whole table is read at open,
// so reads never touch the disk and a read error can never pass for a missing key (which
// would make the game start a new player over the old save). SetText and DeleteKey stay
// pending in memory until Flush writes them all in one durable transaction. Closing the store
// does not flush: what a restart sees is exactly what the last successful Flush wrote.
class SqliteKeyValueStore : public KeyValueStore {
public:
    struct Options {
        // synchronous=FULL: a commit survives power loss. Off only for benchmarks.
        bool durable = true;
        // How long a flush waits for another process holding the database.
        float busyTimeout = 0.25f;
    };

    explicit SqliteKeyValueStore(std::string path);
    SqliteKeyValueStore(std::string path, Options options);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // The user's data folder, created when missing: $PANTROVA_DATA_DIR, else
    // $XDG_DATA_HOME/pantrova, else ~/.local/share/pantrova.
    static std::string DataFolder();
    // "save.db" in the data folder.
    static std::string DefaultPath();

    // False when the file could not be opened or read; the store then holds nothing, refuses
    // every flush, and the file on disk is left as it was.
    bool IsOpen() const { return db_ != nullptr; }
    StoreAccess Access() const override { return access_; }
    // Opens a busy store again, without waiting for the lock: the frame loop keeps running
    // while the start-up screen retries.
    StoreAccess Retry() override;
    const std::string& Path() const { return path_; }
    bool HasPendingChanges() const { return !pending_.empty(); }

    bool HasKey(const std::string& key) const override;
    std::string GetText(const std::string& key, const std::string& fallback = "") const override;
    void SetText(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    bool Flush() override;
    // Cleared by the next successful flush.
    std::string LastError() const override { return lastError_; }
    // Syncs of the whole disk the store asked for itself: one, at the first flush of a store
    // it created (SQLite's own syncs of later flushes are not counted here).
    int DiskSyncCount() const { return diskSyncs_; }

private:
    bool Open(float busySeconds);
    bool IsBusyError() const;
    bool Exec(const char* sql, const char* what);
    bool Prepare(const char* sql, sqlite3_stmt** stmt);
    bool LoadAll();
    bool WritePending();
    void Fail(const std::string& what);
    void Close();
    void SyncDisk();

    std::string path_;
    Options options_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    // The current view: the stored rows with the pending changes applied.
    std::map<std::string, std::string> values_;
    // Keys changed since the last successful flush; absent from values_ means deleted.
    std::set<std::string> pending_;
    std::string lastError_;
    StoreAccess access_ = StoreAccess::Unavailable;
    // A store made by this open runs unsynced until its first flush, which syncs the disk once.
    bool created_ = false;
    int diskSyncs_ = 0;
};

}  // namespace pantrova
