/*
 * Fills the shared type registry with the behaviour classes of the kitchen stations, each under a
 * string equal to its class name. It has to run before a prefab that names one of these types is
 * loaded. It keeps no state of its own and reads from the registry whether the work is already
 * done.
 */
#include "kitchen/stations/StationTypes.h"

#include "kitchen/stations/BeerMachinePlacement.h"
#include "kitchen/stations/BeerPlacementItem.h"
#include "kitchen/stations/CookPlacement.h"
#include "kitchen/stations/CookerClock.h"
#include "kitchen/stations/DIshIngredientPlacement.h"
#include "kitchen/stations/DishPlacement.h"
#include "kitchen/stations/DrinkPlacement.h"
#include "kitchen/stations/FoodIngredientItem.h"
#include "kitchen/stations/IngredientPlacement.h"
#include "kitchen/stations/Map1CookPlacement.h"
#include "kitchen/stations/Map4BeerMachine.h"
#include "kitchen/stations/TrayPlacement.h"
#include "kitchen/stations/VegetabelDishPlacement.h"
#include "kitchen/stations/VegetableMachinePlacement.h"
#include "platform/prefab/TypeRegistry.h"

namespace pantrova {

void RegisterStationTypes() {
    auto& r = TypeRegistry::Instance();
    // One name stands for the whole list: once "CookPlacement" is found, none of the lines below
    // runs.
    if (r.Find("CookPlacement")) return;
    // The strings are lookup keys, so a spelling such as "VegetabelDishPlacement" must stay the
    // same as in the data that names it.
    r.RegisterBehaviour<CookerClock>("CookerClock");
    r.RegisterBehaviour<CookPlacement>("CookPlacement");
    r.RegisterBehaviour<Map1CookPlacement>("Map1CookPlacement");
    r.RegisterBehaviour<BeerMachinePlacement>("BeerMachinePlacement");
    r.RegisterBehaviour<Map4BeerMachine>("Map4BeerMachine");
    r.RegisterBehaviour<VegetableMachinePlacement>("VegetableMachinePlacement");
    r.RegisterBehaviour<BeerPlacementItem>("BeerPlacementItem");
    // The base class is registered as well, so a machine that does not animate can use its empty
    // hooks.
    r.RegisterBehaviour<PlacementItem>("PlacementItem");
    r.RegisterBehaviour<DishPlacement>("DishPlacement");
    r.RegisterBehaviour<IngredientPlacement>("IngredientPlacement");
    r.RegisterBehaviour<DIshIngredientPlacement>("DIshIngredientPlacement");
    r.RegisterBehaviour<DrinkPlacement>("DrinkPlacement");
    r.RegisterBehaviour<VegetabelDishPlacement>("VegetabelDishPlacement");
    r.RegisterBehaviour<TrayPlacement>("TrayPlacement");
    r.RegisterBehaviour<TrayTrash>("TrayTrash");
    r.RegisterBehaviour<FoodIngredientItem>("FoodIngredientItem");
    r.RegisterBehaviour<Map2FoodIngredient>("Map2FoodIngredient");
}

}  // namespace pantrova
