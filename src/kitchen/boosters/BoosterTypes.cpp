/*
 * Adds the booster bar and the booster display classes to the prefab type registry, each under a
 * fixed name, and does so once.
 */
#include "kitchen/boosters/BoosterTypes.h"

#include "kitchen/boosters/CanBuyBooster.h"
#include "kitchen/boosters/DailyBooster.h"
#include "kitchen/boosters/IBooster.h"
#include "kitchen/boosters/OneLockBoosterItem.h"
#include "kitchen/boosters/UserBoosterTopUI.h"
#include "kitchen/boosters/UsingBooster.h"
#include "kitchen/boosters/UsingBoosterManager.h"
#include "platform/prefab/TypeRegistry.h"

namespace pantrova {

void RegisterBoosterTypes() {
    auto& r = TypeRegistry::Instance();
    // UsingBoosterManager stands for the whole list, so a repeated call returns here. A type
    // registered elsewhere under that name would keep the others from being added.
    if (r.Find("UsingBoosterManager")) return;
    r.RegisterBehaviour<IBooster>("IBooster");
    r.RegisterBehaviour<UsingBooster>("UsingBooster");
    r.RegisterBehaviour<UsingBoosterManager>("UsingBoosterManager");
    r.RegisterBehaviour<CanBuyBooster>("CanBuyBooster");
    r.RegisterBehaviour<CanBuyDiamondBooster>("CanBuyDiamondBooster");
    r.RegisterBehaviour<OneLockBoosterItem>("OneLockBoosterItem");
    r.RegisterBehaviour<DailyBooster>("DailyBooster");
    r.RegisterBehaviour<ValueDiamondBooster>("ValueDiamondBooster");
    r.RegisterBehaviour<UserBoosterTopUI>("UserBoosterTopUI");
}

}  // namespace pantrova
