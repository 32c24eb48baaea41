#pragma once
#include <exception>
#include <memory>
#include <string>

#include "platform/Json.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"

namespace pantrova {

// Reads one content record from its text. Every problem is added to `errors` (file, record,
// JSON pointer); null when there was any, so half-read content never reaches the game.
template <class T>
std::unique_ptr<T> ReadConfigText(const std::string& text, JsonErrors& errors) {
    size_t before = errors.List().size();
    auto out = std::make_unique<T>();
    try {
        Json j;
        if (ParseJson(text, j, errors)) FromJson(j, *out, errors);
    } catch (const std::exception& e) {
        // The reader checks types before converting; this only guards against the unforeseen.
        errors.Add("", std::string("unreadable: ") + e.what());
    }
    if (errors.List().size() != before) return nullptr;
    if constexpr (requires(T & t, JsonErrors & e) { t.OnLoaded(e); })
        out->OnLoaded(errors);
    else if constexpr (requires(T & t) { t.OnLoaded(); })
        out->OnLoaded();
    return out;
}

// The body of every content record's LoadAsset: logs each error and returns null on failure.
// The file a content path was read from, relative to the content root, for error lines.
std::string ConfigFileName(const std::string& path);
// Notes a record that is not there at all (a malformed one has already said what is wrong).
void NoteMissingConfig(const std::string& path);

// A content record through the asset loader's cache; null when it is absent or malformed.
template <class T>
std::shared_ptr<const T> GetConfigAsset(const std::string& path) {
    auto record = LoaderUtility::Instance().GetAsset<T>(path);
    if (!record) NoteMissingConfig(path);
    return record;
}

template <class T>
std::shared_ptr<T> LoadConfigAsset(const std::string& text, const std::string& path, const char* record) {
    JsonErrors errors(ConfigFileName(path), record);
    std::unique_ptr<T> loaded = ReadConfigText<T>(text, errors);
    for (auto& line : errors.List()) Log::Error(line);
    if (!loaded) return nullptr;
    return std::shared_ptr<T>(std::move(loaded));
}

}  // namespace pantrova
