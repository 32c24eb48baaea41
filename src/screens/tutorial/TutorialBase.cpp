/*
 * Runs a queue of steps: Begin takes the front one, Do polls it, and End closes it, then begins
 * the next or completes the tutorial.
 */
#include "screens/tutorial/TutorialBase.h"

#include "screens/tutorial/TutorialManager.h"

namespace pantrova {

void TutorialBase::AddStep(std::unique_ptr<TutorialDo> step) {
    if (step) steps_.push_back(std::move(step));
}

void TutorialBase::Begin() {
    if (steps_.empty()) return;
    current_ = std::move(steps_.front());
    steps_.pop_front();
    current_->Begin();
}

void TutorialBase::Do() {
    if (!current_) return;
    if (current_->IsFinish()) {
        End();
    } else {
        current_->Do();
    }
}

void TutorialBase::End() {
    if (current_) current_->End();
    current_.reset();
    if (!steps_.empty()) {
        Begin();
    } else {
        CompleteTutorial();
    }
}

void TutorialBase::CompleteTutorial() {
    // ClearTutorial only marks the tutorial as cleared, so this object is still alive when the
    // call returns into End and Do.
    if (TutorialManager::HasInstance()) TutorialManager::Instance()->ClearTutorial();
}

}  // namespace pantrova
