#pragma once

namespace pantrova {

// Registers the world map's behaviours by the names its prefabs use.
void RegisterMapTypes();

}  // namespace pantrova
