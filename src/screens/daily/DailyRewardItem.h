#pragma once
#include "config/GlobalsConfigs.h"
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class IBooster;
class Text;

// One day of the daily-reward row: its reward, today's highlight and the tick of a claimed day.
class DailyRewardItem : public Behaviour, public Bindable {
public:
    static constexpr float kRevealSeconds = 0.12f;
    static constexpr int kFlyingIcons = 5;

    DailyConfig config;
    bool hasConfig = false;
    IBooster* booster = nullptr;
    Text* txtDay = nullptr;
    Node* tranTick = nullptr;
    Node* todayPanel = nullptr;
    Node* otherDayPanel = nullptr;
    Node* tranBeforeDay = nullptr;
    Node* animTodayNotReward = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;

    void ParseData(const DailyConfig* newConfig, bool today, bool rewarded);
    // Credits the day's reward: `x2` is twice the amount, already credited by a watched video.
    void TakeDailyReward(bool x2, bool flyIcons = true);
    void AnimTakeReward(bool flyIcons);
    void OnToDay(bool today);
    void OnTick(bool tick);

private:
    void Pulse(bool on);
};

}  // namespace pantrova
