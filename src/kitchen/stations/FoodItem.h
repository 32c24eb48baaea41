#pragma once
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
struct FoodConfig;

// One food on screen. It shows one food record, may change record while it cooks, may collect
// ingredient items (a dish being assembled), and ends served or thrown away.
class FoodItem : public Behaviour, public Bindable {
public:
    Node* panel = nullptr;
    Image* imgFood = nullptr;
    const FoodConfig* config = nullptr;
    bool isServe = false;
    // A picture of a dish (an order card's), not one being made: adding a part does not punch it.
    bool still = false;

    ~FoodItem() override;

    void Bind(PrefabBinder& b) override;
    void OnDestroy() override;

    int foodID() const;

    virtual void Init(const FoodConfig& record);
    virtual void SetConfig(const FoodConfig& record);
    // Whether the item can NOT take `foodid` as a further ingredient; a plain food takes none.
    virtual bool IsIngredient(int foodid) {
        (void)foodid;
        return true;
    }
    virtual void LoadImage();
    virtual void UpdateImage() {}
    virtual void AddIngredient(int id);
    // Punches the picture for `seconds`; a punch still under way ends first, so punches in a
    // row never leave the picture off its size.
    void Punch(float seconds);
    virtual void OnPause(bool pause) { isPause_ = pause; }

    int FoodLevel() const;
    // Own id first; a replaced own id keeps its place.
    std::vector<int> Ingredients() const;
    // The food ids that make up this item, in the order they were added.
    const std::vector<std::pair<int, FoodItem*>>& foods() const { return foods_; }
    void AddFoodEntry(int id, FoodItem* item);

protected:
    bool isPause_ = false;

private:
    std::vector<std::pair<int, FoodItem*>> foods_;
    int pauseToken_ = 0;
    ObjectRef<Component> subscribedTo_;
};

}  // namespace pantrova
