/*
 * Ties the world map's behaviour classes to the strings under which the type registry knows them.
 * It has to run before a prefab using one of these strings is instantiated, or the name would have
 * no class behind it.
 */
#include "screens/map/MapTypes.h"

#include "platform/prefab/TypeRegistry.h"
#include "screens/map/IslandView.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapDecorators.h"
#include "screens/map/MapDialogs.h"
#include "screens/map/MapViews.h"
#include "screens/map/UnlockMapIslandButton.h"

namespace pantrova {

void RegisterMapTypes() {
    auto& r = TypeRegistry::Instance();
    // The strings must match the prefabs: a class can be renamed here while its string stays.
    r.RegisterBehaviour<MapViews>("MapViews");
    r.RegisterBehaviour<IslandView>("IslandView");
    r.RegisterBehaviour<LevelItem>("LevelItem");
    r.RegisterBehaviour<ItemDecorator>("ItemDecorator");
    r.RegisterBehaviour<RabbitDecorator>("RabbitDecorator");
    r.RegisterBehaviour<UnlockMapIslandButton>("UnlockMapIslandButton");
    r.RegisterBehaviour<UnlockMapDialog>("UnlockMapDialog");
    r.RegisterBehaviour<ChestRewardDialog>("ChestRewardDialog");
    r.RegisterBehaviour<UnlockMapIsLandDialog>("UnlockMapIsLandDialog");
    r.RegisterBehaviour<NewRestaurantDialog>("NewRestaurantDialog");
    r.RegisterBehaviour<ChooseTheWorldItem>("ChooseTheWorldItem");
    r.RegisterBehaviour<ChooseTheWorldDialog>("ChooseTheWorldDialog");
}

}  // namespace pantrova
