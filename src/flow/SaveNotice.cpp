/*
 * Tells the player once what became of their save at load. Update polls: a busy store gets a brief
 * notification, and after the data is there MessageKey picks at most one message, held back until
 * the home scene can show it. busyShown_ and told_ keep each from repeating.
 */
#include "flow/SaveNotice.h"

#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "flow/MessageBox.h"
#include "flow/Notification.h"
#include "flow/SceneName.h"
#include "services/localization/LanguageManager.h"

namespace pantrova {
namespace {

std::string Localized(const std::string& key) {
    return LanguageManager::HasInstance() ? LanguageManager::Instance()->GetString(key) : key;
}

}  // namespace

// The order sets which message wins: a read-only save hides a restored backup, and that hides
// quarantined keys. An empty result means there is nothing to report.
std::string SaveNotice::MessageKey(const GameDataManager& data) {
    if (data.IsReadOnly())
        return data.AccessAtLoad() == StoreAccess::Busy ? "UI_save_read_only" : "UI_save_unreadable";
    if (data.LastLoadSource() == GameDataManager::LoadSource::Backup) return "UI_save_restored";
    if (!data.QuarantinedKeys().empty()) return "UI_save_new_game";
    return "";
}

void SaveNotice::Update(float) {
    auto& data = GameDataManager::Instance();
    if (data.IsWaitingForStore() && !busyShown_) {
        busyShown_ = true;
        if (Notification::HasInstance())
            Notification::Instance()->ShowNotification(Localized("UI_save_busy"));
    }
    if (told_ || !data.Datas()) return;
    std::string key = MessageKey(data);
    if (key.empty()) {
        told_ = true;
        return;
    }
    // On the home screen, once the scene has faded in and nothing else is being asked.
    if (!GameManager::HasInstance() || !MessageBox::HasInstance()) return;
    auto* gm = GameManager::Instance();
    if (gm->IsLoadingScene() || gm->GetCurrentScene() != SceneName::HOME) return;
    auto* box = MessageBox::Instance();
    // Returning without setting told_ makes the next Update try again, so a box already open is
    // not overwritten.
    if (box->IsShown()) return;
    box->ShowMessageBox(Localized("UI_save_title"), Localized(key));
    told_ = true;
}

}  // namespace pantrova
