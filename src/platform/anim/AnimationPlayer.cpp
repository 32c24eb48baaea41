/*
 * Runs one clip at a time and writes its sampled pose to the node and the node's Image. Play picks
 * the clip and applies its first pose, Update moves the time on and then wraps or finishes, and
 * Stop leaves the node in its last pose.
 */
#include "platform/anim/AnimationPlayer.h"

#include <cmath>

#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/widgets/Image.h"

namespace pantrova {

void AnimationPlayer::SetClips(std::shared_ptr<const AnimationClips> set) {
    // Must come before the set is replaced: clip_ points into the old set, which may be freed with
    // it.
    Stop();
    set_ = std::move(set);
}

bool AnimationPlayer::EnsureClips() {
    if (set_) return true;
    if (clips.empty()) return false;
    set_ = LoaderUtility::Instance().GetAsset<AnimationClips>(clips);
    return set_ != nullptr;
}

bool AnimationPlayer::Play(const std::string& name, bool looping) {
    const AnimationClip* clip = EnsureClips() ? set_->Find(name) : nullptr;
    if (!clip) {
        Log::Warning("AnimationPlayer: no clip '" + name + "' in '" + (set_ ? set_->Path() : clips) +
                     "' (node " + (GetNode() ? GetNode()->Path() : std::string("?")) + ")");
        return false;
    }
    // Restarting keeps the first origin, so a clip played again does not drift.
    if (!playing_ && GetNode()) origin_ = GetNode()->localPosition;
    clip_ = clip;
    current_ = name;
    looping_ = looping;
    playing_ = true;
    time_ = 0.f;
    Apply(*clip_, 0.f);
    return true;
}

void AnimationPlayer::Stop() {
    playing_ = false;
    clip_ = nullptr;
}

void AnimationPlayer::Apply(const AnimationClip& clip, float time) {
    Node* n = GetNode();
    if (!n) return;
    auto* image = n->GetComponent<Image>();
    if (const std::string* frame = clip.FrameAt(time); frame && image) image->picture = *frame;
    // Added to the stored origin, not the current position, so repeated calls do not add up.
    if (auto v = AnimationClip::Sample(clip.offsets, time)) n->localPosition = origin_ + *v;
    if (auto v = AnimationClip::Sample(clip.scales, time)) n->localScale = *v;
    if (auto v = AnimationClip::Sample(clip.rotations, time)) n->rotation = *v;
    if (auto v = AnimationClip::Sample(clip.alphas, time); v && image) image->color.a = *v;
}

void AnimationPlayer::Start() {
    if (!autoPlay.empty()) Play(autoPlay, loop);
}

void AnimationPlayer::Update(float dt) {
    if (!playing_ || !clip_) return;
    time_ += dt;
    if (time_ < clip_->length) {
        Apply(*clip_, time_);
        return;
    }
    // A looping clip of length 0 cannot wrap, so it falls through and completes on its first
    // update.
    if (looping_ && clip_->length > 0.f) {
        // Keeps the overshoot: with length 0.4, a time of 0.45 resumes at 0.05.
        time_ = std::fmod(time_, clip_->length);
        Apply(*clip_, time_);
        return;
    }
    Apply(*clip_, clip_->length);
    // Cleared before the event, and the name copied, so a listener may call Play and have the new
    // clip keep running.
    playing_ = false;
    std::string name = current_;
    onComplete.Invoke(name);
}

void AnimationPlayer::Bind(PrefabBinder& b) {
    b.Value("clips", clips);
    b.Value("autoPlay", autoPlay);
    b.Value("loop", loop);
}

std::unique_ptr<Component> AnimationPlayer::CloneComponent() const {
    auto c = std::make_unique<AnimationPlayer>();
    c->clips = clips;
    c->autoPlay = autoPlay;
    c->loop = loop;
    // The clip set is shared; playback state and listeners are not copied, so the clone starts
    // stopped.
    c->set_ = set_;
    return c;
}

}  // namespace pantrova
