/*
 * Subscribes the label to its key while enabled, so that the language manager writes the text now
 * and on each language change.
 */
#include "services/localization/LanguageItem.h"

#include "platform/Node.h"
#include "platform/widgets/Text.h"
#include "services/localization/LanguageManager.h"

namespace pantrova {

void LanguageItem::Bind(PrefabBinder& b) {
    b.Field("txtValue", txtValue, false);
    b.Value("key", key);
}

void LanguageItem::Awake() {
    if (!txtValue) txtValue = node().GetComponent<Text>();
}

void LanguageItem::OnEnable() {
    if (key.empty()) return;
    // The key is public and can change while subscribed; OnDisable needs the one the token was
    // issued under.
    subscribedKey_ = key;
    token_ = LanguageManager::Instance()->AddCallbackLanguage(key, [this](const std::string& text) {
        if (txtValue) txtValue->text = text;
    });
}

void LanguageItem::OnDisable() {
    if (!token_) return;
    if (LanguageManager::HasInstance())
        LanguageManager::Instance()->RemoveCallbackLanguage(subscribedKey_, token_);
    token_ = 0;
}

void LanguageItem::SetKey(const std::string& newKey) {
    bool live = IsActiveAndEnabled();
    // Unsubscribes before the key changes, then subscribes again for the new text.
    if (live) OnDisable();
    key = newKey;
    if (live) OnEnable();
}

}  // namespace pantrova
