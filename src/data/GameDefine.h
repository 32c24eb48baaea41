#pragma once
#include <cstdint>

namespace pantrova {

// The game's fixed numbers. Never part of the save.
struct GameDefine {
    static constexpr const char* USER_DATA = "USER_DATA";
    static constexpr int64_t DEFAULT_COIN = 0;
    static constexpr int64_t DEFAULT_DIAMOND = 0;
    static constexpr int64_t DEFAULT_LIVE = 5;
    static constexpr int64_t DEFAULT_MAX_LIVE = 5;
    static constexpr int64_t DEFAULT_TIME_ADD_LIVE = 1800;
    static constexpr int64_t DEFAULT_COIN_WATCH_VIDEO = 100;
    static constexpr int64_t DEFAULT_DIAMOND_WATCH_VIDEO = 2;
    static constexpr int64_t DEFAULT_DAILY_COIN = 1000;
    static constexpr int64_t DIAMOND_REFILL_ENERGY = 100;
    static constexpr int64_t DIAMOND_SECOND_CHANCE = 67;
    static constexpr int32_t MAX_DAY_REWARD = 7;
    static constexpr int32_t ID_MAP = 5;
    static constexpr int32_t IS_LAND = 1;
    static constexpr int32_t START_LEVEL = 5011;
    static constexpr const char* LINK_APPLE_STORE = "";
    static constexpr const char* LINK_GOOGLE_PLAY = "";
    // The game's page on a social network, for the settings' contact buttons; none yet.
    static constexpr const char* LINK_SOCIAL_PAGE = "";
    static constexpr const char* NAME_GAME = "Pantrova";
};

}  // namespace pantrova
