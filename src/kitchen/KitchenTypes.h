#pragma once

namespace pantrova {

// Registers the kitchen's behaviour classes with the prefab type registry, so kitchen tables,
// seats, figures, food items and displays can be loaded from prefabs. Safe to call again.
void RegisterKitchenTypes();

}  // namespace pantrova
