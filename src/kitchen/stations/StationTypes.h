#pragma once

namespace pantrova {

// Registers the station kinds (cookers, machines, dish, ingredient and drink spots, trays, the
// dish items and the cooker clock) with the prefab type registry, so kitchen tables can be
// loaded with them. Safe to call again.
void RegisterStationTypes();

}  // namespace pantrova
