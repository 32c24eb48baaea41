#pragma once

namespace pantrova {

// Registers the behaviour types of the upgrade screens for prefabs.
void RegisterUpgradeTypes();

}  // namespace pantrova
