#pragma once
#include <map>
#include <optional>
#include <vector>

#include "config/BoosterCommodity.h"
#include "config/LevelConfig.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class IBooster;
class Text;

// After a win: the rewards the kitchen paid, shown one by one, and the double by video.
// Shown with the kitchen's KitchenDialogRequest (coin, bonusCoin) as its data.
class CompleteLevelDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kWinSound = "Sounds/UI/Dialogs/GameWin/snd_win";
    static constexpr float kRewardGap = 0.04f;

    std::optional<LevelConfig> config;
    Node* tranRewards = nullptr;
    Node* tranButtons = nullptr;
    Node* tranMid = nullptr;
    Node* anim = nullptr;
    std::vector<IBooster*> boosters;
    std::map<BoosterType, IBooster*> dicRewards;
    std::vector<BoosterCommodity> rewards;
    Text* txtLevel = nullptr;
    Text* txtCombo = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void ClickCloseDialog() override;

    void ParseCoin(int64_t coin, int64_t combo);
    void OnClickNext();
    void OnClickDouble();

    // The reward list was answered (next, close or double): later taps do nothing.
    bool IsAnswered() const { return answered_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void IndexRewards();
    Routine ShowRewards(std::vector<BoosterCommodity> list);
    bool answered_ = false;
};

}  // namespace pantrova
