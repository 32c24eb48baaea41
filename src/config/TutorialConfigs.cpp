/*
 * Fetches the tutorial table through the shared config helpers and answers which tutorial, if any,
 * belongs to a level state. It also supplies the names of the tutorial types.
 */
#include "config/TutorialConfigs.h"

#include "config/ConfigLoader.h"
#include "platform/LoaderUtility.h"

namespace pantrova {

namespace {
// Each new tutorial type needs its row here.
constexpr EnumName<TutorialType> kTutorialNames[] = {
    {TutorialType::TutorialSteakCookingPack1, "TutorialSteakCookingPack1"},
    {TutorialType::TutorialSteakCookingPack2, "TutorialSteakCookingPack2"},
};
}  // namespace

std::span<const EnumName<TutorialType>> EnumNames(TutorialType) {
    return kTutorialNames;
}

std::shared_ptr<const TutorialConfigs> TutorialConfigs::Instance() {
    return GetConfigAsset<TutorialConfigs>(PATH);
}

std::shared_ptr<TutorialConfigs> TutorialConfigs::LoadAsset(const std::string& text,
                                                            const std::string& path) {
    return LoadConfigAsset<TutorialConfigs>(text, path, "TutorialConfigs");
}

// Returns the matching record rather than a bool, with null for no tutorial. Island and
// levelLegion are not compared, so entries differing only in those count as the same level and the
// first one wins.
const TutorialConfig* TutorialConfigs::IsTutorial(int map, int level, int state) const {
    for (auto& t : tutorials)
        if (t.level.map == map && t.level.level == level && t.level.state == state) return &t;
    return nullptr;
}

}  // namespace pantrova
