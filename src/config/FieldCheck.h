/*
 * Walks a JSON value in step with the C++ type it is read into and reports object keys that the
 * type never visits. Lists and string maps recurse into their elements, while a type with Visit is
 * run through a FieldCheckVisitor. That visitor gathers the key names and descends into the fields
 * that are present, so ReportUnknown has to come after Visit: before it, the whole object would
 * look unknown.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace pantrova {

// Reports fields a record does not know, which the reader skips: a misspelled key in content
// would otherwise quietly fall back to its default.
template <class T>
void CheckUnknownFields(const Json& j, const std::string& ptr, JsonErrors& errors);

std::string JsonPointerToken(const std::string& key);

class FieldCheckVisitor {
public:
    FieldCheckVisitor(const Json& object, std::string pointer, JsonErrors& errors)
        : object_(object), pointer_(std::move(pointer)), errors_(errors) {}

    template <class T>
    void operator()(const char* key, T&, FieldMode = FieldMode::Optional) {
        known_.push_back(key);
        auto it = object_.find(key);
        // The recursion uses the field's declared type. An absent key is skipped, since there is
        // nothing below it to check.
        if (it != object_.end()) CheckUnknownFields<T>(*it, pointer_ + "/" + JsonPointerToken(key), errors_);
    }

    void ReportUnknown() {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (std::find(known_.begin(), known_.end(), it.key()) == known_.end())
                errors_.Add(pointer_ + "/" + JsonPointerToken(it.key()), "unknown field");
    }

private:
    const Json& object_;
    std::string pointer_;
    JsonErrors& errors_;
    std::vector<std::string> known_;
};

template <class T>
void CheckUnknownFields(const Json& j, const std::string& ptr, JsonErrors& errors) {
    if constexpr (json_detail::IsVector<T>::value) {
        // A value of the wrong JSON kind returns without an error; this check reports names, not
        // shapes.
        if (!j.is_array()) return;
        for (size_t i = 0; i < j.size(); ++i)
            CheckUnknownFields<typename T::value_type>(j[i], ptr + "/" + std::to_string(i), errors);
    } else if constexpr (json_detail::IsStringMap<T>::value) {
        if (!j.is_object()) return;
        for (auto it = j.begin(); it != j.end(); ++it)
            CheckUnknownFields<typename T::mapped_type>(it.value(), ptr + "/" + JsonPointerToken(it.key()),
                                                        errors);
    } else if constexpr (requires(T & t, FieldCheckVisitor & v) { t.Visit(v); }) {
        if (!j.is_object()) return;
        // A default record is enough, because Visit is run for its keys and types and the field
        // values are ignored. T therefore needs a default constructor.
        T record{};
        FieldCheckVisitor v(j, ptr, errors);
        record.Visit(v);
        v.ReportUnknown();
    }
}

}  // namespace pantrova
