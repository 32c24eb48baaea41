/*
 * Flies a booster's picture from a world point to its local origin with the panel hidden, then
 * shows the panel and switches the particle node off.
 */
#include "kitchen/boosters/UsingBooster.h"

#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"

namespace pantrova {

void UsingBooster::Bind(PrefabBinder& b) {
    IBooster::Bind(b);
    b.Field("imgPanel", imgPanel, false);
    b.Field("panelParticle", panelParticle, false);
}

void UsingBooster::MoveAnimation(int index) {
    if (imgPanel) imgPanel->node().SetActive(false);
    if (!imgBooster) return;
    Node* picture = &imgBooster->node();
    // The picture moves to the start before the delay, so it waits there for its turn.
    picture->SetWorldPosition(flyFrom);
    // Index 3 waits 0.6 s and lands at about 1.3 s.
    float delay = static_cast<float>(index) * kStagger;
    flying_ = true;
    DoMoveX(picture, 0.f, kFlySeconds).SetDelay(delay).SetEase(EaseType::Linear);
    ObjectRef<UsingBooster> self(this);
    DoMoveY(picture, 0.f, kFlySeconds).SetDelay(delay).SetEase(EaseType::OutSine).OnComplete([self] {
        UsingBooster* entry = self.Get();
        if (!entry) return;
        entry->flying_ = false;
        if (entry->imgPanel) entry->imgPanel->node().SetActive(true);
        if (entry->panelParticle) entry->panelParticle->SetActive(false);
    });
}

}  // namespace pantrova
