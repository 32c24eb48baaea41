#pragma once
#include "platform/Math.h"
#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class InputBlocker;

// The highlight layer: a shade over the screen with a hole on the target, a ring that
// breathes round the hole, and an input blocker that lets only the hole's taps through.
class TutorialTarget : public Singleton<TutorialTarget>, public Bindable {
public:
    static constexpr float kPadding = 10.f;
    static constexpr float kPulseSeconds = 1.f;
    static constexpr float kPulseScale = 1.06f;

    Node* panel = nullptr;
    Node* mask = nullptr;
    Node* shadeTop = nullptr;
    Node* shadeBottom = nullptr;
    Node* shadeLeft = nullptr;
    Node* shadeRight = nullptr;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void Update(float dt) override;

    // Shows the layer with its hole on `target` (the target's own tap does the action).
    void SetTarget(Node* target);
    void Clear();

    bool IsShown() const { return panel && panel->ActiveSelf(); }
    Node* CurrentTarget() const { return target_.Get(); }
    // The hole in screen design pixels (empty when hidden).
    Rect Hole() const;
    // `n`'s box on the screen in design pixels, round its four corners.
    static Rect ScreenRect(const Node& n);

private:
    void Layout();

    ObjectRef<Node> target_;
    InputBlocker* blocker_ = nullptr;
};

}  // namespace pantrova
