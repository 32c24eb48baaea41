/*
 * Ties the achievement record to the cached asset loader and to the reader that parses its text,
 * and finds single entries by id.
 */
#include "config/AchievementConfigs.h"

#include "config/ConfigLoader.h"
#include "platform/LoaderUtility.h"

namespace pantrova {

std::shared_ptr<const AchievementConfigs> AchievementConfigs::Instance() {
    return GetConfigAsset<AchievementConfigs>(PATH);
}

std::shared_ptr<AchievementConfigs> AchievementConfigs::LoadAsset(const std::string& text,
                                                                  const std::string& path) {
    return LoadConfigAsset<AchievementConfigs>(text, path, "AchievementConfigs");
}

// Null for an unknown id. The pointer leads into `configs`, so it must not outlive the record.
const AchievementConfig* AchievementConfigs::GetConfig(int id) const {
    for (auto& c : configs)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace pantrova
