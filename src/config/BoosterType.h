#pragma once
#include <cstdint>
#include <span>

#include "config/EnumNames.h"

namespace pantrova {

// Currencies and level boosters share one numbering; the numbers are stored in saves and content.
enum class BoosterType : int32_t {
    NONE = 0,
    FLASH = 1,
    COIN = 2,
    DIAMOND = 3,
    KEY = 4,
    KEY_RECEIVED = 5,
    MORE_CUSTOMERS = 11,
    MORE_TIME = 12,
    SUPER_COOKER = 13,
    DOUBLE_PROFIT = 14,
    INSTANT_COOK = 15,
    HELPING_HAND = 16,
    PUDDING = 17,
    BONUS_CAKE = 18,
    MORE_CUSTOMERS_2 = 19,
    MORE_TIME_2 = 20,
    SECOND_CHANCE = 21,
};

std::span<const EnumName<BoosterType>> EnumNames(BoosterType);

}  // namespace pantrova
