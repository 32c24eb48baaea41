/*
 * Loads the text tables of seven languages and picks the table for a language. After reading,
 * OnLoaded has to run load on the tables, which copies the key and value pairs into the map that
 * GetString searches. English is the fallback in both switches.
 */
#include "config/LanguageConfigs.h"

#include "config/ConfigLoader.h"
#include "platform/LoaderUtility.h"

namespace pantrova {

namespace {
// A new language needs an entry here and in LanguageName, Table and OnLoaded. Missing from the
// switches, it would silently act as English.
constexpr EnumName<LanguageType> kLanguageNames[] = {
    {LanguageType::de, "de"}, {LanguageType::en, "en"}, {LanguageType::es, "es"}, {LanguageType::fr, "fr"},
    {LanguageType::id, "id"}, {LanguageType::it, "it"}, {LanguageType::vi, "vi"},
};
}  // namespace

// The argument's value is ignored; its type selects this overload. The span views a static array,
// so it never dangles.
std::span<const EnumName<LanguageType>> EnumNames(LanguageType) {
    return kLanguageNames;
}

void LanguageConfig::load() {
    // emplace does not overwrite, so the first pair wins when a key repeats.
    for (auto& pair : languages) config.emplace(pair.key, pair.value);
}

std::string LanguageConfig::GetString(const std::string& key) const {
    auto it = config.find(key);
    // An untranslated key is returned as the text itself, so a gap shows up as its key and not as
    // a blank.
    return it == config.end() ? key : it->second;
}

std::string LanguageConfig::LanguageName(LanguageType type) {
    switch (type) {
        case LanguageType::de:
            return "Deutsch";
        case LanguageType::es:
            return "Español";
        case LanguageType::fr:
            return "Français";
        case LanguageType::id:
            return "Indonesia";
        case LanguageType::it:
            return "Italiano";
        case LanguageType::vi:
            return "Tiếng Việt";
        // Covers `en` and any value outside the listed ones.
        default:
            return "English";
    }
}

std::shared_ptr<const LanguageConfigs> LanguageConfigs::Instance() {
    return GetConfigAsset<LanguageConfigs>(PATH);
}

std::shared_ptr<LanguageConfigs> LanguageConfigs::LoadAsset(const std::string& text,
                                                            const std::string& path) {
    return LoadConfigAsset<LanguageConfigs>(text, path, "LanguageConfigs");
}

void LanguageConfigs::OnLoaded() {
    // A table left out here would keep an empty map, and its GetString would echo keys.
    for (LanguageConfig* table : {&de, &en, &es, &fr, &id, &it, &vi}) table->load();
}

// The reference points into this record, so the record must outlive it.
const LanguageConfig& LanguageConfigs::Table(LanguageType type) const {
    switch (type) {
        case LanguageType::de:
            return de;
        case LanguageType::es:
            return es;
        case LanguageType::fr:
            return fr;
        case LanguageType::id:
            return id;
        case LanguageType::it:
            return it;
        case LanguageType::vi:
            return vi;
        default:
            return en;
    }
}

}  // namespace pantrova
