#pragma once
#include <cstdint>
#include <string>

#include "config/LevelTypes.h"
#include "config/ScheduleLevel.h"

namespace pantrova {

// Level ids are the decimal text of the map, the level number with at least two digits and the
// state digit: map 5, level 1, state 1 is "5011". Ids are compared as text, so an id written
// with a different number of level digits never matches.
std::string LevelIdText(int map, int level, int state);
// The same without the state digit: every state of one level shares it.
std::string LevelIdText(int map, int level);

// One level in one state.
struct LevelConfig {
    int32_t levelId = 0;
    int32_t mapId = 0;
    int32_t unlockFragment = 0;
    int32_t shuffleTimeline = 0;
    int32_t overlappedDefaultPatience = 0;
    LevelFailType levelFailType = LevelFailType::NONE;
    LevelPassType levelPassType = LevelPassType::NONE;
    int32_t levelPassValue = 0;
    std::string foodWeightFix;
    float timeout = 0;
    int32_t customerCount = 0;
    float maxDensity = 0;
    float maxSpawn = 0;
    float minSpawn = 0;
    int32_t newFoodId = 0;
    int32_t bonusDiamond = 0;

    std::string LevelStateId() const { return std::to_string(levelId); }
    // Map and level without the state digit.
    std::string LevelId() const;
    // A level with a positive timeout ends when its time runs out.
    bool IsTimed() const { return timeout > 0; }

    // Splits an id into map, level and state. All three start at -1; false as soon as a part
    // does not parse (GetLevel(7) leaves map and level at -1).
    static bool GetLevel(int id, int& map, int& lv, int& state);

    template <class V>
    void Visit(V& v) {
        v("levelId", levelId, FieldMode::Required);
        v("mapId", mapId);
        v("unlockFragment", unlockFragment);
        v("shuffleTimeline", shuffleTimeline);
        v("overlappedDefaultPatience", overlappedDefaultPatience);
        v("levelFailType", levelFailType);
        v("levelPassType", levelPassType);
        v("levelPassValue", levelPassValue);
        v("foodWeightFix", foodWeightFix);
        v("timeout", timeout);
        v("customerCount", customerCount);
        v("maxDensity", maxDensity);
        v("maxSpawn", maxSpawn);
        v("minSpawn", minSpawn);
        v("newFoodId", newFoodId);
        v("bonusDiamond", bonusDiamond);
    }
};

}  // namespace pantrova
