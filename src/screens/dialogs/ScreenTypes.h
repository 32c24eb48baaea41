#pragma once

namespace pantrova {

// Registers the behaviour types of the meta-game screens and their items for prefabs.
void RegisterScreenTypes();

}  // namespace pantrova
