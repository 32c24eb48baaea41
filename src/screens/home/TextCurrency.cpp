/*
 * Keeps an amount and writes it as grouped text. Setting, adding and subtracting all end in
 * ParseData, which stores the number and then redraws the label.
 */
#include "screens/home/TextCurrency.h"

#include <cstdint>

#include "flow/GameUtils.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace pantrova {

void TextCurrency::Bind(PrefabBinder& b) {
    b.Field("txtValue", txtValue, false);
    b.Field("imgIcon", imgIcon, false);
    b.Value("value", value);
}

std::string TextCurrency::Format(int64_t amount) {
    return GameUtils::FormatMoneyDot(amount, ".");
}

void TextCurrency::ParseData(int64_t amount) {
    // Stored before the redraw because UpdateText falls back to it for 0; otherwise going from
    // 1500 to 0 would still read "1.500".
    value = amount;
    UpdateText(amount);
}

void TextCurrency::ParseData(BoosterType, int64_t amount) {
    ParseData(amount);
}

void TextCurrency::UpdateText(int64_t v) {
    if (!txtValue) txtValue = node().GetComponent<Text>();
    if (txtValue) txtValue->text = Format(v != 0 ? v : value);
}

void TextCurrency::AddValue(int64_t v) {
    int64_t sum = 0;
    // Saturates instead of wrapping. A sum overflows only towards the sign of v, so that sign
    // picks the limit.
    if (__builtin_add_overflow(value, v, &sum)) sum = v < 0 ? INT64_MIN : INT64_MAX;
    ParseData(sum);
}

void TextCurrency::SubValue(int64_t v) {
    int64_t diff = 0;
    if (__builtin_sub_overflow(value, v, &diff)) diff = v > 0 ? INT64_MIN : INT64_MAX;
    ParseData(diff);
}

}  // namespace pantrova
