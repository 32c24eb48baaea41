/*
 * Registers the kitchen's behaviour classes under the names by which the prefab type registry
 * finds them. A single function has the station and booster types registered first, then adds its
 * own list, taking one name from that list as the sign that it is already in.
 */
#include "kitchen/KitchenTypes.h"

#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/DoorPlacement.h"
#include "kitchen/IGameType.h"
#include "kitchen/ILevelTarget.h"
#include "kitchen/KitchenCombo.h"
#include "kitchen/KitchenCommon.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/RecipeHint.h"
#include "kitchen/boosters/BoosterTypes.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/Placement.h"
#include "kitchen/stations/StationTypes.h"
#include "platform/prefab/TypeRegistry.h"

namespace pantrova {

void RegisterKitchenTypes() {
    // Kitchen tables are made of stations; the game's screens show boosters.
    RegisterStationTypes();
    RegisterBoosterTypes();
    auto& r = TypeRegistry::Instance();
    // KitchenTable stands for the whole list below: once it is found, the rest counts as
    // registered too. The two calls above come before this check and run every time, so they must
    // bear repetition.
    if (r.Find("KitchenTable")) return;
    // The string is the lookup key, independent of the C++ name: renaming a class must leave it
    // alone.
    r.RegisterBehaviour<KitchenManager>("KitchenManager");
    r.RegisterBehaviour<KitchenCommon>("KitchenCommon");
    r.RegisterBehaviour<KitchenTable>("KitchenTable");
    r.RegisterBehaviour<IGameType>("IGameType");
    r.RegisterBehaviour<TimeUp>("TimeUp");
    r.RegisterBehaviour<ILevelTarget>("ILevelTarget");
    r.RegisterBehaviour<TargetTypeIcon>("TargetTypeIcon");
    r.RegisterBehaviour<LevelPassItem>("LevelPassItem");
    r.RegisterBehaviour<KitchenCombo>("KitchenCombo");
    r.RegisterBehaviour<ComboItem>("ComboItem");
    r.RegisterBehaviour<CustomerManager>("CustomerManager");
    r.RegisterBehaviour<CustomerPlacement>("CustomerPlacement");
    r.RegisterBehaviour<DoorPlacement>("DoorPlacement");
    r.RegisterBehaviour<Customer>("Customer");
    r.RegisterBehaviour<CustomerOrder>("CustomerOrder");
    r.RegisterBehaviour<CustomerTime>("CustomerTime");
    r.RegisterBehaviour<CustomerExtra>("CustomerExtra");
    r.RegisterBehaviour<FoodOrderItem>("FoodOrderItem");
    r.RegisterBehaviour<RecipeHint>("RecipeHint");
    r.RegisterBehaviour<FoodItem>("FoodItem");
}

}  // namespace pantrova
