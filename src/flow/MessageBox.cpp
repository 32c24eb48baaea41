/*
 * Shows the box through chained calls: ShowMessageBox sets the texts, starts the opening tweens
 * and falls back to the single OK button, then SetEvent stores callbacks and picks the buttons. A
 * click runs its callback first and CloseMessageBox after it. Opening and closing tween the same
 * scale and alpha, so each kills the tweens on those targets before adding its own.
 */
#include "flow/MessageBox.h"

#include "platform/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Text.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

void MessageBox::Bind(PrefabBinder& b) {
    b.Field("canvasGroup", canvasGroup);
    b.Field("panel", panel);
    b.Field("txtTitle", txtTitle);
    b.Field("txtContent", txtContent);
    b.Field("btnOk", btnOk);
    b.Field("btnLeft", btnLeft);
    b.Field("btnRight", btnRight);
    b.Operation("OnClickOk", [this] { OnClickOk(); });
    b.Operation("OnClickYes", [this] { OnClickYes(); });
    b.Operation("OnClickCancel", [this] { OnClickCancel(); });
}

void MessageBox::Awake() {
    Singleton<MessageBox>::Awake();
    // The base has already removed a duplicate from its node, so it does no set-up of its own.
    if (IsDuplicate()) return;
    if (panel) panel->SetActive(false);
}

bool MessageBox::IsShown() const {
    return panel && panel->ActiveSelf();
}

void MessageBox::SetChoice(bool twoButtons) {
    if (btnLeft) btnLeft->SetActive(twoButtons);
    if (btnRight) btnRight->SetActive(twoButtons);
    if (btnOk) btnOk->SetActive(!twoButtons);
}

MessageBox* MessageBox::ShowMessageBox(const std::string& newTitle, const std::string& newContent) {
    title = newTitle;
    content = newContent;
    OnShow();
    if (txtTitle) txtTitle->text = title;
    if (txtContent) txtContent->text = content;
    // SetEvent has to come after this call, which would otherwise drop the "no" callback and hide
    // the two buttons again.
    callbackNo = nullptr;
    SetChoice(false);
    return this;
}

MessageBox* MessageBox::SetEvent(std::function<void()> yes, std::function<void()> no) {
    callbackYes = std::move(yes);
    callbackNo = std::move(no);
    SetChoice(true);
    return this;
}

// For one-button boxes: the OK button goes through OnClickYes, so it shares callbackYes.
MessageBox* MessageBox::SetEvent(std::function<void()> callback) {
    callbackYes = std::move(callback);
    SetChoice(false);
    return this;
}

void MessageBox::OnShow() {
    if (!panel) return;
    auto& tweens = Engine::Get().Tweens();
    // A closing tween left running would deactivate the panel when it completes, hiding the box
    // just opened.
    tweens.KillTarget(panel);
    if (canvasGroup) tweens.KillTarget(canvasGroup);
    panel->localScale = {0.f, 0.f};
    if (canvasGroup) canvasGroup->alpha = 0.f;
    panel->SetActive(true);
    node().SetAsLastSibling();
    Node* p = panel;
    tweens.To([p] { return p->localScale; }, [p](Vec2 s) { p->localScale = s; }, Vec2{1.f, 1.f}, kAnimSeconds)
        .SetEase(EaseType::Linear)
        .SetTarget(p);
    if (FadeGroup* g = canvasGroup)
        tweens.To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1.f, kAnimSeconds)
            .SetEase(EaseType::Linear)
            .SetTarget(g);
}

void MessageBox::OnClickOk() {
    OnClickYes();
}

void MessageBox::OnClickYes() {
    // The local copy stays valid while it runs, even if the call reassigns callbackYes.
    auto yes = callbackYes;
    if (yes) yes();
    CloseMessageBox();
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

void MessageBox::OnClickCancel() {
    auto no = callbackNo;
    if (no) no();
    CloseMessageBox();
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

void MessageBox::CloseMessageBox() {
    // Dropped at once, so a second click on OK during the shrink does not run it again.
    callbackYes = nullptr;
    if (!panel) return;
    auto& tweens = Engine::Get().Tweens();
    Node* p = panel;
    tweens.KillTarget(p);
    // The panel is deactivated only when the scale reaches zero, so IsShown stays true for the 0.3
    // s of closing.
    tweens.To([p] { return p->localScale; }, [p](Vec2 s) { p->localScale = s; }, Vec2{0.f, 0.f}, kAnimSeconds)
        .SetEase(EaseType::Linear)
        .SetTarget(p)
        .OnComplete([p] { p->SetActive(false); });
    if (FadeGroup* g = canvasGroup) {
        tweens.KillTarget(g);
        tweens.To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.f, kAnimSeconds)
            .SetEase(EaseType::Linear)
            .SetTarget(g);
    }
}

}  // namespace pantrova
