#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pantrova {

// Ordered, so records write their fields in declaration order.
using Json = nlohmann::ordered_json;

// Errors found while reading a JSON document, each naming where it is:
// "<file>: <record>: <JSON pointer>: <what>".
class JsonErrors {
public:
    explicit JsonErrors(std::string file = "", std::string record = "")
        : file_(std::move(file)), record_(std::move(record)) {}
    void Add(const std::string& pointer, const std::string& message);
    bool Empty() const { return errors_.empty(); }
    const std::vector<std::string>& List() const { return errors_; }
    std::string Joined() const;
    void SetRecord(std::string record) {
        record_ = std::move(record);
        recordOf_ = nullptr;
    }
    // The record named only when an error is added: building its name costs more than most
    // checks that never fail.
    void SetRecordLater(std::function<std::string()> record) { recordOf_ = std::move(record); }
    // Names a record set for later now, before what it names goes away.
    void SettleRecord() {
        if (!recordOf_) return;
        record_ = recordOf_();
        recordOf_ = nullptr;
    }
    const std::string& File() const { return file_; }

private:
    std::string file_, record_;
    std::function<std::string()> recordOf_;
    std::vector<std::string> errors_;
};

// Parses text strictly: no comments, no trailing text. Null (with an error naming the line
// and column's byte offset) when malformed.
bool ParseJson(const std::string& text, Json& out, JsonErrors& errors);

enum class FieldMode { Optional, Required };

// A record describes its fields once:
//   template <class V> void Visit(V& v) { v("levelId", levelId); v("foods", foods); }
// and the same description reads it (JsonReadVisitor) and writes it (JsonWriteVisitor).
class JsonReadVisitor;

// Declared ahead because the visitor below calls it, while its definition uses the visitor in
// turn.
template <class T>
void ReadJsonValue(const Json& j, T& out, JsonErrors& errors, const std::string& ptr);

class JsonReadVisitor {
public:
    // Keeps references to the object and the errors, so both must outlive the visitor.
    JsonReadVisitor(const Json& object, std::string pointer, JsonErrors& errors)
        : object_(object), pointer_(std::move(pointer)), errors_(errors) {}

    template <class T>
    void operator()(const char* key, T& field, FieldMode mode = FieldMode::Optional) {
        // A missing optional key leaves the field as it was, so its initial value acts as the
        // default. An explicit null is not missing: it is read, and reported by types that do not
        // accept it. Keys that no field asks for are ignored.
        auto it = object_.find(key);
        if (it == object_.end()) {
            if (mode == FieldMode::Required) errors_.Add(pointer_ + "/" + key, "missing field");
            return;
        }
        ReadJsonValue(*it, field, errors_, pointer_ + "/" + key);
    }

    const Json& Object() const { return object_; }
    const std::string& Pointer() const { return pointer_; }
    JsonErrors& Errors() { return errors_; }

private:
    const Json& object_;
    std::string pointer_;
    JsonErrors& errors_;
};

// Declared ahead for the same reason: JsonWriteVisitor and ToJson use each other.
template <class T>
Json ToJson(const T& value);

class JsonWriteVisitor {
public:
    explicit JsonWriteVisitor(Json& object) : object_(object) {}
    template <class T>
    void operator()(const char* key, const T& field, FieldMode = FieldMode::Optional) {
        // Each visited field is written, whatever its value or mode, and the ordered object keeps
        // the order of the visits.
        object_[key] = ToJson(field);
    }

private:
    Json& object_;
};

namespace json_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
// Matches only std::map with std::string keys and the default comparator and allocator.
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

template <class T>
concept Visitable = requires(T& t, JsonReadVisitor& v) {
    t.Visit(v);
};

std::string TypeName(const Json& j);
}  // namespace json_detail

template <class T>
void ReadJsonValue(const Json& j, T& out, JsonErrors& errors, const std::string& ptr) {
    using json_detail::TypeName;
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return errors.Add(ptr, "expected true or false, found " + TypeName(j));
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        U raw{};
        ReadJsonValue(j, raw, errors, ptr);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        // Strict: no fractions, no wrap-around into a smaller type.
        if (j.is_number_integer()) {
            if (j.is_number_unsigned()) {
                uint64_t v = j.get<uint64_t>();
                if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    return errors.Add(ptr, "number " + std::to_string(v) + " is out of range");
                out = static_cast<T>(v);
            } else {
                int64_t v = j.get<int64_t>();
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    (v > 0 &&
                     static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                    return errors.Add(ptr, "number " + std::to_string(v) + " is out of range");
                out = static_cast<T>(v);
            }
        } else if (j.is_number_float()) {
            return errors.Add(ptr, "expected a whole number, found " + j.dump());
        } else {
            return errors.Add(ptr, "expected a whole number, found " + TypeName(j));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return errors.Add(ptr, "expected a number, found " + TypeName(j));
        double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            return errors.Add(ptr, "number is not finite or out of range");
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return errors.Add(ptr, "expected a text, found " + TypeName(j));
        out = j.get<std::string>();
    } else if constexpr (json_detail::IsVector<T>::value) {
        if (!j.is_array()) return errors.Add(ptr, "expected a list, found " + TypeName(j));
        T result;
        result.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            ReadJsonValue(j[i], item, errors, ptr + "/" + std::to_string(i));
            result.push_back(std::move(item));
        }
        out = std::move(result);
    } else if constexpr (json_detail::IsStringMap<T>::value) {
        if (!j.is_object()) return errors.Add(ptr, "expected an object, found " + TypeName(j));
        T result;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type item{};
            ReadJsonValue(it.value(), item, errors, ptr + "/" + it.key());
            result[it.key()] = std::move(item);
        }
        out = std::move(result);
    } else if constexpr (std::is_same_v<T, Json>) {
        out = j;
    } else {
        static_assert(json_detail::Visitable<T>, "a record needs template <class V> void Visit(V&)");
        if (!j.is_object()) return errors.Add(ptr, "expected an object, found " + TypeName(j));
        JsonReadVisitor v(j, ptr, errors);
        out.Visit(v);
    }
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        // Written as the plain number, which is the form ReadJsonValue expects.
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (json_detail::IsVector<T>::value) {
        Json arr = Json::array();
        for (auto& item : value) arr.push_back(ToJson(item));
        return arr;
    } else if constexpr (json_detail::IsStringMap<T>::value) {
        Json obj = Json::object();
        // std::map iterates in key order, so entries are written sorted by key.
        for (auto& [k, item] : value) obj[k] = ToJson(item);
        return obj;
    } else if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else {
        Json obj = Json::object();
        JsonWriteVisitor w(obj);
        // Visit is not const because the reader fills fields through it. JsonWriteVisitor takes
        // each field by const reference, so the value is not changed.
        const_cast<T&>(value).Visit(w);
        return obj;
    }
}

// Text for storage; never throws: invalid UTF-8 in a text is replaced, not fatal.
std::string DumpJson(const Json& j, int indent = -1);

namespace json_detail {
// A text as JSON: plain ASCII as it stands, anything needing escapes through the library.
void AppendString(std::string& out, std::string_view text);
}  // namespace json_detail

template <class T>
void AppendJson(std::string& out, const T& value);

// Writes a record's fields straight to compact text, in declaration order.
class JsonTextWriter {
public:
    explicit JsonTextWriter(std::string& out) : out_(out) {}
    template <class T>
    void operator()(const char* key, const T& field, FieldMode = FieldMode::Optional) {
        if (!first_) out_ += ',';
        first_ = false;
        json_detail::AppendString(out_, key);
        out_ += ':';
        AppendJson(out_, field);
    }

private:
    std::string& out_;
    bool first_ = true;
};

// The same text as DumpJson(ToJson(value)), written without building the document: the save
// record is written often, and building it first cost more than the text itself.
template <class T>
void AppendJson(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendJson(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        char buffer[24];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        out.append(buffer, end);
    } else if constexpr (std::is_floating_point_v<T>) {
        out += DumpJson(Json(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        json_detail::AppendString(out, value);
    } else if constexpr (json_detail::IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (auto& item : value) {
            if (!first) out += ',';
            first = false;
            AppendJson(out, item);
        }
        out += ']';
    } else if constexpr (json_detail::IsStringMap<T>::value) {
        out += '{';
        bool first = true;
        for (auto& [k, item] : value) {
            if (!first) out += ',';
            first = false;
            json_detail::AppendString(out, k);
            out += ':';
            AppendJson(out, item);
        }
        out += '}';
    } else if constexpr (std::is_same_v<T, Json>) {
        out += DumpJson(value);
    } else {
        out += '{';
        JsonTextWriter w(out);
        const_cast<T&>(value).Visit(w);
        out += '}';
    }
}

// Reads a whole record; false when any error was found (the errors say which).
template <class T>
bool FromJson(const Json& j, T& out, JsonErrors& errors, const std::string& pointer = "") {
    // Counted first so errors already in the list do not matter: with 2 before and 2 after, the
    // read succeeded.
    size_t before = errors.List().size();
    ReadJsonValue(j, out, errors, pointer);
    return errors.List().size() == before;
}

}  // namespace pantrova
