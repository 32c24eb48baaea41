/*
 * Runs the store panel: it picks the opening tab, slides and fades the panel in and out, and
 * follows its closing with another offer. Awake records where the panel rests, and both animations
 * move between that height and kSlideFromY. The base class's completion steps run when the
 * movement ends, not when the fade does.
 */
#include "screens/store/StoreDialog.h"

#include "platform/Engine.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/FadeGroup.h"
#include "screens/common/TabBase.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/home/TopMenuUI.h"
#include "screens/store/StoreVideo.h"
#include "screens/store/WantMoreDiamondDialog.h"

namespace pantrova {

void StoreDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("tabBase", tabBase, false);
    b.Field("wallet", wallet, false);
    b.Operation("OnClickFreeDiamonds", [this] { OnClickFreeDiamonds(); });
}

void StoreDialog::Awake() {
    BaseDialog::Awake();
    // Read before any slide moves the panel; taken later, it could record a position partway
    // through.
    if (panel) localPos = panel->localPosition;
}

void StoreDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    // Where the home screen's top bar shows the balances, the panel does not repeat them.
    if (wallet) wallet->SetActive(!TopMenuUI::HasInstance());
    if (!tabBase) return;
    // The tabs are set up before one is chosen. Without a StoreType in the payload, the tab stays
    // as Init left it.
    tabBase->Init();
    if (auto* type = std::any_cast<StoreType>(&data)) tabBase->ChangeTab(StoreTabIndex(*type));
}

void StoreDialog::FadeTo(float from, float to) {
    FadeGroup* g = canvasGroup;
    if (!g) return;
    auto& tweens = Engine::Get().Tweens();
    // Ends a fade still under way, so a quick close after opening does not leave two tweens
    // writing the same alpha.
    tweens.KillTarget(g);
    g->alpha = from;
    tweens.To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, kSlideSeconds).SetTarget(g);
}

void StoreDialog::AnimationShow() {
    Node* p = panel ? panel : GetNode();
    DoKill(p);
    p->localScale = {1.f, 1.f};
    p->localPosition = {localPos.x, kSlideFromY};
    // Faded in as it rises, so nothing is seen below the frame's edge.
    FadeTo(0.f, 1.f);
    // The tween may outlive the dialog, so the callback holds a checked reference instead of this
    // and does nothing once the dialog is gone.
    ObjectRef<StoreDialog> self(this);
    DoMoveY(p, localPos.y, kSlideSeconds).SetEase(EaseType::OutSine).OnComplete([self] {
        if (auto* d = self.Get()) d->OnCompleteShow();
    });
    DialogCommon::PlaySound("Sounds/Commons/Fx/dialog");
}

void StoreDialog::AnimationHide() {
    Node* p = panel ? panel : GetNode();
    DoKill(p);
    // Starts from the current alpha, so closing at 0.4 during the opening fade continues from 0.4
    // instead of flashing to full.
    FadeTo(canvasGroup ? canvasGroup->alpha : 1.f, 0.f);
    ObjectRef<StoreDialog> self(this);
    DoMoveY(p, kSlideFromY, kSlideSeconds).SetEase(EaseType::InSine).OnComplete([self] {
        if (auto* d = self.Get()) d->OnCompleteHide();
    });
    DialogCommon::PlaySound("Sounds/Commons/Fx/dialog");
}

void StoreDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    // Opened after the base class has finished hiding, so the offer follows the store's exit
    // instead of overlapping its slide.
    DialogCommon::OpenDialog(WantMoreDiamondDialog::kPath);
}

void StoreDialog::OnClickFreeDiamonds() {
    StoreVideo::FreeDiamonds();
    DialogCommon::PlayClick();
}

}  // namespace pantrova
