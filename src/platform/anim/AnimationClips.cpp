/*
 * Parses a JSON text into a map of named clips and answers, for a moment in time, which frame or
 * interpolated key value applies. Load adds problems to the caller's list and goes on to the next
 * key or clip, so one pass can report several, yet it returns null if it added even one. LoadAsset
 * logs those errors instead of handing them back. Sampling keeps no state: the caller supplies the
 * time.
 */
#include "platform/anim/AnimationClips.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/prefab/PrefabReader.h"

namespace pantrova {

const std::string* AnimationClip::FrameAt(float time) const {
    if (frames.empty()) return nullptr;
    // At 8 frames a second, 0.3 s gives floor(2.4) = 2, the third frame. Negative times count as
    // 0, and times past the end stay on the last frame.
    int index = static_cast<int>(std::floor(std::max(0.f, time) * frameRate));
    index = std::clamp(index, 0, static_cast<int>(frames.size()) - 1);
    return &frames[index];
}

namespace {
template <class T>
std::optional<T> SampleTrack(const std::vector<AnimationClip::Key<T>>& keys, float time) {
    // An empty result means the clip leaves this property alone, which differs from a sampled
    // value of 0.
    if (keys.empty()) return std::nullopt;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Relies on ascending key times, which Load enforces. With 1 at 0 s and 1.2 at 0.2 s, time
        // 0.1 gives t = 0.5 and the value 1.1. Two keys at one time make a jump: that exact time
        // yields the earlier value, anything later starts from the second.
        if (time <= keys[i].time) {
            auto& a = keys[i - 1];
            auto& b = keys[i];
            float span = b.time - a.time;
            float t = span > 0.f ? (time - a.time) / span : 1.f;
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}
}  // namespace

std::optional<Vec2> AnimationClip::Sample(const std::vector<Key<Vec2>>& keys, float time) {
    return SampleTrack(keys, time);
}
std::optional<float> AnimationClip::Sample(const std::vector<Key<float>>& keys, float time) {
    return SampleTrack(keys, time);
}

std::unique_ptr<AnimationClips> AnimationClips::Load(const std::string& text, const std::string& path,
                                                     JsonErrors& errors) {
    // The caller's list may already hold errors, so success is judged by whether it grew.
    size_t before = errors.List().size();
    Json j;
    if (!ParseJson(text, j, errors)) return nullptr;
    if (!j.is_object() || !j.contains("clips") || !j["clips"].is_object()) {
        errors.Add("/clips", "expected an object of clips by name");
        return nullptr;
    }
    auto out = std::make_unique<AnimationClips>();
    out->path_ = path;
    for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it) {
        std::string ptr = "/clips/" + it.key();
        if (!it.value().is_object()) {
            errors.Add(ptr, "expected a clip object");
            continue;
        }
        AnimationClip clip;
        clip.name = it.key();
        PrefabReader r(it.value(), ptr, errors);
        r.Read("frameRate", clip.frameRate);
        if (!(clip.frameRate > 0.f)) r.Error("frameRate", "must be above 0");
        r.Read("frames", clip.frames);
        if (it.value().contains("keys")) {
            const Json& keys = it.value()["keys"];
            if (!keys.is_array()) r.Error("keys", "expected a list");
            float last = -1.f;
            for (size_t i = 0; keys.is_array() && i < keys.size(); ++i) {
                std::string kptr = ptr + "/keys/" + std::to_string(i);
                if (!keys[i].is_object()) {
                    errors.Add(kptr, "expected a key object");
                    continue;
                }
                PrefabReader k(keys[i], kptr, errors);
                float time = 0.f;
                // A time that is present but unreadable is not reported as missing.
                if (!k.Read("time", time) && !keys[i].contains("time"))
                    errors.Add(kptr + "/time", "missing field");
                if (time < 0.f || time < last) k.Error("time", "key times must not be negative or go back");
                // Keeps the highest time so far: for 0, 0.4, 0.2, 0.3 both of the last two keys
                // are errors.
                last = std::max(last, time);
                Vec2 v;
                float f = 0.f;
                // A key adds to just the tracks it names, so tracks may differ in length and a
                // property skips over keys that do not set it.
                if (k.Read("position", v)) clip.offsets.push_back({time, v});
                if (k.Read("scale", v)) clip.scales.push_back({time, v});
                if (k.Read("rotation", f)) clip.rotations.push_back({time, f});
                if (k.Read("alpha", f)) clip.alphas.push_back({time, std::clamp(f, 0.f, 1.f)});
                k.ReportUnknown();
                clip.length = std::max(clip.length, time);
            }
        }
        r.Skip("keys");
        // Replaces the length taken from the last key, so it can also cut a key clip short.
        r.Read("length", clip.length);
        r.ReportUnknown();
        // Frames set a lower limit: 4 frames at 8 a second keep the clip at 0.5 s even if the file
        // asks for 0.2.
        if (clip.frameRate > 0.f) clip.length = std::max(clip.length, clip.frames.size() / clip.frameRate);
        if (clip.frames.empty() && clip.offsets.empty() && clip.scales.empty() && clip.rotations.empty() &&
            clip.alphas.empty())
            errors.Add(ptr, "a clip needs frames or keys");
        out->clips_[clip.name] = std::move(clip);
    }
    if (errors.List().size() != before) return nullptr;
    return out;
}

std::shared_ptr<AnimationClips> AnimationClips::LoadAsset(const std::string& text, const std::string& path) {
    JsonErrors errors(path);
    auto clips = Load(text, path, errors);
    if (!clips) {
        for (auto& e : errors.List()) Log::Error(e);
        return nullptr;
    }
    return std::shared_ptr<AnimationClips>(std::move(clips));
}

const AnimationClip* AnimationClips::Find(const std::string& name) const {
    auto it = clips_.find(name);
    // The pointer leads into this object's map, so it is good only while the set is alive.
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> AnimationClips::Names() const {
    std::vector<std::string> out;
    // The map is ordered, so names come out sorted.
    for (auto& [n, c] : clips_) out.push_back(n);
    return out;
}

}  // namespace pantrova
