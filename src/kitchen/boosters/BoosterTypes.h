#pragma once

namespace pantrova {

// Registers the booster bar and the booster display items with the prefab type registry.
// Safe to call again.
void RegisterBoosterTypes();

}  // namespace pantrova
