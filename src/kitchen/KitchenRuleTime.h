#pragma once
#include "kitchen/KitchenRule.h"

namespace pantrova {

// The rule of a timed level: customers keep coming while time is left, and the level is over
// on the first frame with no time left, whoever is still seated.
class KitchenRuleTime : public KitchenRule {
public:
    explicit KitchenRuleTime(const LevelCurrentData& data);

    void StartGame() override;
    void CustomUpdate(float dt) override;
    bool IsCloseKitchen() override;
    void CloseKitchen() override;
    bool IsFinishGame() override;
    void FinishGame() override;
    void AddMoreTime(float time);

    float timeOut() const { return timeOut_; }

private:
    float timeOut_ = 0.f;
};

}  // namespace pantrova
