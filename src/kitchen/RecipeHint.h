#pragma once
#include <deque>

#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

struct FoodConfig;

// The card that explains a dish the first time a customer orders it: the dish as the player
// builds it, then what goes into it. Each dish is explained once per player (the save keeps
// the list). The card never stops play; it waits while the kitchen is not playing or a guided
// step holds the screen, and a tap on it closes it early.
class RecipeHint : public Singleton<RecipeHint>, public Bindable {
public:
    static constexpr float kShowSeconds = 4.5f;
    static constexpr float kPopSeconds = 0.25f;
    // Sizes in the card's row, design pixels: a dish of four parts fills the row's 432.
    static constexpr float kDishSize = 64.f;
    static constexpr float kPartSize = 50.f;
    static constexpr float kSignSize = 28.f;
    static constexpr float kGap = 6.f;

    Node* panel = nullptr;
    Node* parts = nullptr;

    static RecipeHint* Current() { return HasInstance() ? Instance() : nullptr; }

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void Update(float dt) override;

    // A dish was just ordered. Plain foods and dishes already explained are ignored.
    void Offer(const FoodConfig& food);
    // The dish on the card, 0 when none shows.
    int Showing() const { return showing_; }
    void Close();

private:
    void Show(int foodId);
    bool CanShow() const;

    std::deque<int> waiting_;
    int showing_ = 0;
    float shown_ = 0.f;
};

}  // namespace pantrova
