#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
struct FoodConfig;

// The patience clock of a seat; it answers the same timer calls as a cooker's clock.
// The feeling shows on it too, by face and ring colour, so it never reads by colour alone.
class CustomerTime : public Behaviour, public Bindable {
public:
    Image* imgProgress = nullptr;
    Image* imgFace = nullptr;
    // By feeling rank (see FeelingRank): the face in the middle and the ring's colour.
    std::vector<std::string> faces;
    std::vector<std::string> colors;

    void Bind(PrefabBinder& b) override;
    void Make(bool isCooking, float time, float totalTime);
    void Complete() {}
    float Fill() const { return fill_; }
    void ShowFeeling(int rank);

private:
    float fill_ = 1.f;
    std::vector<std::string> colorsRead_;
    std::vector<std::optional<Color>> colorsParsed_;
};

// The good-serve heart and the spot the coin icon starts from.
class CustomerExtra : public Behaviour, public Bindable {
public:
    static constexpr float kFlightSeconds = 0.5f;

    Node* panelFeeling = nullptr;
    Node* panelCoin = nullptr;

    void Bind(PrefabBinder& b) override;
    void Feeling(bool isHappy);
    void DoFeeling(bool isHappy);
};

// One ordered food's picture, as large as it fits the item's own rect.
class FoodOrderIngredient : public Behaviour, public Bindable {
public:
    // Kept clear inside the item's rect, so neighbours and the card's edge never touch it.
    static constexpr float kMargin = 2.f;

    Image* imgFood = nullptr;
    int id = 0;
    const FoodConfig* config = nullptr;

    void Bind(PrefabBinder& b) override;
    // Shows `record` fitted to the item's size at the time (size the item first).
    void ParseData(const FoodConfig& record);
    void LoadImage();
    int FoodLevel() const;
    // The dish drawn from its parts in place of its single picture; null for a plain food.
    Node* Parts() const { return parts_; }

private:
    Node* parts_ = nullptr;
};

// One food in the order bubble, with its served tick.
class FoodOrderItem : public FoodOrderIngredient {
public:
    static constexpr float kStepSeconds = 0.2f;

    Node* panel = nullptr;
    Node* panelTick = nullptr;

    void Bind(PrefabBinder& b) override;
    void ServeComplete();
};

// The order bubble of one seat. Its foods share the card's item area (`panelFood`) side by
// side, each as wide as the area allows, so one food alone is drawn larger than two.
class CustomerOrder : public Behaviour, public Bindable {
public:
    Node* panelFood = nullptr;
    CustomerTime* clock = nullptr;
    CustomerExtra* extra = nullptr;
    std::vector<FoodOrderItem*> foods;
    // The customer has had everything: the card goes when the last tick has played.
    bool servedAll = false;
    int totalFood = 0;

    void Bind(PrefabBinder& b) override;
    void Order(const std::vector<int>& foodIds);
    FoodOrderItem* ServeFood(int id);
    void CustomUpdate(float current, float total);
    void Clear();
    int TotalFood() const { return totalFood; }
};

}  // namespace pantrova
