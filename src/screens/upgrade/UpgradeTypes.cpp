/*
 * Enters the behaviour classes of the upgrade screens into the shared TypeRegistry, each under a
 * string equal to its class name.
 */
#include "screens/upgrade/UpgradeTypes.h"

#include "platform/prefab/TypeRegistry.h"
#include "screens/upgrade/LockUpgradeItemDialog.h"
#include "screens/upgrade/NotEnoughCoinsDialog.h"
#include "screens/upgrade/UpgradeDialog.h"
#include "screens/upgrade/UpgradeItem.h"
#include "screens/upgrade/UpgradeItemDialog.h"

namespace pantrova {

// The string is a literal separate from the template argument, so renaming a class leaves its
// registered name unchanged until the literal is edited too. A new upgrade behaviour needs its own
// line here to be registered with the others.
void RegisterUpgradeTypes() {
    auto& r = TypeRegistry::Instance();
    r.RegisterBehaviour<UpgradeDialog>("UpgradeDialog");
    r.RegisterBehaviour<UpgradeItem>("UpgradeItem");
    r.RegisterBehaviour<UpgradeLockItem>("UpgradeLockItem");
    r.RegisterBehaviour<UpgradeUnlockItem>("UpgradeUnlockItem");
    r.RegisterBehaviour<UpgradeRecommendItem>("UpgradeRecommendItem");
    r.RegisterBehaviour<UpgradeItemDialog>("UpgradeItemDialog");
    r.RegisterBehaviour<UpgradeValueItem>("UpgradeValueItem");
    r.RegisterBehaviour<LockUpgradeItemDialog>("LockUpgradeItemDialog");
    r.RegisterBehaviour<NotEnoughCoinsDialog>("NotEnoughCoinsDialog");
}

}  // namespace pantrova
