#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/LanguageConfigs.h"
#include "platform/Event.h"
#include "platform/Singleton.h"

namespace pantrova {

// Texts by key in the current language; labels subscribe to their key and are rewritten
// when the language changes.
class LanguageManager : public Singleton<LanguageManager> {
public:
    using LanguageCallback = Event<const std::string&>;

    LanguageType Language() const { return language; }
    // Sets the language without saving or notifying (start-up).
    void SetLanguage(LanguageType type) { language = type; }

    std::string GetString(const std::string& key) const;
    int AddCallbackLanguage(const std::string& key, std::function<void(const std::string&)> listener);
    void RemoveCallbackLanguage(const std::string& key, int token);
    void ChangeLanguage(LanguageType type);

    LanguageType language = LanguageType::de;
    std::map<std::string, std::unique_ptr<LanguageCallback>> callbacks;
};

}  // namespace pantrova
