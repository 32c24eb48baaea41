#pragma once
#include "screens/home/ButtonNoti.h"

namespace pantrova {

// The home menu's achievement entry: marked while some achievement's reward can be taken,
// checked every frame; a click opens the list.
class AchievementButton : public ButtonNoti {
public:
    void Init() override;
    void CustomUpdate() override;
    void OnClick() override;
    std::string Screen() const override;

    // Whether any achievement has a reward to take.
    static bool AnyToTake();
};

}  // namespace pantrova
