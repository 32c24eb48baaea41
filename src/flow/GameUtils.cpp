#include "flow/GameUtils.h"

namespace pantrova {

std::string GameUtils::FormatMoneyDot(int64_t money, std::string_view separator) {
    // Through unsigned, so the most negative amount has a magnitude too.
    uint64_t magnitude = money < 0 ? 0 - static_cast<uint64_t>(money) : static_cast<uint64_t>(money);
    std::string digits = std::to_string(magnitude);
    std::string text;
    text.reserve(digits.size() + (digits.size() / 3) * separator.size() + 1);
    if (money < 0) text += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}

}  // namespace pantrova
