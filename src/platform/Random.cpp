#include "platform/Random.h"

#include <sstream>

namespace pantrova {

uint64_t Random::State() const {
    // The engine's text form is its whole state, the same on every standard library.
    std::ostringstream out;
    out << engine_;
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : out.str()) h = (h ^ c) * 1099511628211ull;
    return h;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since INT_MIN to INT_MAX would overflow an int. For a span of 10 the limit
    // below is 4294967290, so the top six values are redrawn.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t v;
    do {
        v = NextU32();
    } while (v >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(v % span));
}

float Random::Value() {
    // 24 random bits over [0, 2^24] inclusive of both ends.
    uint32_t v = NextU32() >> 8;
    return static_cast<float>(v) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace pantrova
