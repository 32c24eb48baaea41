/*
 * Drives one island's chest button: the key listener stores the count, Refresh turns it and the
 * record's rewarded flag into what is shown, and a tap opens the island dialog with idMap. The
 * listener lives from OnEnable until OnDisable or OnDestroy, with subscribed_ keeping it to one at
 * a time. The key total and the taken state are both looked up by idMap, so it has to be set
 * before a refresh.
 */
#include "screens/map/UnlockMapIslandButton.h"

#include "config/RoundMapConfigs.h"
#include "data/LevelDatas.h"
#include "data/UserProfile.h"
#include "kitchen/boosters/IBooster.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/map/MapPaths.h"

namespace pantrova {

void UnlockMapIslandButton::Bind(PrefabBinder& b) {
    b.Field("txtKey", txtKey);
    b.Field("tranUpgrade", tranUpgrade);
    b.Field("tranUnlock", tranUnlock);
    b.Field("tranTaken", tranTaken);
    b.Field("button", button);
    b.Operation("OnClick", [this] { OnClick(); });
}

void UnlockMapIslandButton::OnEnable() {
    if (!subscribed_) {
        subscribed_ = true;
        token_ =
            UserProfile::Instance().AddCallbackBooster(BoosterType::KEY_RECEIVED, [this](const std::any& v) {
                keyReceived_ = IBooster::ReadValue(v);
                Refresh();
            });
    }
    Refresh();
}

void UnlockMapIslandButton::OnDisable() {
    Unsubscribe();
}

// The listener points at this button: it must not outlive it.
void UnlockMapIslandButton::OnDestroy() {
    Unsubscribe();
}

void UnlockMapIslandButton::Unsubscribe() {
    // OnDestroy may follow an OnDisable that already removed the listener; the flag makes the
    // second call do nothing.
    if (!subscribed_) return;
    UserProfile::Instance().RemoveCallbackBooster(BoosterType::KEY_RECEIVED, token_);
    subscribed_ = false;
}

void UnlockMapIslandButton::Refresh() {
    auto table = RoundMapConfigs::Instance();
    // Without a round table the total is 0, so 3 keys read "3/0"; with a total of 12 they read
    // "3/12".
    int total = table ? table->TotalUnlockKey(idMap) : 0;
    if (txtKey) txtKey->text = std::to_string(keyReceived_) + "/" + std::to_string(total);
    auto* progress = LevelDatas::Instance();
    bool taken = progress && progress->IsMapRewarded(idMap);
    // Every restaurant's chest can be opened; its dialog tells whether the keys suffice.
    if (tranUnlock) tranUnlock->SetActive(!taken);
    if (tranUpgrade) tranUpgrade->SetActive(false);
    if (tranTaken) tranTaken->SetActive(taken);
    if (txtKey) txtKey->GetNode()->SetActive(!taken);
    if (button) button->SetInteractable(!taken);
}

void UnlockMapIslandButton::OnClick() {
    auto* progress = LevelDatas::Instance();
    // Asks the record again, because the button's state is only as fresh as the last Refresh.
    if (progress && progress->IsMapRewarded(idMap)) return;
    DialogCommon::PlayClick();
    DialogCommon::OpenDialog(MapPaths::kUnlockMapIsland, idMap);
}

}  // namespace pantrova
