#pragma once
#include <string>
#include <vector>

#include "config/BoosterCommodity.h"
#include "flow/BaseDialog.h"
#include "platform/Json.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class WheelCircle;

// One slot of the wheel: the prize, its picture and its weight in the draw.
struct LuckyReward {
    BoosterCommodity booster;
    std::string sprIcon;
    float rate = 0.f;

    template <class V>
    void Visit(V& v) {
        v("booster", booster, FieldMode::Required);
        v("sprIcon", sprIcon);
        v("rate", rate, FieldMode::Required);
    }
};

// The lucky wheel: one free spin a calendar day, more for a watched video. The prize is drawn
// and credited when the wheel starts turning, so nothing that happens during the turn (leaving,
// closing the game) can lose it; the reward dialog shows it when the wheel stops.
class LuckySpinDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/LuckySpin/LuckySpinDialog";
    static constexpr const char* kRewardPath = "GUI/Dialogs/LuckySpin/LuckySpinReward";
    static constexpr const char* kSpinSound = "Sounds/UI/Dialogs/LuckySpin/sound_ spin1";
    static constexpr int kSlots = 8;

    std::vector<LuckyReward> rewards;
    WheelCircle* circle = nullptr;
    // The slot views under the wheel, in slot order (each with "Icon" and "Amount").
    Node* slots = nullptr;
    // Shown while the free spin is there, and the video mark otherwise.
    Node* tranFree = nullptr;
    Node* tranVideo = nullptr;
    // The prize drawn for the turning wheel.
    const LuckyReward* reward = nullptr;
    // What the top bar keeps from showing until the wheel stops.
    BoosterCommodity held;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void Update(float dt) override;
    void ClickCloseDialog() override;

    void ClickSpin();
    void Spin();
    // The weighted draw; `index` is the prize's slot, -1 when nothing was drawn. `r` in
    // [0, sum of rates] stands for the random value when given.
    const LuckyReward* Reward(int& index, float r = -1.f) const;
    void CompleteSpin();
    void DisableButton(bool isOn);

    bool IsSpinning() const;

protected:
    void OnDisable() override;

private:
    void StopSpinSound();
    void ReleaseHeld();
    void ShowSlots();
    void ShowSpinKind();
};

}  // namespace pantrova
