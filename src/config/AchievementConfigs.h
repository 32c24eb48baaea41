#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace pantrova {

// One achievement; its number of levels is the length of `targets`.
struct AchievementConfig {
    int32_t id = 0;
    int32_t type = 0;
    std::string title;
    // "%s" is replaced by the current level's target.
    std::string desc;
    std::vector<std::string> descArg1;
    std::string arg1;
    std::vector<int64_t> targets;
    std::vector<int64_t> coinSteps;
    std::vector<int64_t> diamondSteps;

    template <class V>
    void Visit(V& v) {
        v("id", id, FieldMode::Required);
        v("type", type);
        v("title", title);
        v("desc", desc);
        v("descArg1", descArg1);
        v("arg1", arg1);
        v("targets", targets);
        v("coinSteps", coinSteps);
        v("diamondSteps", diamondSteps);
    }
};

// List order is display order.
struct AchievementConfigs {
    static constexpr const char* PATH = "Games/Configs/AchievementConfigs";

    std::vector<AchievementConfig> configs;

    static std::shared_ptr<const AchievementConfigs> Instance();
    static std::shared_ptr<AchievementConfigs> LoadAsset(const std::string& text, const std::string& path);

    const AchievementConfig* GetConfig(int id) const;

    template <class V>
    void Visit(V& v) {
        v("configs", configs);
    }
};

}  // namespace pantrova
