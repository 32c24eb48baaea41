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
    // The stars of the state just won, revealed one by one.
    static constexpr const char* kStarSound = "Sounds/UI/Commons/star";
    static constexpr float kStarSeconds = 0.35f;
    static constexpr float kStarGap = 0.25f;
    // A watched double is seen arriving before the dialog moves on: coins fly from the button
    // into each reward, which then counts up to its doubled value.
    static constexpr int kFlyingCoins = 5;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kFlyGap = 0.06f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kRewardSpacing = 220.f;
    static constexpr float kVideoCloseWait = 30.f;
    static constexpr const char* kCoinSound = "Sounds/Games/snd_CoinClick";
    static constexpr const char* kTickSound = "Sounds/UI/Commons/counter_tick";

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
    // One slot a star, each with a child "On" shown once the star is earned.
    Node* tranStars = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void ClickCloseDialog() override;

    void ParseCoin(int64_t coin, int64_t combo);
    void OnClickNext();
    void OnClickDouble();

    // The reward list was answered (next, close or double): later taps do nothing.
    bool IsAnswered() const { return answered_; }
    // How many stars this win shows: the state just won, at most the slots there are.
    int StarsShown() const { return starsShown_; }
    // True from a watched double until its rewards have arrived and the dialog moves on.
    bool IsShowingDouble() const { return showingDouble_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void IndexRewards();
    Routine ShowRewards(std::vector<BoosterCommodity> list);
    Routine RevealStars(int count);
    Routine ShowDoubled(std::vector<BoosterCommodity> list);
    Routine FlyInto(Vec2 from, IBooster* item, BoosterType type);
    Routine CountUp(IBooster* item, BoosterCommodity reward);
    bool answered_ = false;
    bool showingDouble_ = false;
    int starsShown_ = 0;
};

}  // namespace pantrova
