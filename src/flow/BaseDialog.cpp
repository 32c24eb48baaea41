/*
 * Runs a dialog's opening and closing as two tweens side by side, a scale on the panel and a fade
 * on the optional FadeGroup. Showing stores the data and callback, grows the panel from nothing
 * and then runs the callback; hiding shrinks the panel and then switches the node off. A close
 * request goes through the game manager, which calls back into OnHide and drops the dialog from
 * its open list.
 */
#include "flow/BaseDialog.h"

#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/FadeGroup.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

void BaseDialog::Awake() {
    if (!panel) panel = GetNode();
    if (!canvasGroup) canvasGroup = node().GetComponent<FadeGroup>();
}

void BaseDialog::OnShow(std::any newData, std::function<void()> callback) {
    callbackShow = std::move(callback);
    data = std::move(newData);
    AnimationShow();
}

float BaseDialog::FadeSeconds() const {
    return Engine::Get().Access().FadeSeconds(transitionTime);
}

// Tweens are found by their target, so each one started here needs its SetTarget. Without this, a
// close during the opening would leave two tweens pulling the same scale in opposite directions.
void BaseDialog::KillAnimations() {
    auto& tweens = Engine::Get().Tweens();
    if (panel) tweens.KillTarget(panel);
    if (canvasGroup) tweens.KillTarget(canvasGroup);
}

void BaseDialog::AnimationShow() {
    KillAnimations();
    auto& tweens = Engine::Get().Tweens();
    Node* p = panel ? panel : GetNode();
    p->localScale = {0.f, 0.f};
    animating_ = true;
    ObjectRef<BaseDialog> self(this);
    tweens
        .To([p] { return p->localScale; }, [p](Vec2 s) { p->localScale = s; }, Vec2{1.f, 1.f}, transitionTime)
        .SetEase(EaseType::OutBack)
        .SetTarget(p)
        .OnComplete([self] {
            if (auto* d = self.Get()) {
                d->animating_ = false;
                d->OnCompleteShow();
            }
        });
    // The animating flag follows the scale tween alone; the fade has its own length and does not
    // clear it.
    if (FadeGroup* g = canvasGroup) {
        g->alpha = 0.f;
        tweens.To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1.f, FadeSeconds())
            .SetEase(EaseType::Linear)
            .SetTarget(g);
    }
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundShowDialog();
}

void BaseDialog::OnCompleteShow() {
    if (!callbackShow) return;
    // Taken out before the call, so it runs once and a callback that shows this dialog again can
    // store a new one without it being wiped.
    auto callback = std::move(callbackShow);
    callbackShow = nullptr;
    callback();
}

void BaseDialog::OnHide() {
    AnimationHide();
}

void BaseDialog::AnimationHide() {
    KillAnimations();
    auto& tweens = Engine::Get().Tweens();
    Node* p = panel ? panel : GetNode();
    animating_ = true;
    ObjectRef<BaseDialog> self(this);
    tweens
        .To([p] { return p->localScale; }, [p](Vec2 s) { p->localScale = s; }, Vec2{0.f, 0.f}, transitionTime)
        .SetEase(EaseType::Linear)
        .SetTarget(p)
        .OnComplete([self] {
            if (auto* d = self.Get()) {
                d->animating_ = false;
                d->OnCompleteHide();
            }
        });
    if (FadeGroup* g = canvasGroup)
        tweens.To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.f, FadeSeconds()).SetTarget(g);
    if (auto* sound = SoundManager::Instance()) sound->Play("Sounds/Commons/Fx/dialog");
}

void BaseDialog::OnCompleteHide() {
    // The node is kept rather than destroyed, so the game manager's cache can show it again.
    node().SetActive(false);
}

void BaseDialog::OnCloseDialog() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundHideDialog();
    if (auto* gm = GameManager::Instance()) gm->OnHideDialog(this);
}

void BaseDialog::ClickCloseDialog() {
    OnCloseDialog();
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

}  // namespace pantrova
