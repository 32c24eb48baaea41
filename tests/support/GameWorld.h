#pragma once
#include <string>

#include "game/HeadlessWorld.h"

namespace pantrova::test {

// The headless world on the source tree's content and the seed tests use unless told otherwise.
struct GameWorld : HeadlessWorld {
    explicit GameWorld(const std::string& contentRoot = PANTROVA_SOURCE_CONTENT, uint32_t seed = 7)
        : HeadlessWorld(contentRoot, seed) {}
};

}  // namespace pantrova::test
