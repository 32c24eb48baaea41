/*
 * Keeps the table that pairs BoosterType values with their text names and hands it out as a span.
 */
#include "config/BoosterType.h"

namespace pantrova {

namespace {
// Add a row here whenever the enum gains a value, or that value has no name in this table.
constexpr EnumName<BoosterType> kBoosterTypeNames[] = {
    {BoosterType::NONE, "NONE"},
    {BoosterType::FLASH, "FLASH"},
    {BoosterType::COIN, "COIN"},
    {BoosterType::DIAMOND, "DIAMOND"},
    {BoosterType::KEY, "KEY"},
    {BoosterType::KEY_RECEIVED, "KEY_RECEIVED"},
    {BoosterType::MORE_CUSTOMERS, "MORE_CUSTOMERS"},
    {BoosterType::MORE_TIME, "MORE_TIME"},
    {BoosterType::SUPER_COOKER, "SUPER_COOKER"},
    {BoosterType::DOUBLE_PROFIT, "DOUBLE_PROFIT"},
    {BoosterType::INSTANT_COOK, "INSTANT_COOK"},
    {BoosterType::HELPING_HAND, "HELPING_HAND"},
    {BoosterType::PUDDING, "PUDDING"},
    {BoosterType::BONUS_CAKE, "BONUS_CAKE"},
    {BoosterType::MORE_CUSTOMERS_2, "MORE_CUSTOMERS_2"},
    {BoosterType::MORE_TIME_2, "MORE_TIME_2"},
    {BoosterType::SECOND_CHANCE, "SECOND_CHANCE"},
};
}  // namespace

// The argument's value is ignored; its type picks this overload. The span stays valid because the
// table is static.
std::span<const EnumName<BoosterType>> EnumNames(BoosterType) {
    return kBoosterTypeNames;
}

}  // namespace pantrova
