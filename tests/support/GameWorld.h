#pragma once
#include <string>

#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "game/HeadlessWorld.h"
#include "kitchen/KitchenManager.h"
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
    // From home, the level of `schedule` entered as its button enters it, until its kitchen plays.
    bool PlayLevel(const ScheduleLevel& schedule) {
        auto* join = JoinGameHelper::Instance();
        join->JoinGame(join->MapConfigsRecord(), schedule, 1, {});
        if (!ReachScene(SceneName::GAME)) return false;
        return engine.StepUntil(
            [] {
                return KitchenManager::Current() && KitchenManager::Current()->State() == GameState::PLAYING;
            },
            600);
    }
    template <class T>
    T* Make(const std::string& path) {
        Node* n = Make(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
};

}  // namespace pantrova::test
