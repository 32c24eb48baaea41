#pragma once
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class Text;
class CustomerPlacement;
struct ComboConfig;

// One combo badge, cloned from the template for each step that shows itself.
class ComboItem : public Behaviour, public Bindable {
public:
    static constexpr float kShowSeconds = 1.f;

    Text* txtCount = nullptr;
    Text* txtValue = nullptr;

    void Bind(PrefabBinder& b) override;
    void ShowCombo(int count, int value);
    // The end of the badge's own animation.
    void ClearCombox();

    int Count() const { return count_; }
    int Value() const { return value_; }

private:
    Routine Show();
    int count_ = 0;
    int value_ = 0;
};

// Foods served in quick succession build a combo: each step may pay bonus coins, shows a
// badge and a sound, and gives the player its time window to serve the next food.
class KitchenCombo : public Behaviour, public Bindable {
public:
    Image* imgClock = nullptr;
    Image* imgProgress = nullptr;
    Node* comboTemplate = nullptr;  // a node carrying a ComboItem; kept inactive
    Node* panelCombo = nullptr;     // where badges are placed (this node when none)
    const ComboConfig* config = nullptr;
    float timer = 0.f;
    int64_t coin = 0;
    std::vector<float> targets{0.f, 0.23f, 0.41f, 0.6f, 0.78f, 1.f};

    void Bind(PrefabBinder& b) override;

    void StartGame();
    void Clear();
    void ShowCombo(CustomerPlacement* placement);
    void ShowEffect(CustomerPlacement* placement);
    void CustomUpdate(float dt);
    int64_t CoinCombo() const { return coin; }
    const ComboConfig* GetComboById(int id) const;

    float ProgressFill() const { return progressFill_; }
    float ClockFill() const { return clockFill_; }
    // Badges shown so far in this level, oldest first (count, value); for the end screen and tests.
    const std::vector<std::pair<int, int>>& BadgesShown() const { return badges_; }

private:
    void SetClock(float fill);
    void SetProgress(float fill);
    float progressFill_ = 0.f;
    float clockFill_ = 0.f;
    std::vector<std::pair<int, int>> badges_;
};

}  // namespace pantrova
