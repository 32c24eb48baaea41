#pragma once
#include <cstdint>
#include <random>

namespace pantrova {

// Seeded randomness with our own mapping over mt19937: the standard distributions differ
// between standard libraries, and a replay must give the same level everywhere.
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : engine_(seed) {}

    void Seed(uint32_t seed) { engine_.seed(seed); }
    uint32_t NextU32() { return static_cast<uint32_t>(engine_()); }

    // Integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value();

    // A digest of where the sequence stands (state hashes compare runs with it).
    uint64_t State() const;

    // The game's shared random source (the frame loop seeds it).
    static Random& Shared();

private:
    std::mt19937 engine_;
};

}  // namespace pantrova
