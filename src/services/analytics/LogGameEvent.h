/*
 * Holds the strings that analytics receives, as two sets of compile-time constants: an event name
 * and the parameter name sent with it. Renaming an identifier changes nothing outside the code,
 * but changing a string splits the recorded data.
 */
#pragma once

namespace pantrova {

// The analytics vocabulary: event names.
struct LogGameEvent {
    // The text sent differs from the identifier: PLAY goes out as PLAYGAME, and LEVEL as
    // LEVEL_PLAY.
    static constexpr const char* PLAY = "PLAYGAME";
    static constexpr const char* LEVEL = "LEVEL_PLAY";
    // MediationAdsProvider sends this event, with the ad parameters below telling what happened.
    static constexpr const char* ADS = "ADS";
    static constexpr const char* DAILY_REWARD = "DAILY_REWARD";
    static constexpr const char* WHEEL_SPIN = "WHEEL_SPIN";
    static constexpr const char* FREE_GEM = "FREE_GEM";
    static constexpr const char* ENERGY = "ENERGY";
};

// The analytics vocabulary: parameter names (each event carries one).
struct LogParameterEvent {
    static constexpr const char* CLICK_PLAY_GAME = "CLICK_PLAY";
    static constexpr const char* LEVEL_PLAY_LOSE = "LEVEL_PLAY_LOSE";
    static constexpr const char* LEVEL_PLAY_WIN = "LEVEL_PLAY_WIN";
    static constexpr const char* ADS_INTERSTITIAL_LOADED = "ADS_INTERSTITIAL_LOADED";
    // Sent as ADS_INTERSTITIAL_FAIL, without LOAD, so look for that text in the reports.
    static constexpr const char* ADS_INTERSTITIAL_LOAD_FAIL = "ADS_INTERSTITIAL_FAIL";
    static constexpr const char* ADS_INTERSTITIAL_CLICK = "ADS_INTERSTITIAL_CLICK";
    static constexpr const char* ADS_VIDEO_LOADED = "ADS_VIDEO_LOADED";
    static constexpr const char* ADS_VIDEO_FAIL = "ADS_VIDEO_FAIL";
    static constexpr const char* ADS_VIDEO_CLICK = "ADS_VIDEO_CLICK";
    static constexpr const char* DAILY_REWARD_CLAIM = "DAILY_REWARD_CLAIM";
    static constexpr const char* DAILY_REWARD_CLAIM_X2 = "DAILY_REWARD_CLAIM_X2";
    static constexpr const char* WHEEL_SPIN_REWARD = "WHEEL_SPIN_REWARD";
    static constexpr const char* WHEEL_SPIN_WATCH_VIDEO = "WHEEL_SPIN_WATCH_VIDEO";
    static constexpr const char* FREE_GEM_REWARD = "FREE_GEM_REWARD";
    static constexpr const char* ENERGY_REWARD = "ENERGY_REWARD";
};

}  // namespace pantrova
