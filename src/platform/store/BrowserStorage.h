#pragma once

namespace pantrova {

// The page's save folder lives on the browser's persistent store (IndexedDB), mounted and read
// back before the game starts (web/pre.js). SQLite writes into the in-memory copy; Persist hands
// what changed to the browser. Both do nothing outside a page.
namespace BrowserStorage {
// Starts writing the save folder to the browser's store; a write asked for while one runs
// follows it, so the last state always lands.
void Persist();
// False in a page whose browser store could not be read: the save folder is then empty, and
// what the player has stays in the browser, not to be written over. True outside a page.
bool Readable();
}  // namespace BrowserStorage

}  // namespace pantrova
