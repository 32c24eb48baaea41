#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/EnumNames.h"

namespace pantrova {

// Stored in the save as an integer.
enum class LanguageType : int32_t { de = 0, en = 1, es = 2, fr = 3, id = 4, it = 5, vi = 6 };
std::span<const EnumName<LanguageType>> EnumNames(LanguageType);

struct Language {
    std::string key;
    std::string value;

    template <class V>
    void Visit(V& v) {
        v("key", key, FieldMode::Required);
        v("value", value, FieldMode::Required);
    }
};

// One language's texts: the authored pairs and the lookup built from them.
struct LanguageConfig {
    std::vector<Language> languages;
    std::map<std::string, std::string> config;

    // Fills `config` from `languages`; a key listed twice keeps its first text.
    void load();
    // The text of `key`, or the key itself when the table lacks it.
    std::string GetString(const std::string& key) const;
    static std::string LanguageName(LanguageType type);

    template <class V>
    void Visit(V& v) {
        v("languages", languages);
    }
};

struct LanguageConfigs {
    static constexpr const char* PATH = "Games/Configs/LanguageConfigs";

    bool isLoad = false;
    LanguageConfig de, en, es, fr, id, it, vi;

    static std::shared_ptr<const LanguageConfigs> Instance();
    static std::shared_ptr<LanguageConfigs> LoadAsset(const std::string& text, const std::string& path);

    // The lookups are built when the record loads, since a loaded record is shared read-only.
    void OnLoaded();
    // The table of a language; en for a value outside the seven.
    const LanguageConfig& Table(LanguageType type) const;

    template <class V>
    void Visit(V& v) {
        v("isLoad", isLoad);
        v("de", de);
        v("en", en);
        v("es", es);
        v("fr", fr);
        v("id", id);
        v("it", it);
        v("vi", vi);
    }
};

}  // namespace pantrova
