/*
 * Looks texts up in the current language's table and keeps one event per key, through which
 * ChangeLanguage sends each label its new text.
 */
#include "services/localization/LanguageManager.h"

#include "data/UserSettingData.h"

namespace pantrova {

std::string LanguageManager::GetString(const std::string& key) const {
    auto table = LanguageConfigs::Instance();
    // Without loaded tables the key itself is shown.
    if (!table) return key;
    return table->Table(language).GetString(key);
}

int LanguageManager::AddCallbackLanguage(const std::string& key,
                                         std::function<void(const std::string&)> listener) {
    auto& event = callbacks[key];
    if (!event) event = std::make_unique<LanguageCallback>();
    std::string text = GetString(key);
    // Gives the new label its text at once; this must precede the move below, which empties the
    // listener.
    listener(text);
    return event->Add(std::move(listener));
}

void LanguageManager::RemoveCallbackLanguage(const std::string& key, int token) {
    auto it = callbacks.find(key);
    if (it != callbacks.end() && it->second) it->second->Remove(token);
}

void LanguageManager::ChangeLanguage(LanguageType type) {
    if (type == language) return;
    // Set before the events fire, because GetString reads the current language.
    language = type;
    if (auto* setting = UserSettingData::Instance()) setting->ChangeLanguage(type);
    // Fire over a snapshot of the keys: a listener may subscribe another label.
    std::vector<std::string> keys;
    for (auto& [key, event] : callbacks) keys.push_back(key);
    for (auto& key : keys) {
        auto it = callbacks.find(key);
        if (it == callbacks.end() || !it->second) continue;
        it->second->Invoke(GetString(key));
    }
}

}  // namespace pantrova
