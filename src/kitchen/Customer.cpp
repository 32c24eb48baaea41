/*
 * Shows one customer's figure: picks its body and face pictures, displays its mood, and walks it
 * between a door and its seat. Dress resets the look for a new arrival, ShowFeeling and ShowServed
 * change it, and the three share shownRank_ to tell a first showing from a change of mood. MoveIn
 * and MoveOut both run the Walk routine, whose handle is walk_, and report through callbacks.
 * Animations are only recorded by name here; the movement comes from Walk and the tweens.
 */
#include "kitchen/Customer.h"

#include <algorithm>
#include <cmath>

#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/DoorPlacement.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"

namespace pantrova {
namespace {
// Positions in the faces list, which therefore has a fixed order: the moods by rank from 0, the
// walk-in face at 5 and the served face at 6. Each use tests the list's length, so a shorter list
// leaves the face as it is.
constexpr int kAngryRank = 4;
constexpr int kWalkInFace = 5;
constexpr int kServedFace = 6;

}  // namespace

void Customer::Bind(PrefabBinder& b) {
    b.Value("animations", animations_);
    b.Value("idleSeconds", idleSeconds_);
    b.Field("look", look, false);
    b.Field("body", body, false);
    b.Field("face", face, false);
    b.Field("mark", mark, false);
    b.Value("bodies", bodies);
    b.Value("faces", faces);
}

void Customer::Awake() {
    // Faces change with the mood in the middle of play: read them while the kitchen loads.
    if (Resources* resources = Services::Get().resources)
        for (const auto* pictures : {&faces, &bodies})
            for (const std::string& picture : *pictures)
                resources->Prefetch(picture, Resources::kPictureExtensions);
}

void Customer::Dress(int kind) {
    if (body && !bodies.empty()) {
        int n = static_cast<int>(bodies.size());
        // The double remainder keeps a negative kind in range: with 3 bodies, -1 gives -1, then 2,
        // then 2.
        body->picture = bodies[static_cast<size_t>(((kind % n) + n) % n)];
    }
    // Marks that no mood is shown yet, so the next ShowFeeling sets the face without punch or
    // sound.
    shownRank_ = -1;
    if (face && faces.size() > kWalkInFace) face->picture = faces[kWalkInFace];
    if (mark) mark->SetActive(false);
    if (look) look->localScale = {1.f, 1.f};
}

void Customer::ShowFeeling(CustomerFeeling feeling) {
    int rank = FeelingRank(feeling);
    // Lets a caller repeat the same mood every frame without restarting the punch or the sound.
    if (rank == shownRank_) return;
    bool first = shownRank_ < 0;
    shownRank_ = rank;
    if (face && static_cast<size_t>(rank) < faces.size()) face->picture = faces[static_cast<size_t>(rank)];
    if (mark) mark->SetActive(rank == kAngryRank);
    if (first) return;  // sitting down is no change of mood
    if (look && CurrentTweens())
        DoPunchScale(look, {0.1f, 0.1f}, kMoodPunchSeconds, 1, 0.f).SetGroup(KitchenManager::TweenGroup());
    if (rank == kAngryRank) KitchenLinks::Presentation().PlaySound(kAngrySound);
}

void Customer::ShowServed() {
    shownRank_ = -1;
    if (face && faces.size() > kServedFace) face->picture = faces[kServedFace];
    if (mark) mark->SetActive(false);
    if (look && CurrentTweens())
        DoPunchScale(look, {0.1f, 0.1f}, kMoodPunchSeconds, 1, 0.f).SetGroup(KitchenManager::TweenGroup());
}

const std::string& Customer::FacePicture() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return face ? face->picture : none;
}

// Plays nothing: it tells whether the name may be played. With no animations listed, the built-in
// names are accepted.
bool Customer::PlayAnimation(const std::string& name) const {
    if (animations_.empty()) {
        for (const char* known :
             {AnimationName::Angry, AnimationName::Angry_Walk, AnimationName::Happy,
              AnimationName::Happy_Walk, AnimationName::Normal, AnimationName::Normal_Idle,
              AnimationName::Smile, AnimationName::Smile_Walk, AnimationName::UnHappy})
            if (name == known) return true;
        return false;
    }
    return std::find(animations_.begin(), animations_.end(), name) != animations_.end();
}

void Customer::Play(const std::string& name, bool loop) {
    if (!PlayAnimation(name)) return;
    animation_ = name;
    looping_ = loop;
}

void Customer::ChangeAnimation(const std::string& name) {
    Play(name, true);
}

float Customer::getTimeByDistance(const Node& target) const {
    return Vec2::Distance(node().WorldPosition(), target.WorldPosition()) / kUnitPixels / kWalkSpeed;
}

// A horizontal scale, not a yes or no: 1 for a left door, -1 otherwise. MoveOut negates it to turn
// the figure around.
float Customer::isLeft(const DoorPlacement& door) {
    return door.dir == DoorDir::LEFT ? 1.f : -1.f;
}

void Customer::MoveIn(Placement* placement, std::function<void()> callback) {
    isBussy = true;
    ChangeAnimation(AnimationName::Smile_Walk);
    auto* manager = CustomerManager::Current();
    DoorPlacement* door = manager ? manager->RandomDoor() : nullptr;
    node().sortingOrder = -1;
    if (door) {
        node().localScale = {isLeft(*door), 1.f};
        node().SetWorldPosition(door->node().WorldPosition());
    }
    // Measured after the jump to the door, or the time would fit the old position. Without a
    // placement the walk lasts 0 seconds and the callback still runs.
    float duration = placement ? getTimeByDistance(placement->node()) : 0.f;
    float targetX = placement ? placement->node().WorldPosition().x : node().WorldPosition().x;
    if (walk_) StopRoutine(walk_);
    walk_ = StartRoutine(Walk(
        targetX, duration, nullptr,
        [this, callback = std::move(callback)] {
            node().sortingOrder = 0;
            if (callback) callback();
        },
        0.f));
}

void Customer::MoveOut(std::function<void()> startCallback, std::function<void()> finishCallback) {
    // A leaving figure belongs to no seat, so no seat will resume it: it follows the kitchen.
    paused_ = false;
    auto* manager = CustomerManager::Current();
    DoorPlacement* door = manager ? manager->RandomDoor() : nullptr;
    node().sortingOrder = -1;
    float targetX = node().WorldPosition().x, duration = 0.f;
    if (door) {
        node().localScale = {-isLeft(*door), 1.f};
        targetX = door->node().WorldPosition().x;
        duration = getTimeByDistance(door->node());
    }
    // Two walks would fight over the position, so the old one is stopped, and its arrival callback
    // is not called.
    if (walk_) StopRoutine(walk_);
    walk_ = StartRoutine(Walk(
        targetX, duration, std::move(startCallback),
        [this, finishCallback = std::move(finishCallback)] {
            isBussy = false;
            node().sortingOrder = 0;
            if (finishCallback) finishCallback();
        },
        kMoveOutDelay));
}

Routine Customer::Walk(float targetX, float duration, std::function<void()> onStart,
                       std::function<void()> onArrive, float delay) {
    walking_ = true;
    float waited = 0.f;
    // Counts only unpaused time, so pausing also holds back the start callback.
    while (waited < delay) {
        co_await NextFrame();
        if (!IsPaused()) waited += Engine::Get().Time().deltaTime;
    }
    if (onStart) onStart();
    Vec2 from = node().WorldPosition();
    float elapsed = 0.f;
    // From x 100 to 300 in 2 seconds, 0.5 seconds in, t is 0.25 and x is 150. A duration of 0
    // skips the loop, so nothing is divided by zero, and the figure is put straight at the target.
    while (elapsed < duration) {
        co_await NextFrame();
        if (IsPaused()) continue;
        elapsed += Engine::Get().Time().deltaTime;
        float t = std::min(1.f, elapsed / duration);
        node().SetWorldPosition({from.x + (targetX - from.x) * t, from.y});
        if (look)
            look->localPosition.y = -kBobPixels * std::abs(std::sin(elapsed * kBobsPerSecond * 3.14159265f));
    }
    node().SetWorldPosition({targetX, from.y});
    if (look) look->localPosition.y = 0.f;
    walking_ = false;
    // Cleared before the callback, which may start a new walk and store its handle here.
    walk_ = 0;
    if (onArrive) onArrive();
}

bool Customer::IsPaused() const {
    auto* km = KitchenManager::Current();
    return paused_ || (km && km->State() == GameState::PAUSING);
}

void Customer::IdleAction() {
    StartRoutine(Idle());
}

Routine Customer::Idle() {
    if (PlayAnimation(AnimationName::Normal_Idle)) {
        Play(AnimationName::Normal_Idle, false);
        co_await WaitSeconds(idleSeconds_);
        ChangeAnimation(AnimationName::Smile);
    }
    co_await NextFrame();
}

}  // namespace pantrova
