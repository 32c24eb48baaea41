#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pantrova {

// Amount formatting shared by the screens. Amounts are 64-bit on every platform.
class GameUtils {
public:
    // Every digit, `separator` between groups of three from the right: 1.234.567.
    static std::string FormatMoneyDot(int64_t money, std::string_view separator = "");
};

}  // namespace pantrova
