/*
 * Sets up and tears down a complete game run without a window. The constructor points process-wide
 * instances (loader, picture service, UTC clock, save data) at this world's own objects, and the
 * destructor undoes that, so two worlds must not live at once. Boot registers and builds, Start
 * also opens the loading scene, and ReachScene steps frames until InScene holds.
 */
#include "game/HeadlessWorld.h"

#include "data/GameDataManager.h"
#include "data/UserProfile.h"
#include "flow/GameManager.h"
#include "flow/SceneName.h"
#include "game/GameStartup.h"
#include "kitchen/KitchenLinks.h"
#include "platform/LoaderUtility.h"
#include "platform/Services.h"

namespace pantrova {
namespace {
HeadlessBackend::Options WorldOptions(const std::filesystem::path& contentRoot, uint32_t seed) {
    HeadlessBackend::Options o;
    o.seed = seed;
    o.contentRoot = contentRoot;
    o.device = false;
    return o;
}
}  // namespace

HeadlessWorld::HeadlessWorld(const std::filesystem::path& contentRoot, uint32_t seed)
    : HeadlessBackend(WorldOptions(contentRoot, seed)),
      engine(GetEngine()),
      resources(GetResources()),
      audio(GetAudio()),
      store(GetStore()) {
    LoaderUtility::Instance().Clear();
    Services::Get().pictures = &pictures;
    UtcClock::Install(&clock);
    GameDataManager::ResetInstance();
    UserProfile::ResetInstance();
    // Set after ResetInstance, or the store would go to the instance being dropped.
    GameDataManager::Instance().SetStore(&store);
}

HeadlessWorld::~HeadlessWorld() {
    // The engine is emptied first, while the save data, pictures and clock its behaviours may use
    // are still installed.
    engine.Clear();
    KitchenLinks::Install({});
    GameDataManager::ResetInstance();
    UserProfile::ResetInstance();
    Services::Get().pictures = nullptr;
    UtcClock::Install(nullptr);
}

void HeadlessWorld::Boot() {
    GameStartup::RegisterGameTypes();
    GameStartup::RegisterScenes(engine);
    GameStartup::BuildManagers(engine);
}

void HeadlessWorld::Start() {
    Boot();
    engine.LoadSceneAsync(SceneName::LOADING);
}

void HeadlessWorld::LoadSave() {
    GameDataManager::Instance().LoadData();
}

bool HeadlessWorld::InScene(const char* scene) {
    return engine.ActiveSceneName() == scene && GameManager::HasInstance() &&
           !GameManager::Instance()->IsLoadingScene();
}

bool HeadlessWorld::ReachScene(const char* scene, int maxFrames, float frame) {
    return engine.StepUntil([&] { return InScene(scene); }, maxFrames, frame);
}

}  // namespace pantrova
