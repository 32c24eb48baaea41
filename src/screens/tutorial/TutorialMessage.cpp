/*
 * Shows a step's text in a panel and chooses its height on the screen. SetMessage and KeepClear
 * each place the panel when called, and TutorialTarget calls PlaceBeside at every layout, so the
 * panel follows a moving highlight. Clear also forgets the nodes to avoid, so they do not affect
 * the next message.
 */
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
    SetPosition(Engine::Get().FrameSize() * 0.5f);
    if (TutorialTarget::HasInstance() && TutorialTarget::Instance()->IsShown())
        PlaceBeside(TutorialTarget::Instance()->Hole());
}

void TutorialMessage::SetPosition(Vec2 pos) {
    if (!panel) return;
    // With the pivot in the middle, pos is the panel's centre, which is why PlaceBeside works with
    // half heights.
    panel->anchor = {0.f, 0.f};
    panel->pivot = {0.5f, 0.5f};
    panel->localPosition = pos;
}

void TutorialMessage::PlaceBeside(Rect hole) {
    if (!panel || !panel->ActiveSelf()) return;
    const float H = Engine::Get().FrameSize().y;
    float half = panel->size.y * 0.5f;
    bool aboveFirst = hole.y + hole.h * 0.5f > H * 0.5f;
    // The band the panel stays out of: the hole and every node kept clear.
    float top = hole.y, bottom = hole.y + hole.h;
    for (auto& ref : keepClear_)
        if (Node* n = ref.Get(); n && n->ActiveInHierarchy()) {
            Rect r = TutorialTarget::ScreenRect(*n);
            top = std::min(top, r.y);
            bottom = std::max(bottom, r.y + r.h);
        }
    // Both values are panel centres. With a frame 1000 high, a panel 200 high, a hole from 600 to
    // 700 and nothing kept clear, above is 600 - 24 - 100 = 476 and below is 824. Both fit, and
    // the hole's centre at 650 lies in the lower half, so 476 is used.
    float above = top - kGap - half, below = bottom + kGap + half;
    bool fitsAbove = above - half >= kMargin, fitsBelow = below + half <= H - kMargin;
    float y;
    if (fitsAbove && (aboveFirst || !fitsBelow))
        y = above;
    else if (fitsBelow)
        y = below;
    else  // no room beside the whole band: beside the hole alone
        y = aboveFirst ? hole.y - kGap - half : hole.y + hole.h + kGap + half;
    // Staying on the screen wins over staying off the hole. The bounds are in order only while the
    // panel is no taller than H - 2 * kMargin, which std::clamp requires.
    y = std::clamp(y, kMargin + half, H - kMargin - half);
    SetPosition({Engine::Get().FrameSize().x * 0.5f, y});
}

void TutorialMessage::KeepClear(std::vector<Node*> nodes) {
    keepClear_.clear();
    for (Node* n : nodes)
        if (n) keepClear_.emplace_back(n);
    // The band to avoid has changed, so a panel already on show is placed again.
    if (TutorialTarget::HasInstance() && TutorialTarget::Instance()->IsShown())
        PlaceBeside(TutorialTarget::Instance()->Hole());
}

void TutorialMessage::Clear() {
    key_.clear();
    keepClear_.clear();
    if (panel) panel->SetActive(false);
}

}  // namespace pantrova
