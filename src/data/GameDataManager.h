#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/LanguageConfigs.h"
#include "data/DataContent.h"
#include "data/GameDatas.h"
#include "platform/Event.h"
#include "platform/KeyValueStore.h"
#include "platform/Routine.h"

namespace pantrova {

// Owns the save record for the whole run: loads it once, makes it for a new player, writes it
// back after every change and flushes it at once or 60 s later. The game layer ticks it every
// frame (Update) and calls FlushPending when the app quits or goes to the background.
//
// A stored record that does not read is never lost: its text is first kept under
// "USER_DATA_CORRUPT_<UTC time>" and flushed, then the backup copy ("USER_DATA_BACKUP",
// refreshed once per start from a record that read and checked) is used, else a new player
// starts.
//
// A store held by another process at start is tried again for STORE_WAIT_SECONDS; if it stays
// held (or cannot be read at all) the run is a read-only session: a new player in memory that
// never writes to the store, so the real record is there for the next start.
class GameDataManager {
public:
    static constexpr const char* BACKUP_KEY = "USER_DATA_BACKUP";
    static constexpr const char* QUARANTINE_PREFIX = "USER_DATA_CORRUPT_";
    static constexpr float DELAYED_FLUSH_SECONDS = 60.f;
    static constexpr float STORE_WAIT_SECONDS = 5.f;
    static constexpr float STORE_RETRY_SECONDS = 0.25f;

    enum class LoadSource { None, Stored, Backup, NewPlayer };

    static GameDataManager& Instance();
    // A fresh manager with no record (tests; the store and content must be set again).
    static void ResetInstance();

    // Borrowed; defaults to the installed platform store.
    void SetStore(KeyValueStore* store) { store_ = store; }
    KeyValueStore* Store() const;
    void SetContent(DataContent content) { content_ = std::move(content); }
    const DataContent& Content() const { return content_; }

    // The record in memory; null until loading finishes.
    GameDatas* Datas() { return datas_.get(); }
    const GameDatas* Datas() const { return datas_.get(); }

    // The start-up load over several frames; the start-up screen runs it and waits.
    Routine OnLoadData();
    void LoadData();
    void CreateUser();
    // Writes the record to the store; true flushes at once, false flushes 60 s later. While
    // saves are gathered, the record is only marked changed, and CommitSaves writes it.
    void SaveData(bool isSave);
    // Gathers saves until CommitSaves: the game turns this on so that everything one frame
    // changes (a won level pays, records and unlocks at once) makes one durable save at the
    // frame's end. Turning it off commits what is gathered.
    void SetGatherSaves(bool gather);
    bool GatheringSaves() const { return gather_; }
    // Writes a changed record once, and flushes it when any of the gathered saves asked to.
    void CommitSaves();
    void OpenGame();
    std::optional<RemoteGameData> GetRemoteGameLocalData() const;
    void FetchRemoteData(const RemoteGameData& data);

    // Runs the delayed flushes whose 60 s have passed.
    void Update(float dt);
    // Makes every pending delayed flush now: on quit and when the app goes to the background.
    void FlushPending();
    size_t PendingFlushCount() const { return pendingFlushes_.size(); }

    LoadSource LastLoadSource() const { return loadSource_; }
    // Keys the unreadable texts of this start were kept under.
    const std::vector<std::string>& QuarantinedKeys() const { return quarantined_; }
    // Nothing of this run reaches the store (it could not be read at start).
    bool IsReadOnly() const { return readOnly_; }
    // How the store answered at the last load (Ready unless this session is read-only).
    StoreAccess AccessAtLoad() const { return accessAtLoad_; }
    // The start-up load is waiting for a store another process holds.
    bool IsWaitingForStore() const { return waitingForStore_; }

    // Fired by OpenGame with the stored language, for the language manager.
    Event<LanguageType> onApplyLanguage;

private:
    Routine WaitForStore();
    bool TryRead(const std::string& key, const std::string& text, GameDatas& out);
    void Quarantine(const std::string& key, const std::string& text);
    void StartNewPlayer();
    bool FlushStore(const char* why);

    KeyValueStore* store_ = nullptr;
    DataContent content_ = DataContent::FromLoader();
    std::unique_ptr<GameDatas> datas_;
    void WriteRecord();

    std::vector<float> pendingFlushes_;
    bool gather_ = false;
    bool changed_ = false;   // gathered: the record differs from what the store holds
    bool flushNow_ = false;  // gathered: one of the saves was an immediate one
    LoadSource loadSource_ = LoadSource::None;
    std::vector<std::string> quarantined_;
    bool readOnly_ = false;
    StoreAccess accessAtLoad_ = StoreAccess::Ready;
    bool waitingForStore_ = false;
};

}  // namespace pantrova
