/*
 * Holds the list of boosters as content describes it. Instance() asks the asset cache for the
 * record at PATH and gives null when it is absent or malformed; LoadAsset() builds a record from
 * text, or gives null on any error. The Visit methods tie each member to its stored field name.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/BoosterType.h"

namespace pantrova {

// A booster's display name and description keys, icons and unlock level.
struct BoosterConfig {
    BoosterType type = BoosterType::NONE;
    std::string name;
    std::string description;
    std::string spr;
    std::string sprLock;
    int64_t unlockLevel = 0;

    template <class V>
    void Visit(V& v) {
        v("type", type, FieldMode::Required);
        v("name", name);
        v("description", description);
        v("spr", spr);
        v("sprLock", sprLock);
        v("unlockLevel", unlockLevel);
    }
};

struct BoosterConfigs {
    static constexpr const char* PATH = "Games/Configs/BoosterConfigs";

    std::vector<BoosterConfig> configs;

    static std::shared_ptr<const BoosterConfigs> Instance();
    static std::shared_ptr<BoosterConfigs> LoadAsset(const std::string& text, const std::string& path);

    template <class V>
    void Visit(V& v) {
        v("configs", configs);
    }
};

}  // namespace pantrova
