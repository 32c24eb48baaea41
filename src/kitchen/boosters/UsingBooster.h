#pragma once
#include "kitchen/boosters/IBooster.h"
#include "platform/Math.h"

namespace pantrova {

// One entry of the in-level booster bar; it flies in when added.
class UsingBooster : public IBooster {
public:
    static constexpr float kFlySeconds = 0.7f;
    static constexpr float kStagger = 0.2f;

    Image* imgPanel = nullptr;
    Node* panelParticle = nullptr;
    // Where the booster picture starts its flight, in world coordinates.
    Vec2 flyFrom{0.f, -7.f};

    void Bind(PrefabBinder& b) override;

    // Flies the picture home after `index` × 0.2 s; the frame shows again on arrival.
    void MoveAnimation(int index);
    bool IsFlying() const { return flying_; }

private:
    bool flying_ = false;
};

}  // namespace pantrova
