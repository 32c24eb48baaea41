/*
 * Compares the background flag with the last frame's, so going to the background flushes once and
 * not on every frame spent there.
 */
#include "flow/SaveTicker.h"

#include "data/GameDataManager.h"
#include "platform/Engine.h"

namespace pantrova {

void SaveTicker::Update(float dt) {
    auto& data = GameDataManager::Instance();
    bool background = Engine::Get().InBackground();
    if (background && !wasInBackground_) data.FlushPending();
    wasInBackground_ = background;
    // Unscaled time keeps the delays running at any game speed.
    data.Update(Engine::Get().Time().unscaledDeltaTime > 0.f ? Engine::Get().Time().unscaledDeltaTime : dt);
}

void SaveTicker::OnDestroy() {
    GameDataManager::Instance().FlushPending();
}

}  // namespace pantrova
