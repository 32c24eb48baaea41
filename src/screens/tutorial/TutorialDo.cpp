/*
 * Implements the steps a tutorial polls: one waits for a click on a button, the other for a
 * station's count of taken clicks to rise. Begin finds the target and highlights it, IsFinish
 * answers each poll, and End removes the highlight and the message. Both kinds share the clock of
 * the base class, which lets a step finish without a tap when its target is missing.
 */
#include "screens/tutorial/TutorialDo.h"

#include "kitchen/KitchenManager.h"
#include "kitchen/stations/Placement.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/widgets/Button.h"
#include "screens/tutorial/TutorialMessage.h"
#include "screens/tutorial/TutorialTarget.h"

namespace pantrova {

void TutorialDo::End() {
    if (TutorialTarget::HasInstance()) TutorialTarget::Instance()->Clear();
    if (TutorialMessage::HasInstance()) TutorialMessage::Instance()->Clear();
}

void TutorialDo::Message(const std::string& msg) {
    if (auto* message = TutorialMessage::HasInstance() ? TutorialMessage::Instance() : nullptr)
        message->SetMessage(msg);
}

void TutorialDo::StartClock() {
    beganAt_ = Engine::Get().Time().unscaledTime;
}

double TutorialDo::Elapsed() const {
    return Engine::Get().Time().unscaledTime - beganAt_;
}

TutorialLevelDo::TutorialLevelDo(Node* target, std::function<void()> callback, std::string message)
    : callback(std::move(callback)), target_(target), message_(std::move(message)) {}

TutorialLevelDo::~TutorialLevelDo() {
    Unsubscribe();
}

// The click handler captures this, so it must leave the button before the step is destroyed.
// Emptying button_ lets the destructor run this again after End without removing the token twice.
void TutorialLevelDo::Unsubscribe() {
    if (auto* button = button_.Get()) button->onClick.Remove(token_);
    button_ = {};
}

void TutorialLevelDo::Begin() {
    StartClock();
    Node* target = target_.Get();
    Button* button = target ? target->GetComponentInChildren<Button>() : nullptr;
    // A null target leaves button null as well, so the first test keeps the second from using it.
    if (!button || !target->ActiveInHierarchy()) {
        Log::Warning("Tutorial: the highlighted button is missing; the step lets go");
        missing_ = true;
        return;
    }
    button_ = ObjectRef<Button>(button);
    token_ = button->onClick.Add([this] {
        if (isClick) return;
        // Set before the callback runs, so a click raised again from inside it stops at the check
        // above.
        isClick = true;
        if (callback) callback();
    });
    // The highlight goes up before the message, because SetMessage looks for a shown hole to sit
    // beside.
    if (auto* t = TutorialTarget::HasInstance() ? TutorialTarget::Instance() : nullptr) t->SetTarget(target);
    if (!message_.empty()) Message(message_);
}

void TutorialLevelDo::End() {
    Unsubscribe();
    TutorialDo::End();
}

bool TutorialLevelDo::IsFinish() {
    if (isClick) return true;
    // The button went with its dialog or scene: nothing is left to tap.
    Node* target = target_.Get();
    // The missing_ test lets the clock restart once; restarting it on every poll would keep
    // Elapsed near zero. A target lost 30 seconds into the step ends it at about 32, not at once.
    if (!missing_ && (!target || !target->ActiveInHierarchy())) {
        missing_ = true;
        StartClock();
    }
    return missing_ && Elapsed() >= kReleaseSeconds;
}

void KitchenTutorialDoPlacement::Begin() {
    StartClock();
    auto* km = KitchenManager::Current();
    Placement* placement = km ? km->GetPlacementById(areaId) : nullptr;
    if (!placement || !placement->isUnlock || !placement->node().ActiveInHierarchy()) {
        Log::Warning("Tutorial: the kitchen has no open station of area " + std::to_string(areaId) +
                     "; the step lets go");
        missing_ = true;
        return;
    }
    placement_ = ObjectRef<Placement>(placement);
    // The count may include taps from before this step, so it serves as a baseline: starting from
    // 3, the step finishes when it reads 4.
    clicksAtBegin_ = placement->TakenClicks();
    if (auto* t = TutorialTarget::HasInstance() ? TutorialTarget::Instance() : nullptr)
        t->SetTarget(&placement->node());
}

Node* KitchenTutorialDoPlacement::Target() const {
    Placement* p = placement_.Get();
    return p ? p->GetNode() : nullptr;
}

bool KitchenTutorialDoPlacement::IsFinish() {
    if (isClick) return true;
    Placement* p = placement_.Get();
    if (p && p->TakenClicks() > clicksAtBegin_) {
        isClick = true;
        return true;
    }
    // When Begin already set missing_, its clock is kept, and a locked station lets go two seconds
    // after the step began.
    if (!missing_ && !p) {
        missing_ = true;
        StartClock();
    }
    return missing_ && Elapsed() >= kReleaseSeconds;
}

}  // namespace pantrova
