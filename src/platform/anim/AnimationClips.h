#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Math.h"

namespace pantrova {

// Named clips of one figure or effect, from a JSON file:
//
//   {"clips": {"happy": {"frameRate": 8, "frames": ["Art/Emoji/1f600", "Art/Emoji/1f604"]},
//              "angry": {"keys": [{"time": 0, "scale": 1}, {"time": 0.2, "scale": 1.2, "rotation": -8},
//                                 {"time": 0.4, "scale": 1, "rotation": 0}]}}}
//
// Frames swap the node's picture; keys move (an offset from where the clip started), scale,
// rotate and fade it, each property interpolated linearly between the keys that set it.
struct AnimationClip {
    template <class T>
    struct Key {
        float time;
        T value;
    };
    std::string name;
    float frameRate = 12.f;
    std::vector<std::string> frames;
    std::vector<Key<Vec2>> offsets;
    std::vector<Key<Vec2>> scales;
    std::vector<Key<float>> rotations;
    std::vector<Key<float>> alphas;
    float length = 0.f;

    // The frame shown at `time` (clamped to the clip), or null without frames.
    const std::string* FrameAt(float time) const;
    static std::optional<Vec2> Sample(const std::vector<Key<Vec2>>& keys, float time);
    static std::optional<float> Sample(const std::vector<Key<float>>& keys, float time);
};

class AnimationClips {
public:
    static std::shared_ptr<AnimationClips> LoadAsset(const std::string& text, const std::string& path);
    static std::unique_ptr<AnimationClips> Load(const std::string& text, const std::string& path,
                                                JsonErrors& errors);

    const AnimationClip* Find(const std::string& name) const;
    const std::string& Path() const { return path_; }
    std::vector<std::string> Names() const;

private:
    std::string path_;
    std::map<std::string, AnimationClip> clips_;
};

}  // namespace pantrova
