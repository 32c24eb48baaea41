/*
 * Registers the scene with the game manager in Awake, and calls OnParseData once the first frame
 * has ended.
 */
#include "flow/BaseScene.h"

#include "flow/GameManager.h"

namespace pantrova {

void BaseScene::Bind(PrefabBinder& b) {
    b.Field("dialog", dialog, false);
}

void BaseScene::Awake() {
    if (auto* gm = GameManager::Instance()) gm->setBaseScene(this);
}

void BaseScene::Start() {
    StartRoutine(WaitFirstFrame());
}

void BaseScene::OnDestroy() {
    // The next scene may already have registered itself, and its pointer must stay.
    if (GameManager::HasInstance() && GameManager::Instance()->GetScene() == this)
        GameManager::Instance()->setBaseScene(nullptr);
}

Routine BaseScene::WaitFirstFrame() {
    co_await EndOfFrame();
    OnParseData();
}

}  // namespace pantrova
