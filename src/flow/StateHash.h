#pragma once
#include <cstdint>
#include <string>

namespace pantrova {

class Engine;

// One hash over what a player's game is: the save record, the whole node tree (every node's
// place, size and state, every picture, fill and text, so the kitchen's customers, stations,
// foods, timers and counters), the rules step and the random source. Two runs with the same
// seed, clock and input give the same hash; any difference a player could see changes it.
namespace StateHash {
uint64_t Compute(Engine& engine);
std::string Hex(uint64_t hash);
}  // namespace StateHash

}  // namespace pantrova
