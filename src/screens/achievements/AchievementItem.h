#pragma once
#include <functional>
#include <string>
#include <vector>

#include "config/BoosterCommodity.h"
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class IBooster;
class Text;
struct AchievementData;

// The progress bar of one achievement: the counter against the level's target, or the take
// button once it is reached, or "Full" when every level is taken.
class FillAchievementItem : public Behaviour, public Bindable {
public:
    Text* txtValue = nullptr;
    Image* fill = nullptr;
    Node* bg = nullptr;
    Node* tranButton = nullptr;

    void Bind(PrefabBinder& b) override;
    void ParseValue(int64_t current, int64_t total);
    void ShowFull();
};

// The coins and diamonds a level gives, one booster view per reward type.
class RewardAchievement : public Behaviour, public Bindable {
public:
    void Bind(PrefabBinder&) override {}
    void OnEnable() override;
    void ParseRewards(const std::vector<BoosterCommodity>& rewards);
    void HideAll();

private:
    void Index();
    std::vector<IBooster*> views_;
};

// One line of the achievement list: title, description with the target, cup and stars of the
// levels taken, the progress and the reward of the current level.
class AchievementItem : public Behaviour, public Bindable {
public:
    static constexpr float kTakeSeconds = 0.2f;
    static constexpr float kStarFromScale = 10.f;
    static constexpr const char* kTakeSound = "Sounds/UI/Dialogs/Achievement/snd_Target";

    Text* txtTitle = nullptr;
    Text* txtDesc = nullptr;
    RewardAchievement* reward = nullptr;
    FillAchievementItem* fill = nullptr;
    Image* cup = nullptr;
    std::vector<std::string> cupSprites;
    // The marks of the levels taken, in level order (children of this node).
    Node* tranStars = nullptr;
    std::vector<Node*> stars;
    AchievementData* data = nullptr;
    int id = 0;
    // Run after a take's animation, with the achievement's id.
    std::function<void(int)> callbackTake;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void ParseData(AchievementData* record);
    // The description of a target in the current language.
    static std::string Description(const std::string& key, int64_t target);
    void OnClickTake();
    bool IsTaking() const { return taking_; }

private:
    void ShowCupAndStars(int level, int countLevel);
    std::string CupSprite(int level) const;
    bool taking_ = false;
};

}  // namespace pantrova
