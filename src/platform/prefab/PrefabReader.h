#pragma once
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "platform/Json.h"
#include "platform/Math.h"

namespace pantrova {

// Reads the fields of one JSON object of a prefab, adding an error with its JSON pointer
// for every field of the wrong type and, in ReportUnknown, for every field nobody read (a
// misspelt field must not be dropped quietly).
class PrefabReader {
public:
    PrefabReader(const Json& object, std::string pointer, JsonErrors& errors)
        : object_(object), pointer_(std::move(pointer)), errors_(errors) {}

    bool Has(const char* key) const { return object_.contains(key); }
    // Marks a key as known without reading it.
    void Skip(const char* key) { used_.insert(key); }

    // bool, whole numbers, floats, texts and lists of them. False when absent or wrong.
    template <class T>
    bool Read(const char* key, T& out) {
        auto it = Find(key);
        if (!it) return false;
        size_t before = errors_.List().size();
        T value = out;
        ReadJsonValue(*it, value, errors_, pointer_ + "/" + key);
        if (errors_.List().size() != before) return false;
        out = std::move(value);
        return true;
    }
    // [x, y], or one number for both.
    bool Read(const char* key, Vec2& out);
    // "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] from 0 to 1.
    bool Read(const char* key, Color& out);

    template <class E>
    bool ReadEnum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        std::string text;
        if (!Read(key, text)) return false;
        std::string known;
        for (auto& [name, value] : names) {
            if (text == name) {
                out = value;
                return true;
            }
            known += known.empty() ? name : std::string(", ") + name;
        }
        Error(key, "unknown value \"" + text + "\" (expected one of " + known + ")");
        return false;
    }

    void Error(const char* key, const std::string& message) { errors_.Add(pointer_ + "/" + key, message); }
    void ReportUnknown();

    const Json& Object() const { return object_; }
    const std::string& Pointer() const { return pointer_; }
    JsonErrors& Errors() { return errors_; }

    static bool ParseColor(const Json& j, Color& out);

private:
    const Json* Find(const char* key) {
        used_.insert(key);
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    const Json& object_;
    std::string pointer_;
    JsonErrors& errors_;
    std::set<std::string> used_;
};

}  // namespace pantrova
