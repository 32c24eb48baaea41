/*
 * Holds the prefab paths of the map's dialogs as inline constants, which several source files can
 * include without clashing definitions.
 */
#pragma once

namespace pantrova::MapPaths {

inline constexpr const char* kUnlockMap = "GUI/Dialogs/UnlockMap/UnlockMapDialog";
inline constexpr const char* kChestReward = "GUI/Dialogs/UnlockMap/ChestRewardDialog";
inline constexpr const char* kUnlockMapIsland = "GUI/Dialogs/UnlockMapIsLand/UnlockMapIsLandDialog";
inline constexpr const char* kNewRestaurant = "GUI/Dialogs/NewRestaurant/NewRestaurantDialog";

}  // namespace pantrova::MapPaths
