#pragma once
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class Text;
struct LuckyReward;

// The wheel's prize, shown for two seconds when the wheel stops.
class LuckySpinReward : public BaseDialog, public Bindable {
public:
    static constexpr float kShowSeconds = 2.f;
    static constexpr const char* kSound = "Sounds/UI/Dialogs/LuckySpin/spin_reward";

    Image* imgIcon = nullptr;
    Text* txtValue = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnCompleteShow() override;
    void ParseData(const LuckyReward& reward);

private:
    Routine CloseLater();
};

}  // namespace pantrova
