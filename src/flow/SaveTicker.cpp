/*
 * Ties the shared save manager to this object's lifetime and frames: enabling turns gathering on
 * and starts the routine that commits at frame end, disabling undoes both, so the two stay paired.
 */
#include "flow/SaveTicker.h"

#include "data/GameDataManager.h"
#include "platform/Engine.h"

namespace pantrova {

void SaveTicker::OnEnable() {
    GameDataManager::Instance().SetGatherSaves(true);
    commits_ = StartRoutine(CommitEachFrame());
}

void SaveTicker::OnDisable() {
    if (commits_) StopRoutine(commits_);
    commits_ = 0;
    GameDataManager::Instance().SetGatherSaves(false);
}

Routine SaveTicker::CommitEachFrame() {
    while (true) {
        co_await EndOfFrame();
        GameDataManager::Instance().CommitSaves();
    }
}

void SaveTicker::Update(float dt) {
    auto& data = GameDataManager::Instance();
    bool background = Engine::Get().InBackground();
    // Flushes on the step into the background only, not on each frame spent there.
    if (background && !wasInBackground_) data.FlushPending();
    wasInBackground_ = background;
    data.Update(Engine::Get().Time().unscaledDeltaTime > 0.f ? Engine::Get().Time().unscaledDeltaTime : dt);
}

void SaveTicker::OnDestroy() {
    GameDataManager::Instance().SetGatherSaves(false);
    GameDataManager::Instance().FlushPending();
}

}  // namespace pantrova
