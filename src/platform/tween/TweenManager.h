#pragma once
// Placeholder until the tween system lands.
namespace pantrova {
class TweenManager {
public:
    void Update(float) {}
    void KillTarget(const void*) {}
    void Clear() {}
};
}  // namespace pantrova
