/*
 * Owns the player's save record and moves it between memory and the key-value store. Loading tries
 * the main key, then the backup, then starts a new player, setting aside stored text that does not
 * read. Saving has two steps: WriteRecord puts the encoded record in the store, and a flush makes
 * it durable, either at once or when a delay counted down by Update runs out. While saves are
 * gathered, changes are only marked and the write waits for CommitSaves, a due delay or
 * FlushPending. A read-only session plays on a new record and writes nothing.
 */
#include "data/GameDataManager.h"

#include <ctime>

#include "data/GameDefine.h"
#include "data/SaveCodec.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace pantrova {

namespace {
std::unique_ptr<GameDataManager>& Slot() {
    static std::unique_ptr<GameDataManager> instance;
    return instance;
}

// "20261222T235103Z": sortable, and tells when the text was set aside.
std::string UtcStamp() {
    std::time_t t = static_cast<std::time_t>(UtcClock::Current().NowUnixSeconds());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}
}  // namespace

GameDataManager& GameDataManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<GameDataManager>();
    return *slot;
}

void GameDataManager::ResetInstance() {
    // The previous manager is destroyed here, so references obtained earlier from Instance() must
    // not be used afterwards.
    Slot() = std::make_unique<GameDataManager>();
}

KeyValueStore* GameDataManager::Store() const {
    return store_ ? store_ : Services::Get().store;
}

Routine GameDataManager::OnLoadData() {
    co_await EndOfFrame();
    co_await WaitForStore();
    LoadData();
    // LoadData leaves no record when no store is installed, and then there is nothing to open.
    if (!datas_) co_return;
    co_await EndOfFrame();
    OpenGame();
}

Routine GameDataManager::WaitForStore() {
    KeyValueStore* store = Store();
    if (!store || store->Access() != StoreAccess::Busy) co_return;
    Log::Warning("The save is held by another program; waiting for it");
    waitingForStore_ = true;
    // Ends when the store stops being busy or the wait limit is reached. A store still busy after
    // that is handled by LoadData, which makes the session read-only.
    for (float waited = 0.f; waited < STORE_WAIT_SECONDS && store->Access() == StoreAccess::Busy;
         waited += STORE_RETRY_SECONDS) {
        co_await WaitSeconds(STORE_RETRY_SECONDS);
        store->Retry();
    }
    waitingForStore_ = false;
}

bool GameDataManager::TryRead(const std::string& key, const std::string& text, GameDatas& out) {
    JsonErrors errors(key, "GameDatas");
    // The added error makes the Empty() test below fail, so empty text never reaches the parser
    // and is reported like any other unreadable save.
    if (text.empty()) errors.Add("", "the stored text is empty");
    if (errors.Empty() && SaveCodec::Parse(text, out, errors)) return true;
    Log::Error("CAN NOT PARSE USER DATA: " + key + " does not read:");
    for (auto& line : errors.List()) Log::Error(line);
    return false;
}

// Called from LoadData once the store is known to be present and ready, so the pointer is used
// unchecked.
void GameDataManager::Quarantine(const std::string& key, const std::string& text) {
    KeyValueStore* store = Store();
    std::string base = std::string(QUARANTINE_PREFIX) + UtcStamp();
    std::string target = base;
    // The stamp counts whole seconds, and the main and backup texts can both fail within one. The
    // second then gets the suffix "-2", the next "-3", and no kept text is overwritten.
    for (int n = 2; store->HasKey(target); ++n) target = base + "-" + std::to_string(n);
    store->SetText(target, text);
    quarantined_.push_back(target);
    Log::Error("The unreadable text of " + key + " (" + std::to_string(text.size()) +
               " bytes) is kept under " + target);
    // Durable before anything may overwrite the key it came from. A failed flush keeps it
    // pending, and any later flush writes it together with the new record.
    FlushStore("keeping an unreadable save aside");
}

void GameDataManager::StartNewPlayer() {
    // The record must exist before CreateUser, which returns at once without one.
    datas_ = std::make_unique<GameDatas>();
    loadSource_ = LoadSource::NewPlayer;
    CreateUser();
    // A first start speaks the device's language when the game has it.
    if (Device* device = Services::Get().device) {
        std::string code = device->PreferredLanguage();
        // Only an exact match with a language's name counts; otherwise the setting keeps its
        // default.
        for (const auto& entry : EnumNames(LanguageType{}))
            if (code == entry.name) datas_->userDatas.setting.language = entry.value;
    }
    // Creating the achievements has already saved once, before the language was chosen, so this
    // save is what puts the language in the stored record.
    SaveData(false);
}

void GameDataManager::LoadData() {
    KeyValueStore* store = Store();
    if (!store) {
        Log::Error("GameDataManager: no key-value store installed; the save cannot load");
        return;
    }
    quarantined_.clear();
    readOnly_ = false;
    accessAtLoad_ = store->Access();
    if (store->Access() != StoreAccess::Ready) {
        // Whatever the store holds could not be read: a new player over it would be written
        // in place of the real record.
        Log::Error(std::string("The save could not be read (") +
                   (store->Access() == StoreAccess::Busy ? "held by another program" : "unavailable") +
                   "): this session is not saved");
        // Must be set before StartNewPlayer, whose saves would otherwise replace the record that
        // could not be read.
        readOnly_ = true;
        StartNewPlayer();  // in the device's language; nothing is written
        return;
    }
    const std::string mainKey = GameDefine::USER_DATA;
    auto loaded = std::make_unique<GameDatas>();

    if (store->HasKey(mainKey)) {
        std::string text = store->GetText(mainKey);
        if (TryRead(mainKey, text, *loaded)) {
            datas_ = std::move(loaded);
            loadSource_ = LoadSource::Stored;
            // The record is already in datas_ at this point because SaveData encodes datas_. The
            // backup below still takes the text exactly as it was read, without the added
            // achievements.
            if (datas_->achievementDatas.AddMissingRecords()) SaveData(false);
            // The backup follows a record that read and checked, once per start.
            store->SetText(BACKUP_KEY, text);
            FlushStore("refreshing the save backup");
            return;
        }
        Quarantine(mainKey, text);
    }

    if (store->HasKey(BACKUP_KEY)) {
        std::string text = store->GetText(BACKUP_KEY);
        if (TryRead(BACKUP_KEY, text, *loaded)) {
            Log::Warning("The save was restored from its backup copy");
            datas_ = std::move(loaded);
            loadSource_ = LoadSource::Backup;
            datas_->achievementDatas.AddMissingRecords();
            // The main key is missing or unreadable here, so the restored record is saved with an
            // immediate flush. This save happens whether or not achievements were added, hence the
            // ignored result above.
            SaveData(true);
            return;
        }
        Quarantine(BACKUP_KEY, text);
    }
    StartNewPlayer();
}

void GameDataManager::CreateUser() {
    if (!datas_) return;
    datas_->userDatas.CreateUser();
    datas_->levelDatas.CreateUser();
    datas_->upgradeDatas.CreateUser();
    datas_->achievementDatas.CreateUser();
}

bool GameDataManager::FlushStore(const char* why) {
    KeyValueStore* store = Store();
    // A read-only session returns false without a log line; only a flush the store itself refused
    // is logged.
    if (!store || readOnly_) return false;
    if (store->Flush()) return true;
    Log::Error(std::string("The save could not be flushed (") + why + "): " + store->LastError());
    return false;
}

void GameDataManager::SaveData(bool isSave) {
    KeyValueStore* store = Store();
    if (!datas_ || !store) {
        Log::Debug("SaveData: no record loaded, nothing written");
        return;
    }
    if (readOnly_) return;
    // The delay is queued even while saves are gathered, so a long gathering still gets written
    // when Update finds the delay run out.
    if (!isSave) pendingFlushes_.push_back(DELAYED_FLUSH_SECONDS);
    if (gather_) {
        changed_ = true;
        // Once an immediate save has been asked for, later delayed ones do not cancel it.
        flushNow_ = flushNow_ || isSave;
        return;
    }
    WriteRecord();
    if (isSave) FlushStore("immediate save");
}

void GameDataManager::WriteRecord() {
    changed_ = false;
    KeyValueStore* store = Store();
    if (datas_ && store && !readOnly_) store->SetText(GameDefine::USER_DATA, SaveCodec::Write(*datas_));
}

void GameDataManager::SetGatherSaves(bool gather) {
    // Leaving gather mode commits what was held back; otherwise the last changes would wait for a
    // later save or flush.
    if (gather_ && !gather) CommitSaves();
    gather_ = gather;
}

void GameDataManager::CommitSaves() {
    if (changed_) WriteRecord();
    if (!flushNow_) return;
    flushNow_ = false;
    FlushStore("immediate save");
}

void GameDataManager::Update(float dt) {
    if (pendingFlushes_.empty()) return;
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(dt > 0.f)) return;
    size_t due = 0;
    // Each delayed save has its own countdown: with 0.5 and 2 seconds left, a step of 0.6 makes
    // the first due and leaves the second 1.4.
    for (float& left : pendingFlushes_) {
        left -= dt;
        if (left <= 0.f) ++due;
    }
    if (due == 0) return;
    std::erase_if(pendingFlushes_, [](float left) { return left <= 0.f; });
    // A gathered change is not in the store yet, so it must be written before the flush or the
    // flush would miss it.
    if (changed_) WriteRecord();
    for (size_t i = 0; i < due; ++i)
        if (FlushStore("delayed save")) Log::Debug("Complete Save User data");
}

void GameDataManager::FlushPending() {
    if (changed_) WriteRecord();
    if (pendingFlushes_.empty() && !flushNow_) return;
    // Unlike Update, which flushes once for each due delay, this settles all waiting saves with a
    // single flush.
    pendingFlushes_.clear();
    flushNow_ = false;
    if (FlushStore("pending save on quit")) Log::Debug("Complete Save User data");
}

void GameDataManager::OpenGame() {
    if (!datas_) return;
    datas_->userDatas.OpenGame();
}

std::optional<RemoteGameData> GameDataManager::GetRemoteGameLocalData() const {
    // A versions number of zero or less counts as no remote data, the same limit FetchRemoteData
    // applies before storing.
    if (!datas_ || !datas_->remoteGameDatas || datas_->remoteGameDatas->versions <= 0) return std::nullopt;
    return datas_->remoteGameDatas;
}

void GameDataManager::FetchRemoteData(const RemoteGameData& data) {
    // Refusing comes before any assignment, so remote data stored earlier stays as it was.
    if (data.versions <= 0) {
        Log::Error("Remote game data refused: versions " + std::to_string(data.versions));
        return;
    }
    if (!datas_) return;
    datas_->remoteGameDatas = data;
    SaveData(false);
}

}  // namespace pantrova
