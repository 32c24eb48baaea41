#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "config/BoosterType.h"
#include "config/LevelTypes.h"
#include "config/TimelineConfigs.h"
#include "kitchen/LevelCurrentData.h"

namespace pantrova {

class CustomerPlacement;
class FoodOrderItem;

// The rule of a customer-count level: customers arrive along the timeline, the level is over
// when every one of them has left, and the counters of the pass target and the fail rule are
// kept here.
class KitchenRule {
public:
    // The number of extra customers a second chance brings.
    static constexpr int kMoreCustomers = 3;

    KitchenRule(const LevelCurrentData& data, GameType type = GameType::CUSTOMER);
    virtual ~KitchenRule() = default;

    GameType gameType() const { return gameType_; }
    LevelPassType levelPassType() const;
    LevelFailType levelFailType() const;

    virtual void CustomUpdate(float dt);
    virtual bool CreateCustomer();
    virtual void GetNextCustomer();
    virtual bool IsCloseKitchen();
    virtual void StartGame();
    virtual void ServerFood(CustomerPlacement* placement, FoodOrderItem* orderItem);
    virtual void ServerCustomer(CustomerPlacement* placement, bool isHappy);
    virtual void MissionTarget(LevelPassType type, int64_t value);
    virtual void MissionFail(LevelFailType type, int64_t value);
    virtual void CustomerMoveOut(int id);
    virtual bool IsFinishGame();
    virtual void FinishGame();
    virtual void AddMoreCustomer();
    virtual void CloseKitchen();
    virtual bool IsWinGame();

    void UseBooster(BoosterType) {}
    const CustomerTimeline* GetTimeLineCustomer(int index) const;
    int64_t GetPassLevelValue(LevelPassType type) const;
    int64_t GetFailLevelValue(LevelFailType type) const;
    int64_t GetPassLevelCurrent() const { return GetPassLevelValue(levelPassType()); }
    int64_t LevelPassValue() const;

    // Read access for displays and tests.
    float customerTime() const { return customerTime_; }
    const CustomerTimeline* currentCustomer() const { return currentCustomer_; }
    int maxCustomer() const { return maxCustomer_; }
    int customerCount() const { return customerCount_; }
    int customerMoveOut() const { return customerMoveOut_; }
    const std::vector<int>& ids() const { return ids_; }
    bool HasPassCounter(LevelPassType type) const;

protected:
    int TimelineSize() const;
    // Past the end of the timeline, customers are drawn from it at random.
    void DrawFromTimeline();
    void ShowPassCounter();

    GameType gameType_;
    const LevelCurrentData& data_;
    float customerTime_ = 0.f;
    const CustomerTimeline* currentCustomer_ = nullptr;
    int maxCustomer_ = 0;
    int customerCount_ = 0;
    int customerMoveOut_ = 0;
    std::unique_ptr<std::map<LevelPassType, int64_t>> missionTarget_;
    std::unique_ptr<std::map<LevelFailType, int64_t>> missionFail_;
    std::vector<int> ids_;
};

}  // namespace pantrova
