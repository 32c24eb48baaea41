#pragma once
#include <map>
#include <memory>

#include "config/GlobalsConfigs.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Button;
class DailyRewardItem;

// The seven days of the daily-reward streak, revealed one after another; today's reward is
// claimed once, plainly or doubled by a rewarded video.
class DailyRewardDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/DailyReward/DailyRewardDialog";
    static constexpr float kRevealGap = 0.08f;

    Node* item = nullptr;
    Node* tranItems = nullptr;
    Node* tranClaim = nullptr;
    Node* tranOk = nullptr;
    std::unique_ptr<std::map<int, DailyRewardItem*>> dicItems;
    std::shared_ptr<const GlobalsConfigs> config;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void OnShow(std::any data, std::function<void()> callback) override;

    void OnClaim();
    void OnX2Reward();
    void ClaimReward(bool x2);

    // True while a doubled claim waits for its video.
    bool IsWaitingVideo() const { return waitingVideo_; }

private:
    void ParseData();
    Routine IEShowDaily();
    void ShowClaimed();
    bool waitingVideo_ = false;
};

}  // namespace pantrova
