#pragma once

namespace pantrova {

// Registers the behaviour types of the store, its small dialogs and the tab control.
void RegisterStoreTypes();

}  // namespace pantrova
