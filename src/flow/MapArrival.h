#pragma once
#include <functional>

namespace pantrova {

struct LevelCurrentData;

// What the home scene asks of the world map when the player comes back from a won level:
// play that level's completion (its key flying to the door), then run `done`. The map screen
// implements it, so the scene needs none of the screens' headers.
class MapArrival {
public:
    virtual ~MapArrival() = default;
    virtual void CompleteLevel(const LevelCurrentData& data, std::function<void()> done) = 0;
};

}  // namespace pantrova
