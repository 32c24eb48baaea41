/*
 * Describes which tutorial goes with which level state. Instance gives shared read-only access to
 * the table, and IsTutorial searches it by map, level and state.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/EnumNames.h"
#include "config/ScheduleLevel.h"

namespace pantrova {

// Which kitchen tutorial runs; each value is bound to the tutorial class of the same name.
enum class TutorialType : int32_t {
    TutorialSteakCookingPack1 = 0,
    TutorialSteakCookingPack2 = 1,
};
// The argument serves only to select the overload for this enum.
std::span<const EnumName<TutorialType>> EnumNames(TutorialType);

struct TutorialConfig {
    int32_t id = 0;
    // map, level and state select the level.
    ScheduleLevel level;
    // The first type is merely the starting value; Visit marks the field Required.
    TutorialType type = TutorialType::TutorialSteakCookingPack1;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("level", level, FieldMode::Required);
        v("type", type, FieldMode::Required);
    }
};

struct TutorialConfigs {
    static constexpr const char* PATH = "Games/Configs/TutorialConfigs";

    // Searched from the front, so order matters when two entries name the same level state.
    std::vector<TutorialConfig> tutorials;

    static std::shared_ptr<const TutorialConfigs> Instance();
    static std::shared_ptr<TutorialConfigs> LoadAsset(const std::string& text, const std::string& path);

    // Forwards three of the schedule's fields; its island and levelLegion have no effect on the
    // result.
    const TutorialConfig* IsTutorial(const ScheduleLevel& level) const {
        return IsTutorial(level.map, level.level, level.state);
    }
    const TutorialConfig* IsTutorial(int map, int level, int state) const;

    template <class V>
    void Visit(V& v) {
        v("tutorials", tutorials);
    }
};

}  // namespace pantrova
