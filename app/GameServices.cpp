#include "GameServices.h"

#include <filesystem>
#include <vector>

#include "data/GameDataManager.h"
#include "data/SaveCodec.h"
#include "flow/GameManager.h"
#include "game/GameStartup.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/leaderboard/LocalLeaderboard.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "screens/leaderboard/LeaderboardDialog.h"
#include "services/LocalServices.h"

namespace pantrova {

GameServices::GameServices() = default;

GameServices::~GameServices() {
    Flush();
    if (local_) local_->Uninstall();
    GameDataManager::Instance().SetStore(nullptr);
    Services::Get().store = nullptr;
}

KeyValueStore* GameServices::OpenSave() {
    if (!store_) {
        store_ = std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::DefaultPath());
        if (!store_->IsOpen()) Log::Error("The save database could not be opened: " + store_->LastError());
    }
    return store_->IsOpen() ? store_.get() : nullptr;
}

void GameServices::AdoptSave() {
    KeyValueStore* save = OpenSave();
    if (!save) return;
    active_ = save;
    Services::Get().store = save;
    auto& data = GameDataManager::Instance();
    data.SetStore(save);
    // The rebuilt record read and checked as it was made: it is the backup from now on, as a
    // start's record that read would be.
    if (const GameDatas* datas = data.Datas())
        save->SetText(GameDataManager::BACKUP_KEY, SaveCodec::Write(*datas));
}

bool GameServices::Start(Engine& engine, const Resources& resources, const Setup& setup) {
    std::string folder = setup.folder.empty() ? SqliteKeyValueStore::DataFolder() : setup.folder;
    KeyValueStore* store = setup.store;
    bool ok = true;
    if (!store) {
        ok = OpenSave() != nullptr;
        store = store_.get();
    }
    active_ = store;
    Services::Get().store = store;
    GameDataManager::Instance().SetStore(store);

    // The desktop's service settings: services.json in the data folder, when the player or a
    // test harness put one there; the defaults otherwise.
    LocalServiceSettings settings;
    LocalServiceSettings::ReadFile(std::filesystem::path(folder) / "services.json", settings);
    // Without a source of its own, the remote configuration comes from the record shipped
    // with the content.
    std::vector<std::filesystem::path> shipped;
    if (settings.remoteConfig.empty()) {
        if (auto record = resources.Resolve("Desktop/remote_configs")) {
            settings.remoteConfig = record->string();
            shipped.push_back(record->parent_path());
        }
    }
    local_ = std::make_unique<LocalServices>(settings, folder, "local", std::move(shipped));
    local_->Install();
    // The local board has no screen of its own: the game's dialog shows it.
    local_->Leaderboard().onShowLeaderboard = [](const std::string&) {
        if (auto* gm = GameManager::Instance()) gm->ShowDialog(LeaderboardDialog::kPath);
    };
    GameStartup::BuildManagers(engine);
    return ok;
}

void GameServices::Flush() {
    GameDataManager::Instance().FlushPending();
    if (store_ && store_->HasPendingChanges())
        store_->Flush();
    else if (active_ && active_ != store_.get())
        active_->Flush();
}

}  // namespace pantrova
