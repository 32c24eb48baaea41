/*
 * Ties type names to the C++ behaviour classes of the level, pause and energy dialogs and of the
 * items inside them, so that prefabs can ask for them by name. The upgrade and store screens keep
 * their own lists, which are run from here too.
 */
#include "screens/dialogs/ScreenTypes.h"

#include "platform/prefab/TypeRegistry.h"
#include "screens/dialogs/CompleteLevelDialog.h"
#include "screens/dialogs/FailLevelDialog.h"
#include "screens/dialogs/FailMissionDialog.h"
#include "screens/dialogs/LevelTargetItems.h"
#include "screens/dialogs/MoreCustomersOrTimeDialog.h"
#include "screens/dialogs/MoreEnergyDialog.h"
#include "screens/dialogs/PauseGameDialog.h"
#include "screens/dialogs/PlayLevelDialog.h"
#include "screens/store/StoreTypes.h"
#include "screens/upgrade/UpgradeTypes.h"

namespace pantrova {

void RegisterScreenTypes() {
    auto& r = TypeRegistry::Instance();
    // The string is the key and is separate from the class name: renaming a class must leave its
    // string alone, or prefabs using the old name no longer match.
    r.RegisterBehaviour<PlayLevelDialog>("PlayLevelDialog");
    r.RegisterBehaviour<CompleteLevelDialog>("CompleteLevelDialog");
    r.RegisterBehaviour<FailLevelDialog>("FailLevelDialog");
    r.RegisterBehaviour<FailMissionDialog>("FailMissionDialog");
    r.RegisterBehaviour<MoreCustomersOrTimeDialog>("MoreCustomersOrTimeDialog");
    r.RegisterBehaviour<SecondChanceDialog>("SecondChanceDialog");
    r.RegisterBehaviour<PauseGameDialog>("PauseGameDialog");
    r.RegisterBehaviour<ExitLevelDialog>("ExitLevelDialog");
    r.RegisterBehaviour<PauseGameButton>("PauseGameButton");
    r.RegisterBehaviour<MoreEnergyDialog>("MoreEnergyDialog");
    r.RegisterBehaviour<OnePassItem>("OnePassItem");
    r.RegisterBehaviour<PassLevelItem>("PassLevelItem");
    r.RegisterBehaviour<OneFailItem>("OneFailItem");
    r.RegisterBehaviour<FailLevelItem>("FailLevelItem");
    r.RegisterBehaviour<PlayLevelStateStar>("PlayLevelStateStar");
    // Called here so that one call to RegisterScreenTypes covers these groups as well.
    RegisterUpgradeTypes();
    RegisterStoreTypes();
}

}  // namespace pantrova
