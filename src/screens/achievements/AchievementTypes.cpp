/*
 * Ties each achievement screen class to the string key it is registered under in the shared
 * TypeRegistry.
 */
#include "screens/achievements/AchievementTypes.h"

#include "platform/prefab/TypeRegistry.h"
#include "screens/achievements/AchievementButton.h"
#include "screens/achievements/AchievementDialog.h"
#include "screens/achievements/AchievementItem.h"
#include "screens/achievements/AchievementUnlockedDialog.h"

namespace pantrova {

void RegisterAchievementTypes() {
    auto& r = TypeRegistry::Instance();
    // The string is given apart from the class, so renaming a C++ type does not change its key;
    // whatever looks the type up by name must use this exact text.
    r.RegisterBehaviour<AchievementDialog>("AchievementDialog");
    r.RegisterBehaviour<AchievementItem>("AchievementItem");
    r.RegisterBehaviour<FillAchievementItem>("FillAchievementItem");
    r.RegisterBehaviour<RewardAchievement>("RewardAchievement");
    r.RegisterBehaviour<AchievementUnlockedDialog>("AchievementUnlockedDialog");
    r.RegisterBehaviour<OneAchievementUnlockedItem>("OneAchievementUnlockedItem");
    r.RegisterBehaviour<AchievementButton>("AchievementButton");
}

}  // namespace pantrova
