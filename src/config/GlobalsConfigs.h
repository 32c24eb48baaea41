/*
 * Defines the global settings record and the sections nested in it. Each struct pairs its content
 * keys with its members in `Visit`, so a visitor starting at the root record is handed every
 * section in turn. Sections are held by value, which lets accessors return a pointer to one
 * section that keeps the whole record alive. List sections offer lookups that give null, or `NONE`
 * for a booster type, when nothing matches.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/BoosterCommodity.h"
#include "config/RoundMapConfigs.h"
#include "config/ScheduleLevel.h"

namespace pantrova {

// Feature thresholds; most are level ids (5121 is map 5, level 12, state 1).
struct GlobalConfig {
    // None of this struct's keys is marked Required, so these initial values serve as the defaults
    // for settings that content leaves out.
    int32_t priceDiamondToCoin = 50;
    int32_t puddingDuration = 10;
    int32_t dailyBonusOpenLevel = 5121;
    int32_t likeUsOpenLevel = 5071;
    int32_t shareOpenLevel = 106;
    int32_t achievementUnlockLevel = 5051;
    int32_t taskUnlockLevel = 1091;
    int32_t rateUsOpenLevel = 5061;
    int32_t facebookLoginOpenLevel = 5091;
    int32_t fragmentGuideLevel = 5111;
    int32_t failGuideLevel = 1071;
    int32_t bindEmailOpenLevel = 5041;
    int32_t announcementUnlockLevel = 2111;
    int32_t anniversaryStartLevel = 1171;
    // Read from the right: the last digit is the state, the two before it the level, the rest the
    // map. 1251 is therefore map 1, level 25, state 1.
    int32_t teamUnlockLevel = 1251;
    int32_t teamPreviewLevel = 1051;

    template <class V>
    void Visit(V& v) {
        v("priceDiamondToCoin", priceDiamondToCoin);
        v("puddingDuration", puddingDuration);
        v("dailyBonusOpenLevel", dailyBonusOpenLevel);
        v("likeUsOpenLevel", likeUsOpenLevel);
        v("shareOpenLevel", shareOpenLevel);
        v("achievementUnlockLevel", achievementUnlockLevel);
        v("taskUnlockLevel", taskUnlockLevel);
        v("rateUsOpenLevel", rateUsOpenLevel);
        v("facebookLoginOpenLevel", facebookLoginOpenLevel);
        v("fragmentGuideLevel", fragmentGuideLevel);
        v("failGuideLevel", failGuideLevel);
        v("bindEmailOpenLevel", bindEmailOpenLevel);
        v("announcementUnlockLevel", announcementUnlockLevel);
        v("anniversaryStartLevel", anniversaryStartLevel);
        v("teamUnlockLevel", teamUnlockLevel);
        v("teamPreviewLevel", teamPreviewLevel);
    }
};

// The booster a level state unlocks when won.
struct BoosterUnlockConfig {
    BoosterType booster = BoosterType::NONE;
    // map, levelLegion and state are compared; level is the number shown to the player.
    ScheduleLevel level;

    // An exact match, not a threshold: an entry for map 2, `levelLegion` 3, state 1 does not match
    // state 2 of the same level, nor any later level. A difference in `level.level` alone is
    // ignored.
    bool IsUnlock(const ScheduleLevel& schedule) const {
        return level.map == schedule.map && level.levelLegion == schedule.levelLegion &&
               level.state == schedule.state;
    }

    template <class V>
    void Visit(V& v) {
        // Required because an entry left at `NONE` would look like "no match" to callers of
        // IsUnlockBooster.
        v("booster", booster, FieldMode::Required);
        v("level", level, FieldMode::Required);
    }
};

// Entry order matters, since both lookups stop at the first hit.
struct BoosterUnlockConfigs {
    std::vector<BoosterUnlockConfig> boosters;

    // `boosterUnlocks` of the global record (the game's name for it is spelled so).
    static std::shared_ptr<const BoosterUnlockConfigs> Intance();
    // Forwards to the other spelling, so both names give the same pointer, or null when the global
    // record is unavailable.
    static std::shared_ptr<const BoosterUnlockConfigs> Instance() { return Intance(); }

    // The booster of the first entry the won level unlocks; NONE when no entry matches.
    BoosterType IsUnlockBooster(const ScheduleLevel& schedule) const;
    // Searches the other way round from IsUnlockBooster: from a booster to the entry that tells
    // which level unlocks it.
    const BoosterUnlockConfig* GetBooster(BoosterType type) const;

    template <class V>
    void Visit(V& v) {
        v("boosters", boosters);
    }
};

struct MapGlobalConfig {
    int32_t id = 0;
    int32_t islandId = 0;
    int32_t levelCount = 0;
    int32_t levelBegin = 0;
    int32_t levelEnd = 0;
    float width = 0;
    float posX = 0;
    std::string textureName;

    template <class V>
    void Visit(V& v) {
        v("id", id, FieldMode::Required);
        v("islandId", islandId);
        v("levelCount", levelCount);
        v("levelBegin", levelBegin);
        v("levelEnd", levelEnd);
        v("width", width);
        v("posX", posX);
        v("textureName", textureName);
    }
};

struct MapGlobalConfigs {
    std::vector<MapGlobalConfig> mapconfig;

    // Shares ownership of the global record it points into; null when that record is unavailable.
    static std::shared_ptr<const MapGlobalConfigs> Intance();
    static std::shared_ptr<const MapGlobalConfigs> Instance() { return Intance(); }

    // The argument is compared with `id`; `islandId` plays no part in the match.
    const MapGlobalConfig* GetIsland(int map) const;

    template <class V>
    void Visit(V& v) {
        v("mapconfig", mapconfig);
    }
};

// The gifts for unlocking one map.
struct MapRewardConfig {
    int32_t mapId = 0;
    int32_t islandId = 0;
    std::string reward;
    // Separate from the `reward` string: each has its own key, and neither is derived from the
    // other here.
    std::vector<BoosterCommodity> rewards;
    int64_t coinMax = 0;

    template <class V>
    void Visit(V& v) {
        // Only the map id is Required. An entry that omits `islandId` keeps 0 and is found only by
        // a lookup with island 0.
        v("mapId", mapId, FieldMode::Required);
        v("islandId", islandId);
        v("reward", reward);
        v("rewards", rewards);
        v("coinMax", coinMax);
    }
};

struct MapRewardConfigs {
    std::vector<MapRewardConfig> maprewards;

    // Null when no entry carries both ids, so a map without gifts needs no placeholder entry.
    const MapRewardConfig* GetRewardConfig(int islandId, int mapid) const;

    template <class V>
    void Visit(V& v) {
        v("maprewards", maprewards);
    }
};

// One combo step; ids count up from 1.
struct ComboConfig {
    int32_t id = 0;
    int32_t comboCount = 0;
    // Seconds to serve the next food; 0 or less: the step never times out.
    float time = 0;
    int32_t score = 0;
    bool display = false;

    template <class V>
    void Visit(V& v) {
        v("id", id, FieldMode::Required);
        v("comboCount", comboCount);
        v("time", time);
        v("score", score);
        v("display", display);
    }
};

struct ComboConfigs {
    std::vector<ComboConfig> comboconfigs;

    // With steps 1 to 5 in content, asking for 0 or 6 gives null, so a caller counting upwards
    // must handle running past the last step.
    const ComboConfig* GetComboById(int id) const;

    template <class V>
    void Visit(V& v) {
        v("comboconfigs", comboconfigs);
    }
};

// The reward of one streak day (1 to 7).
struct DailyConfig {
    // The initial 0 lies outside the valid days, so an entry is meaningless until its day is read;
    // hence the key is Required.
    int32_t day = 0;
    BoosterCommodity reward;

    template <class V>
    void Visit(V& v) {
        v("day", day, FieldMode::Required);
        v("reward", reward, FieldMode::Required);
    }
};

struct DailyConfigs {
    // Kept in content order; an entry is identified by its `day`, not by its position in the list.
    std::vector<DailyConfig> days;

    template <class V>
    void Visit(V& v) {
        v("days", days);
    }
};

// The settings not tied to one restaurant.
struct GlobalsConfigs {
    // The key under which Instance() asks the loader for this record; it must change together with
    // the location of the content.
    static constexpr const char* PATH = "Games/Configs/GlobalsConfigs";

    // The section accessors return the address of this member or of `mapconfigs`, which works
    // because both live inside the record rather than in separate allocations.
    BoosterUnlockConfigs boosterUnlocks;
    GlobalConfig globals;
    MapGlobalConfigs mapconfigs;
    MapRewardConfigs maprewards;
    RoundMapConfigs rounds;
    ComboConfigs combos;
    DailyConfigs dailys;

    // The loader's cached record, loaded on first use; null when it cannot be read.
    static std::shared_ptr<const GlobalsConfigs> Instance();
    // Returns a record that can still be modified, whereas Instance() hands out the shared one as
    // const.
    static std::shared_ptr<GlobalsConfigs> LoadAsset(const std::string& text, const std::string& path);

    template <class V>
    void Visit(V& v) {
        // These strings are the content's own key names, so renaming a member is harmless but
        // changing a string here stops existing content from matching.
        v("boosterUnlocks", boosterUnlocks);
        v("globals", globals);
        v("mapconfigs", mapconfigs);
        v("maprewards", maprewards);
        v("rounds", rounds);
        v("combos", combos);
        v("dailys", dailys);
    }
};

}  // namespace pantrova
