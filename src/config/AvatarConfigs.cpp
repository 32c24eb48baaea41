/*
 * Loads the avatar catalogue through the asset cache and looks up entries by the text ids a
 * profile holds.
 */
#include "config/AvatarConfigs.h"

#include "config/ConfigLoader.h"
#include "platform/LoaderUtility.h"

namespace pantrova {

std::shared_ptr<const AvatarConfigs> AvatarConfigs::Instance() {
    return GetConfigAsset<AvatarConfigs>(PATH);
}

std::shared_ptr<AvatarConfigs> AvatarConfigs::LoadAsset(const std::string& text, const std::string& path) {
    return LoadConfigAsset<AvatarConfigs>(text, path, "AvatarConfigs");
}

const AvatarConfig* AvatarConfigs::GetAvatarConfig(const std::string& id) const {
    for (auto& a : avatars)
        if (a.id == id) return &a;
    return nullptr;
}

// Compares decimal text rather than parsing `id`, so "7" finds frame 7 while "07" or a non-numeric
// text gives null.
const FrameAvatarConfig* AvatarConfigs::GetFrameConfig(const std::string& id) const {
    for (auto& f : frames)
        if (std::to_string(f.id) == id) return &f;
    return nullptr;
}

}  // namespace pantrova
