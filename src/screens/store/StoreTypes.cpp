/*
 * Enters the store's behaviour classes in the type registry, each under a string equal to its
 * class name.
 */
#include "screens/store/StoreTypes.h"

#include "platform/prefab/TypeRegistry.h"
#include "screens/common/TabBase.h"
#include "screens/store/InfoBoosterDialog.h"
#include "screens/store/OneBubbleItem.h"
#include "screens/store/StoreBoosterItem.h"
#include "screens/store/StoreDialog.h"
#include "screens/store/WantMoreDiamondDialog.h"

namespace pantrova {

void RegisterStoreTypes() {
    auto& r = TypeRegistry::Instance();
    // The string is a literal of its own, not derived from the template argument: renaming a class
    // leaves the old name registered until the string is changed too.
    r.RegisterBehaviour<TabBase>("TabBase");
    r.RegisterBehaviour<Tab>("Tab");
    r.RegisterBehaviour<TabContent>("TabContent");
    r.RegisterBehaviour<StoreDialog>("StoreDialog");
    r.RegisterBehaviour<StoreBoosterItem>("StoreBoosterItem");
    r.RegisterBehaviour<InfoBoosterDialog>("InfoBoosterDialog");
    r.RegisterBehaviour<WantMoreDiamondDialog>("WantMoreDiamondDialog");
    r.RegisterBehaviour<OneBubbleItem>("OneBubbleItem");
}

}  // namespace pantrova
