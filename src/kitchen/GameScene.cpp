/*
 * Turns the pause button, the back action and a loss of focus into the same ClickPauseGame call;
 * with no kitchen there is nothing to pause, and the back action returns false.
 */
#include "kitchen/GameScene.h"

#include "kitchen/KitchenManager.h"

namespace pantrova {

void GameScene::Bind(PrefabBinder& b) {
    BaseScene::Bind(b);
    b.Operation("ClickPause", [this] { ClickPause(); });
}

void GameScene::ClickPause() {
    if (KitchenManager::HasInstance()) KitchenManager::Instance()->ClickPauseGame();
}

bool GameScene::OnBackAction() {
    if (!KitchenManager::HasInstance()) return false;
    KitchenManager::Instance()->ClickPauseGame();
    return true;
}

void GameScene::OnFocusLost() {
    if (KitchenManager::HasInstance()) KitchenManager::Instance()->ClickPauseGame();
}

}  // namespace pantrova
