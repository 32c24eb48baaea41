/*
 * Helpers shared by the level dialogs: binding the base fields, building localized text, checking
 * energy, looping a character, playing sounds and opening a dialog by path. They keep no state of
 * their own. The services are looked up on each call, and a null lookup turns the call into a
 * no-op or a plain fallback value, so callers need no checks of their own.
 */
#include "screens/dialogs/DialogCommon.h"

#include "config/GameAssetConfigs.h"
#include "data/UserDatas.h"
#include "data/UserEnergyFreeTime.h"
#include "flow/BaseDialog.h"
#include "flow/GameManager.h"
#include "flow/GameUtils.h"
#include "flow/Notification.h"
#include "platform/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/FadeGroup.h"
#include "services/localization/LanguageManager.h"
#include "services/sound/SoundManager.h"

namespace pantrova::DialogCommon {

void BindBase(PrefabBinder& b, BaseDialog& dialog) {
    b.Field("panel", dialog.panel, false);
    b.Field("canvasGroup", dialog.canvasGroup, false);
    b.Value("transitionTime", dialog.transitionTime);
    // The operation keeps a pointer to the dialog, so the dialog must live as long as the binding
    // can fire. The call goes through the virtual ClickCloseDialog, so a dialog's own override
    // runs.
    BaseDialog* d = &dialog;
    b.Operation("ClickCloseDialog", [d] { d->ClickCloseDialog(); });
}

std::string Text(const std::string& key) {
    auto* language = LanguageManager::Instance();
    // Without a language manager the key itself is returned, so the caller still has something to
    // show.
    return language ? language->GetString(key) : key;
}

void Tell(const std::string& key) {
    std::string text = Text(key);
    Log::Debug("Told the player: " + text);
    if (auto* toast = Notification::Instance()) toast->ShowNotification(text);
}

std::string Amount(int64_t amount) {
    return GameUtils::FormatMoneyDot(amount, ".");
}

std::string LevelTitle(const ScheduleLevel& level) {
    return Text("UI_levelstart_level_empty") + " " + std::to_string(level.levelLegion) + "-" +
           std::to_string(level.state);
}

std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    if (placeholder.empty()) return text;
    // The search resumes after the inserted value, so a value that contains the placeholder can't
    // loop forever. For "%s of %s" with "30", the first hit at 0 gives "30 of %s", the search goes
    // on from 2, hits at 6 and ends with "30 of 30".
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

bool HasEnergyToPlay() {
    auto* freeTime = UserEnergyFreeTime::Instance();
    if (freeTime && freeTime->isFreeEnergy()) return true;
    // Units that have come due are added before the balance is read; otherwise a player whose
    // energy has just refilled would be turned away.
    if (freeTime) freeTime->RefillDue();
    auto* wallet = UserDatas::Instance();
    return wallet && wallet->Balance(BoosterType::FLASH) > 0;
}

void LoopCharacter(Node* character, bool happy) {
    if (!character) return;
    // A loop still running from an earlier showing would compete for the same scale, and stopping
    // it can leave the node part way, so the scale is reset before the new loop starts.
    DoKill(character);
    character->localScale = {1.f, 1.f};
    // Yoyo plays the tween forward and then back, without end. A happy character grows to 1.08 and
    // returns in 0.9 seconds, a sad one shrinks to 0.96 and returns in 1.8.
    DoScale(character, happy ? 1.08f : 0.96f, happy ? 0.45f : 0.9f)
        .SetEase(EaseType::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void PlayClick() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
void PlaySound(const std::string& path) {
    if (auto* sound = SoundManager::Instance()) sound->Play(path);
}
void StopSound(const std::string& path) {
    if (auto* sound = SoundManager::Instance()) sound->StopSound(path);
}
void StopMusic(const std::string& path) {
    if (auto* sound = SoundManager::Instance()) sound->StopMusic(path);
}

bool OpenDialog(const std::string& path, std::any data) {
    auto* gm = GameManager::Instance();
    return gm && gm->ShowDialog(path, std::move(data)) != nullptr;
}

}  // namespace pantrova::DialogCommon
