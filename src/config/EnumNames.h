#pragma once
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Json.h"

namespace pantrova {

// Content enumerations are stored as integers, but authors and logs use their names. An
// enumeration joins by declaring `std::span<const EnumName<E>> EnumNames(E)` next to it.
template <class E>
struct EnumName {
    E value;
    const char* name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <NamedEnum E>
bool IsKnownEnum(E value) {
    for (auto& entry : EnumNames(E{}))
        if (entry.value == value) return true;
    return false;
}

// The member's name, or its number when the value has no name.
template <NamedEnum E>
std::string EnumToString(E value) {
    for (auto& entry : EnumNames(E{}))
        if (entry.value == value) return entry.name;
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
bool ParseEnum(std::string_view text, E& out) {
    for (auto& entry : EnumNames(E{}))
        if (text == entry.name) {
            out = entry.value;
            return true;
        }
    return false;
}

// Reading accepts the stored integer or the member's name; a value that names no member is an
// error, so a typo in content never turns into a silent unknown booster or rule.
template <NamedEnum E>
void ReadJsonValue(const Json& j, E& out, JsonErrors& errors, const std::string& ptr) {
    if (j.is_string()) {
        if (!ParseEnum(j.get<std::string>(), out))
            errors.Add(ptr, "unknown name \"" + j.get<std::string>() + "\"");
        return;
    }
    using U = std::underlying_type_t<E>;
    U raw{};
    JsonErrors local(errors.File());
    ReadJsonValue(j, raw, local, ptr);
    if (!local.Empty()) {
        errors.Add(ptr, "expected a whole number or a name, found " + json_detail::TypeName(j));
        return;
    }
    if (!IsKnownEnum(static_cast<E>(raw))) {
        errors.Add(ptr, "unknown value " + std::to_string(static_cast<long long>(raw)));
        return;
    }
    out = static_cast<E>(raw);
}

}  // namespace pantrova
