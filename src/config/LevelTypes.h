#pragma once
#include <cstdint>
#include <span>

#include "config/EnumNames.h"

namespace pantrova {

// A level's pass target; the NO_NAME members are reserved numbers content may still carry.
enum class LevelPassType : int32_t {
    NONE = -1,
    COIN = 0,
    SERVE = 1,
    GOOD_SERVE = 2,
    NO_NAME2 = 3,
    NO_NAME3 = 4,
    NO_NAME4 = 5,
    NO_NAME5 = 6,
};

// A level's fail rule: play stops at the first breach.
enum class LevelFailType : int32_t {
    NONE = 0,
    NO_TRASH = 1,
    NO_BURN = 2,
    NO_LEAVE = 3,
    NO_NAME4 = 4,
    NO_NAME5 = 5,
};

// How a level ends: when its customers have all left, or when its time runs out.
enum class GameType : int32_t {
    CUSTOMER = 0,
    TIMER = 1,
};

std::span<const EnumName<LevelPassType>> EnumNames(LevelPassType);
std::span<const EnumName<LevelFailType>> EnumNames(LevelFailType);
std::span<const EnumName<GameType>> EnumNames(GameType);

}  // namespace pantrova
