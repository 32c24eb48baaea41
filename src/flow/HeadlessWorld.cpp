/*
 * Wires one self-contained game into the process-wide services, loader, clock and save managers,
 * and unhooks it again. Those globals point at this object's members, so two worlds must not
 * overlap.
 */
#include "flow/HeadlessWorld.h"

#include "data/GameDataManager.h"
#include "data/UserProfile.h"
#include "flow/GameManager.h"
#include "platform/LoaderUtility.h"
#include "platform/Services.h"

namespace pantrova {

HeadlessWorld::HeadlessWorld(const std::filesystem::path& contentRoot, uint32_t seed)
    : engine(seed), resources(contentRoot) {
    LoaderUtility::Instance().Clear();
    LoaderUtility::Instance().SetResources(&resources);
    auto& s = Services::Get();
    s.audio = &audio;
    s.store = &store;
    s.resources = &resources;
    s.pictures = &pictures;
    UtcClock::Install(&clock);
    GameDataManager::ResetInstance();
    UserProfile::ResetInstance();
    // Follows the reset, so that the fresh manager, not the discarded one, gets this world's
    // store.
    GameDataManager::Instance().SetStore(&store);
}

HeadlessWorld::~HeadlessWorld() {
    // Comes first, while the services, store and clock that its teardown may use are still
    // installed.
    engine.Clear();
    GameDataManager::ResetInstance();
    UserProfile::ResetInstance();
    LoaderUtility::Instance().Clear();
    LoaderUtility::Instance().SetResources(nullptr);
    Services::Get() = Services{};
    UtcClock::Install(nullptr);
}

bool HeadlessWorld::ReachScene(const char* scene, int maxFrames, float frame) {
    return engine.StepUntil(
        [&] {
            // The name alone is not enough: the manager may still be finishing the change.
            return engine.ActiveSceneName() == scene && GameManager::HasInstance() &&
                   !GameManager::Instance()->IsLoadingScene();
        },
        maxFrames, frame);
}

}  // namespace pantrova
