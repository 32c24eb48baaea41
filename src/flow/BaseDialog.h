#pragma once
#include <any>
#include <functional>

#include "platform/Behaviour.h"
#include "platform/Node.h"

namespace pantrova {

class FadeGroup;

// Base of every dialog: the open and close animations (scale and fade over
// transitionTime) and their sounds. Derived dialogs override OnShow, calling the base first.
class BaseDialog : public Behaviour {
public:
    FadeGroup* canvasGroup = nullptr;
    std::any data;
    Node* panel = nullptr;
    float transitionTime = 0.2f;
    std::function<void()> callbackShow;

    virtual void OnShow(std::any data, std::function<void()> callback);
    virtual void AnimationShow();
    virtual void OnCompleteShow();
    virtual void OnHide();
    virtual void AnimationHide();
    virtual void OnCompleteHide();
    virtual void OnCloseDialog();
    virtual void ClickCloseDialog();

    // True while the open or close animation runs.
    bool IsAnimating() const { return animating_; }

protected:
    void Awake() override;

private:
    void KillAnimations();
    // The fade's share of the transition: shorter with reduced motion.
    float FadeSeconds() const;
    bool animating_ = false;
};

}  // namespace pantrova
