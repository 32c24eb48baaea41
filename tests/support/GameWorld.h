#pragma once
#include <string>

#include "game/HeadlessWorld.h"
#include "platform/LoaderUtility.h"
#include "platform/prefab/Prefab.h"

namespace pantrova::test {

// The headless world on the source tree's content and the seed tests use unless told otherwise.
struct GameWorld : HeadlessWorld {
    explicit GameWorld(const std::string& contentRoot = PANTROVA_SOURCE_CONTENT, uint32_t seed = 7)
        : HeadlessWorld(contentRoot, seed) {}

    // The prefab at `path` made under the scene root; null when it does not load.
    Node* Make(const std::string& path) {
        auto prefab = LoaderUtility::Instance().GetAsset<Prefab>(path);
        return prefab ? prefab->Instantiate(&engine.SceneRoot()) : nullptr;
    }
    template <class T>
    T* Make(const std::string& path) {
        Node* n = Make(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
};

}  // namespace pantrova::test
