#pragma once
#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "config/EnumNames.h"

namespace pantrova {

// One member of an enumeration as the game knows it: its value, its name and the type marker
// it carries ("" when it carries none).
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
    std::string_view type = {};
};

// Specialised next to an enumeration that carries type markers:
//   template <> struct EnumTraits<RewardKind> {
//       static constexpr std::array members = {EnumMember<RewardKind>{RewardKind::COIN, "COIN", "Wallet"},
//       ...};
//   };
// Enumerations that only declare EnumNames (config/EnumNames.h) work too, without markers.
template <class E>
struct EnumTraits {};

template <class E>
concept EnumWithTraits = std::is_enum_v<E> && requires {
    { EnumTraits<E>::members.size() } -> std::convertible_to<size_t>;
    { EnumTraits<E>::members[0].value } -> std::convertible_to<E>;
};

template <class E>
concept ConvertibleEnum = EnumWithTraits<E> || NamedEnum<E>;

namespace enum_detail {
// Whitespace-trimmed text; and its value as a whole number, if it is one.
std::string_view Trim(std::string_view text);
std::optional<long long> ParseInteger(std::string_view text);

template <ConvertibleEnum E, class F>
bool FindMember(F&& match, E& out, std::string_view* type = nullptr) {
    if constexpr (EnumWithTraits<E>) {
        for (auto& m : EnumTraits<E>::members)
            if (match(m.value, std::string_view(m.name))) {
                out = m.value;
                if (type) *type = m.type;
                return true;
            }
    } else {
        for (auto& m : EnumNames(E{}))
            if (match(m.value, std::string_view(m.name))) {
                out = m.value;
                if (type) *type = {};
                return true;
            }
    }
    return false;
}
}  // namespace enum_detail

class EnumUtility {
public:
    // The member numbered `code`, or `defaultValue` when no member has that number.
    template <ConvertibleEnum E, std::integral I>
    static E GetEnumType(I code, E defaultValue) {
        E out = defaultValue;
        auto same = [code](E value, std::string_view) {
            return std::cmp_equal(static_cast<std::underlying_type_t<E>>(value), code);
        };
        if (enum_detail::FindMember<E>(same, out)) return out;
        return defaultValue;
    }

    // The member named `code` (case-sensitive, surrounding blanks ignored) or numbered by it
    // ("11"), or `defaultValue` when it names no member.
    template <ConvertibleEnum E>
    static E GetEnumType(std::string_view code, E defaultValue) {
        std::string_view text = enum_detail::Trim(code);
        E out = defaultValue;
        if (enum_detail::FindMember<E>([text](E, std::string_view name) { return name == text; }, out))
            return out;
        if (auto number = enum_detail::ParseInteger(text)) return GetEnumType<E>(*number, defaultValue);
        return defaultValue;
    }
    // A literal is text, not a number.
    template <ConvertibleEnum E>
    static E GetEnumType(const char* code, E defaultValue) {
        return GetEnumType<E>(std::string_view(code ? code : ""), defaultValue);
    }
    template <ConvertibleEnum E>
    static E GetEnumType(const std::string& code, E defaultValue) {
        return GetEnumType<E>(std::string_view(code), defaultValue);
    }

    // The type marker on `value`'s member; none when the member carries none or `value`
    // names no member.
    template <ConvertibleEnum E>
    static std::optional<std::string> GetStringType(E value) {
        E found{};
        std::string_view type;
        if (!enum_detail::FindMember<E>([value](E v, std::string_view) { return v == value; }, found, &type))
            return std::nullopt;
        if (type.empty()) return std::nullopt;
        return std::string(type);
    }
};

}  // namespace pantrova
