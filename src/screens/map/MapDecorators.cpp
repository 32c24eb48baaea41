/*
 * Starts the scenery after a random wait and keeps it in motion. Start schedules the virtual Move,
 * so a derived piece adds its own motion to the looping clip. The rabbit's Walk chains tween to
 * tween from the completion callback.
 */
#include "screens/map/MapDecorators.h"

#include "flow/Invoker.h"
#include "platform/Engine.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/tween/NodeTweens.h"

namespace pantrova {

void ItemDecorator::Bind(PrefabBinder& b) {
    b.Field("anim", anim);
}

void ItemDecorator::Start() {
    float delay = Engine::Get().Rng().Range(0.5f, 2.5f);
    Invoker::Invoke(InvokerAction(this, "Move", [this] { Move(); }), delay);
}

void ItemDecorator::Move() {
    if (anim) anim->Play("animation", true);
    moving_ = true;
}

void RabbitDecorator::Bind(PrefabBinder& b) {
    ItemDecorator::Bind(b);
    b.Field("figure", figure, false);
    b.Field("begin", begin);
    b.Field("end", end);
}

// The walker stands on `begin` before the wait, so the first hop, which goes to `end`, covers the
// full way.
void RabbitDecorator::Start() {
    Node* walker = figure ? figure : &node();
    if (begin) walker->localPosition = begin->localPosition;
    ItemDecorator::Start();
}

void RabbitDecorator::Move() {
    ItemDecorator::Move();
    Walk(end);
}

void RabbitDecorator::Walk(Node* target) {
    if (!target) return;
    Node* walker = figure ? figure : &node();
    Vec2 to = target->localPosition;
    // Faces the way it hops.
    walker->localScale.x = walker->localPosition.x < to.x ? -1.f : 1.f;
    float seconds = Engine::Get().Rng().Range(2.f, 5.f);
    DoMove(walker, to, seconds)
        .SetEase(EaseType::Linear)
        .OnComplete([ref = ObjectRef<RabbitDecorator>(this)] {
            auto* self = ref.Get();
            if (!self) return;
            // After the first hop `i` is 1, odd, so the next target is `begin`; after the second
            // it is 2 and the target is `end`.
            ++self->i;
            self->Walk(self->i % 2 == 1 ? self->begin : self->end);
        });
}

}  // namespace pantrova
