#pragma once
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/anim/AnimationClips.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

// Plays named clips on its node (and the node's Image for frames and alpha). A clip played
// once ends on its last pose and fires onComplete with its name.
class AnimationPlayer : public Behaviour, public Bindable {
public:
    // Content path of the clips file; loaded on first use.
    std::string clips;
    std::string autoPlay;
    bool loop = true;
    Event<const std::string&> onComplete;

    void SetClips(std::shared_ptr<const AnimationClips> set);
    // False (logged) when there is no such clip.
    bool Play(const std::string& name, bool looping = false);
    void Stop();
    bool IsPlaying() const { return playing_; }
    const std::string& CurrentClip() const { return current_; }
    float ClipTime() const { return time_; }

    void Bind(PrefabBinder& b) override;
    void Start() override;
    void Update(float dt) override;
    std::unique_ptr<Component> CloneComponent() const override;

private:
    bool EnsureClips();
    void Apply(const AnimationClip& clip, float time);

    std::shared_ptr<const AnimationClips> set_;
    const AnimationClip* clip_ = nullptr;
    std::string current_;
    bool playing_ = false;
    bool looping_ = false;
    float time_ = 0.f;
    Vec2 origin_{};
};

}  // namespace pantrova
