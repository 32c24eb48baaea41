#pragma once
#include <any>
#include <cstdint>
#include <functional>

#include "config/BoosterType.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;

// A top-bar currency counter: follows the wallet while shown, and collects rewards with icons
// flying into it.
class UserBoosterTopUI : public Behaviour, public Bindable {
public:
    static constexpr float kFlySeconds = 1.f;
    static constexpr float kLaunchGap = 0.1f;

    Text* txtDiamond = nullptr;
    BoosterType type = BoosterType::COIN;
    Node* flyIconTemplate = nullptr;
    // The counter's icon the flying icons land on (the counter itself when none).
    Node* icon = nullptr;
    int numCoin = 0;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void ParseValue(int64_t coins);
    void OnChangeValue(const std::any& value);
    void ShowAnimationCollect(Node* panelStart, int total, std::function<void()> callBack);

    int64_t Shown() const { return shown_; }
    // Icons launched and not yet landed.
    int Flying() const { return flying_; }

private:
    Routine Collect(ObjectRef<Node> start, int total, std::function<void()> callBack);

    int64_t shown_ = 0;
    int flying_ = 0;
    bool subscribed_ = false;
    BoosterType subscribedType_ = BoosterType::NONE;
    int token_ = 0;
};

}  // namespace pantrova
