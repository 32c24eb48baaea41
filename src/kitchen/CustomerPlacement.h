#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/LevelTypes.h"
#include "config/TimelineConfigs.h"
#include "kitchen/stations/Placement.h"
#include "platform/Object.h"

namespace pantrova {

class Customer;
class CustomerOrder;
class FoodOrderItem;

enum class CustomerFeeling { NORMAL = 0, SMILE = 20, HAPPY = 30, UNHAPPY = 10, ANGRY = 5 };
// The feelings from the best down: delighted 0, content 1, waiting 2, impatient 3, angry 4
// (the order of the faces on a figure and on its patience clock).
int FeelingRank(CustomerFeeling feeling);

// One seat at the counter: seats a customer, counts down their patience, takes matching foods,
// collects the price once, and lets the customer go, served or not.
class CustomerPlacement : public Placement {
public:
    static constexpr float kServeSeconds = 0.2f;
    static constexpr float kServeScale = 0.65f;
    static constexpr float kBubbleSeconds = 0.2f;

    // Optional binding; without it the seat shows no bubble and ServeFoodOrder returns false.
    CustomerOrder* order = nullptr;
    // Coins for the current customer, reset in MoveIn and paid out in one sum.
    int64_t totalCoin = 0;
    // Food ids not yet handed over; a food in flight is already gone from here.
    std::vector<int> foodOrders;
    bool isMoving = false;
    bool isWaiting = false;
    bool isFree = true;
    // Patience left; it runs down only while isWaiting and IsCanPlay hold.
    float timer = 0.f;
    // -1 while nobody is booked, which Serve relies on to drop late foods.
    int customerId = -1;

    void Bind(PrefabBinder& b) override;

    bool CheckReady() override;
    void OnPause(bool pause) override;
    void OnEndGame(bool endGame) override;
    void Init() override;
    void CustomUpdate(float dt) override;
    void PutFoodIn(FoodItem* food) override;
    bool CheckPutFood(FoodItem* food) override;

    bool MoveIn(const CustomerTimeline& entry, int id, std::function<void()> callback);
    void MoveOut();
    int CheckPutFoods(FoodItem* food);
    // False when nothing was started (already served, or no such order line in the bubble).
    bool ServeFoodOrder(int foodId, FoodItem* food, std::function<void()> callback);

    CustomerFeeling Feeling() const { return feeling_; }
    void SetFeeling(CustomerFeeling value);
    float TimeRemain() const { return timer; }
    // ratio is a percentage: 25 with a patience of 20 gives 5.
    float TimerRemain(float ratio) const { return Patience() * ratio / 100.f; }
    bool ResetTime() const;
    CustomerFeeling GetCustomerFelling() const;
    int64_t GetPriceFood(int foodId) const;
    std::string GetAnimationNameIdle() const;
    std::string GetAnimationNameMoveOut() const;
    void AnimationSeverFood(FoodOrderItem* orderItem, LevelPassType type);
    void AnimationSeverFood(CustomerPlacement* placement, LevelPassType type);
    // The end of the game overrides a pause.
    bool IsCanPlay() const { return !isPause || isEndGame; }

    Customer* SeatedCustomer() const { return customer_.Get(); }
    float Patience() const;
    CustomerFeeling PrevFeeling() const { return prevFeeling_; }

private:
    void Arrive(std::function<void()> callback);
    bool Matches(FoodItem* food, int orderedId) const;
    // A served food has reached the order: the station lets go of it and the seat is paid.
    void Land(int foodId, ObjectRef<FoodOrderItem> item, bool refill, const std::function<void()>& callback,
              int servedCustomer);
    void FlyPassItem(Vec2 worldFrom, LevelPassType type);

    ObjectRef<Customer> customer_;
    // Foods taken but not yet landed; payment waits for 0.
    int servesInFlight_ = 0;
    CustomerFeeling feeling_ = CustomerFeeling::NORMAL;
    CustomerFeeling prevFeeling_ = CustomerFeeling::NORMAL;
};

}  // namespace pantrova
