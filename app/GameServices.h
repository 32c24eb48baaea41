#pragma once
#include <memory>
#include <string>

namespace pantrova {

class Engine;
class Resources;
class LocalServices;
class SqliteKeyValueStore;
class KeyValueStore;

// What the game needs around the engine on the desktop: the save database, the local
// stand-ins for the phone's outside services and the run-long managers.
class GameServices {
public:
    GameServices();
    ~GameServices();
    // Where a run keeps its save and its service files. A replay plays on a store of its own
    // in a folder of its own, so it never touches the player's.
    struct Setup {
        KeyValueStore* store = nullptr;  // null: the save database of the data folder
        std::string folder;              // empty: the data folder
    };

    // The save database of the data folder, opened once; null when it cannot be opened (logged).
    KeyValueStore* OpenSave();
    // Opens the save, installs the services and builds the managers. False when the save
    // could not be opened (the game then runs, but nothing is saved over the file).
    bool Start(Engine& engine, const Resources& resources, const Setup& setup);
    // From now on the game keeps its record in the save database (after a level was rebuilt
    // on a store of its own).
    void AdoptSave();
    bool Start(Engine& engine, const Resources& resources) { return Start(engine, resources, Setup{}); }
    // Makes every pending save durable (quit, background).
    void Flush();

private:
    std::unique_ptr<SqliteKeyValueStore> store_;
    KeyValueStore* active_ = nullptr;  // the database, or the store the setup gave
    std::unique_ptr<LocalServices> local_;
};

}  // namespace pantrova
