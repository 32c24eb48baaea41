#pragma once

namespace pantrova {

// Registers the behaviour types of the level dialogs and their items for prefabs.
void RegisterScreenTypes();

}  // namespace pantrova
