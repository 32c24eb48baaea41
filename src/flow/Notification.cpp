/*
 * Slides one shared panel in and out with a tween sequence; a new message replaces the text and
 * restarts the slide.
 */
#include "flow/Notification.h"

#include "platform/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Text.h"

namespace pantrova {

void Notification::Bind(PrefabBinder& b) {
    b.Field("noti", noti);
    b.Field("panel", panel);
    b.Field("txtMessage", txtMessage);
}

void Notification::ShowNotification(const std::string& message) {
    if (txtMessage) txtMessage->text = message;
    if (!panel) return;
    if (noti) noti->SetActive(true);
    Node* p = panel;
    auto& tweens = Engine::Get().Tweens();
    // Tweens of an earlier message would otherwise go on writing the same y.
    tweens.KillTarget(p);
    // Heights are measured downward from the top edge: 120 is out of sight above it.
    p->localPosition.y = -120.f;
    auto setY = [p](float y) { p->localPosition.y = y; };
    auto getY = [p] { return p->localPosition.y; };
    // The whole run takes 0.2 + 1 + 0.2 = 1.4 s, and its target lets the next call kill it.
    tweens.Sequence()
        .Append(tweens.To(getY, setY, 0.f, 0.2f).SetEase(EaseType::Linear))
        .AppendInterval(1.f)
        .Append(tweens.To(getY, setY, -120.f, 0.2f).SetEase(EaseType::Linear))
        .SetTarget(p);
}

}  // namespace pantrova
