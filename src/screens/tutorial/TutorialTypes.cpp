/*
 * Registers the tutorial behaviours by name and gives the home scene and the game manager a way to
 * call the tutorial without holding a pointer to it.
 */
#include "screens/tutorial/TutorialTypes.h"

#include "flow/GameManager.h"
#include "flow/HomeScene.h"
#include "platform/prefab/TypeRegistry.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialMessage.h"
#include "screens/tutorial/TutorialTarget.h"

namespace pantrova {

void RegisterTutorialTypes() {
    auto& r = TypeRegistry::Instance();
    r.RegisterBehaviour<TutorialManager>("TutorialManager");
    r.RegisterBehaviour<TutorialTarget>("TutorialTarget");
    r.RegisterBehaviour<TutorialMessage>("TutorialMessage");
    HomeScene::SetTutorialHook([] {
        if (auto* manager = TutorialManager::HasInstance() ? TutorialManager::Instance() : nullptr)
            manager->Tutorial();
    });
    // The manager is looked up at each call; while none exists the answer is false, so the
    // tutorial holds nothing back.
    GameManager::SetBackGuard(
        [] { return TutorialManager::HasInstance() && TutorialManager::Instance()->BlocksBack(); });
}

}  // namespace pantrova
