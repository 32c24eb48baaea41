#pragma once
#include <memory>

namespace pantrova {

class Engine;
class Resources;
class LocalServices;
class SqliteKeyValueStore;

// What the game needs around the engine on the desktop: the save database, the local
// stand-ins for the phone's outside services and the run-long managers.
class GameServices {
public:
    GameServices();
    ~GameServices();
    // Opens the save, installs the services and builds the managers. False when the save
    // could not be opened (the game then runs, but nothing is saved over the file).
    bool Start(Engine& engine, const Resources& resources);
    // Makes every pending save durable (quit, background).
    void Flush();

private:
    std::unique_ptr<SqliteKeyValueStore> store_;
    std::unique_ptr<LocalServices> local_;
};

}  // namespace pantrova
