/*
 * Runs a booster switch with three faces: locked, showing a count, or ticked for use. ParseBooster
 * looks up the player's wallet entry, and its presence decides the lock; later counts arrive
 * through ParseBoostValue, which can turn the switch off. OnClick flips onUse, and UsedBooster
 * reports the resulting choice.
 */
#include "kitchen/boosters/OneLockBoosterItem.h"

#include "config/GlobalsConfigs.h"
#include "data/UserDatas.h"
#include "flow/MessageBox.h"
#include "platform/Log.h"
#include "services/localization/LanguageManager.h"

namespace pantrova {

void OneLockBoosterItem::Bind(PrefabBinder& b) {
    CanBuyBooster::Bind(b);
    b.Field("tranLock", tranLock, false);
    b.Field("tranOn", tranOn, false);
    b.Field("tranTick", tranTick, false);
    b.Operation("OnClick", [this] { OnClick(); });
}

void OneLockBoosterItem::OnEnable() {
    // Cleared before the base call, which may draw the count and tick at once. A choice to be kept
    // must be set through ParseUsed after enabling.
    onUse = false;
    if (tranTick) tranTick->SetActive(false);
    CanBuyBooster::OnEnable();
}

void OneLockBoosterItem::ParseBooster(const BoosterCommodity& value) {
    // The base call already reaches this class's ParseBoostValue, while boost still holds the
    // previous entry; the new entry is read only afterwards.
    CanBuyBooster::ParseBooster(value);
    const UserDatas* user = UserDatas::Instance();
    const BoosterCommodity* entry = user ? user->GetBoosterCommodity(booster.type) : nullptr;
    if (entry) {
        // A copy, so later changes to boost->value do not touch the wallet.
        boost = *entry;
    } else {
        boost.reset();
    }
    if (!boost) {
        Unlocked(false);
        return;
    }
    Unlocked(true);
    // Draws again with the wallet's count, replacing the one passed in.
    ParseBoostValue(boost->value);
}

void OneLockBoosterItem::ParseBoostValue(int64_t value) {
    CanBuyBooster::ParseBoostValue(value);
    // The wallet moved: the switch must not stay on for a booster that ran out.
    if (boost) {
        boost->value = value;
        if (value <= 0) onUse = false;
    }
    ShowUse();
}

void OneLockBoosterItem::Unlocked(bool unlocked) {
    unlocked_ = unlocked;
    if (tranLock) tranLock->SetActive(!unlocked);
    if (tranOn) tranOn->SetActive(unlocked);
}

void OneLockBoosterItem::ParseUsed(bool noClick_, bool onUse_) {
    noClick = noClick_;
    onUse = onUse_;
    ShowUse();
}

void OneLockBoosterItem::ShowUse() {
    if (tranTick) tranTick->SetActive(onUse);
    if (tranValue && onUse) tranValue->SetActive(false);
}

std::optional<std::string> OneLockBoosterItem::UnlockMessage() const {
    auto unlocks = BoosterUnlockConfigs::Instance();
    const BoosterUnlockConfig* record = unlocks ? unlocks->GetBooster(booster.type) : nullptr;
    if (!record) return std::nullopt;
    std::string text = LanguageManager::Instance()->GetString("UI_booster_unlock_desc");
    // The unlock level is written as the first stage of that number: 3 becomes "3-1" and takes the
    // place of the first "%s", if the text has one.
    std::string level = std::to_string(record->level.level) + "-1";
    if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, level);
    return text;
}

void OneLockBoosterItem::OnClick() {
    // Comes before the lock check, so noClick silences the unlock message too.
    if (noClick) return;
    if (unlocked_) {
        if (!boost || boost->value <= 0) return;
        onUse = !onUse;
        if (tranTick) tranTick->SetActive(onUse);
        if (tranValue) tranValue->SetActive(!onUse);
        return;
    }
    Log::Debug("Can phai unlock");
    if (std::optional<std::string> text = UnlockMessage())
        if (auto* box = MessageBox::Instance()) box->ShowMessageBox("", *text);
}

BoosterType OneLockBoosterItem::UsedBooster() const {
    // ParseUsed sets onUse without checking the lock, so a locked booster is ruled out here.
    return onUse && unlocked_ ? booster.type : BoosterType::NONE;
}

}  // namespace pantrova
