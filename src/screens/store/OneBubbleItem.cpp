/*
 * Pops a small bubble open and shut by scaling one node. Showing and hiding both stop the running
 * tween first, and IsShown reads the node itself, so no separate flag can drift from what is on
 * screen.
 */
#include "screens/store/OneBubbleItem.h"

#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

void OneBubbleItem::Bind(PrefabBinder& b) {
    b.Field("tranBubble", tranBubble, false);
    b.Field("txtContent", txtContent, false);
    b.Operation("OnClick", [this] { OnClick(); });
    b.Operation("OffBubble", [this] { OffBubble(); });
}

void OneBubbleItem::OnEnable() {
    if (tranBubble) tranBubble->SetActive(false);
}

void OneBubbleItem::ShowBubble(const std::string& content) {
    if (!tranBubble) return;
    if (txtContent && !content.empty()) txtContent->text = content;
    tranBubble->SetActive(true);
    // An earlier tween left running would go on writing the scale and fight the new one.
    DoKill(tranBubble);
    tranBubble->localScale = {0.f, 0.f};
    // OutBack carries the scale a little past 1 before it settles, which gives the pop.
    DoScale(tranBubble, 1.f, 0.2f).SetEase(EaseType::OutBack);
}

void OneBubbleItem::OffBubble() {
    if (!tranBubble) return;
    DoKill(tranBubble);
    tranBubble->localScale = {0.f, 0.f};
    tranBubble->SetActive(false);
}

void OneBubbleItem::OnClick() {
    if (IsShown()) {
        OffBubble();
    } else {
        ShowBubble();
    }
    DialogCommon::PlayClick();
}

bool OneBubbleItem::IsShown() const {
    return tranBubble && tranBubble->ActiveSelf() && tranBubble->localScale.x > 0.f;
}

}  // namespace pantrova
