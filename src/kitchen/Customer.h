#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class DoorPlacement;
class Image;
class Placement;
enum class CustomerFeeling;

// Animation names of the customer figures.
namespace AnimationName {
inline constexpr const char* Angry = "angry";
inline constexpr const char* Angry_Walk = "angry_walk";
inline constexpr const char* Happy = "happy";
inline constexpr const char* Happy_Walk = "happy_walk";
inline constexpr const char* Normal = "normal";
inline constexpr const char* Normal_Idle = "normal_idle";
inline constexpr const char* Smile = "smile";
inline constexpr const char* Smile_Walk = "smile_walk";
inline constexpr const char* UnHappy = "unhappy";
}  // namespace AnimationName

// A customer figure: walks from a door to a seat and back, and plays its mood animations.
// Scene units are kUnitPixels design pixels; figures walk kWalkSpeed units per second.
// It is drawn as a body with a face on top: the body is one of a few kinds, the face shows
// the seat's feeling (one picture per feeling), and the angry one adds a mark over the head.
class Customer : public Behaviour, public Bindable {
public:
    static constexpr float kWalkSpeed = 2.5f;
    static constexpr float kUnitPixels = 100.f;
    static constexpr float kMoveOutDelay = 0.5f;
    // A step bob of kBobPixels, twice a second, while walking.
    static constexpr float kBobPixels = 6.f;
    static constexpr float kBobsPerSecond = 2.f;
    static constexpr float kMoodPunchSeconds = 0.25f;
    static constexpr const char* kAngrySound = "Sounds/Games/snd_CustomerAngry";

    bool isBussy = false;
    Node* look = nullptr;  // what bobs and punches: body, face and mark
    Image* body = nullptr;
    Image* face = nullptr;
    Node* mark = nullptr;  // shown over the head while angry
    std::vector<std::string> bodies;
    // Faces by feeling, from delighted to content, waiting, impatient and angry, then the face
    // of a customer walking in and of one served.
    std::vector<std::string> faces;

    void Bind(PrefabBinder& b) override;
    void Awake() override;

    void MoveIn(Placement* placement, std::function<void()> callback);
    void MoveOut(std::function<void()> startCallback, std::function<void()> finishCallback);
    bool PlayAnimation(const std::string& name) const;
    void ChangeAnimation(const std::string& name);
    void PauseGame(bool isPause) { paused_ = isPause; }
    void IdleAction();
    // Puts on body kind `kind` (any number; it wraps) and the face of a customer walking in.
    void Dress(int kind);
    // The face of `feeling`; a change punches the figure, and turning angry plays its cue.
    void ShowFeeling(CustomerFeeling feeling);
    // The face of a customer who got everything they ordered.
    void ShowServed();
    const std::string& FacePicture() const;
    float getTimeByDistance(const Node& target) const;
    static float isLeft(const DoorPlacement& door);

    const std::string& CurrentAnimation() const { return animation_; }
    bool IsLooping() const { return looping_; }
    bool IsWalking() const { return walking_; }
    bool IsPaused() const;

private:
    Routine Walk(float targetX, float duration, std::function<void()> onStart, std::function<void()> onArrive,
                 float delay);
    Routine Idle();
    void Play(const std::string& name, bool loop);

    // The skeleton's animations; all of AnimationName when the figure does not list its own.
    std::vector<std::string> animations_;
    // Seconds "normal_idle" plays once before the figure goes on smiling.
    float idleSeconds_ = 1.f;
    int shownRank_ = -1;
    std::string animation_;
    bool looping_ = false;
    bool paused_ = false;
    bool walking_ = false;
    uint64_t walk_ = 0;
};

}  // namespace pantrova
