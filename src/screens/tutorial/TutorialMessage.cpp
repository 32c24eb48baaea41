#include "screens/tutorial/TutorialMessage.h"

#include <algorithm>

#include "platform/Engine.h"
#include "screens/tutorial/TutorialTarget.h"
#include "services/localization/LanguageItem.h"

namespace pantrova {

void TutorialMessage::Bind(PrefabBinder& b) {
    b.Field("panel", panel);
    b.Field("txtMessage", txtMessage);
}

void TutorialMessage::Awake() {
    Singleton<TutorialMessage>::Awake();
    if (IsDuplicate()) return;
    if (panel) panel->SetActive(false);
}

void TutorialMessage::SetMessage(const std::string& msg) {
    if (!panel) return;
    key_ = msg;
    if (txtMessage) txtMessage->SetKey(msg);
    panel->SetActive(true);
    // Beside the highlight, or in the middle of the screen without one.
    SetPosition({Engine::kDesignSize.x * 0.5f, Engine::kDesignSize.y * 0.5f});
    if (TutorialTarget::HasInstance() && TutorialTarget::Instance()->IsShown())
        PlaceBeside(TutorialTarget::Instance()->Hole());
}

void TutorialMessage::SetPosition(Vec2 pos) {
    if (!panel) return;
    panel->anchor = {0.f, 0.f};
    panel->pivot = {0.5f, 0.5f};
    panel->localPosition = pos;
}

void TutorialMessage::PlaceBeside(Rect hole) {
    if (!panel || !panel->ActiveSelf()) return;
    float half = panel->size.y * 0.5f;
    float centre = hole.y + hole.h * 0.5f;
    float y = centre > Engine::kDesignSize.y * 0.5f ? hole.y - kGap - half : hole.y + hole.h + kGap + half;
    y = std::clamp(y, kMargin + half, Engine::kDesignSize.y - kMargin - half);
    SetPosition({Engine::kDesignSize.x * 0.5f, y});
}

void TutorialMessage::Clear() {
    key_.clear();
    if (panel) panel->SetActive(false);
}

}  // namespace pantrova
