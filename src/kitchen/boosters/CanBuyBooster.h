#pragma once
#include <functional>

#include "kitchen/boosters/IBooster.h"

namespace pantrova {

// A booster that shows a buy mark instead of its count when none is owned.
class CanBuyBooster : public IBooster {
public:
    Node* tranAdd = nullptr;
    Node* tranValue = nullptr;
    std::function<void()> callbackAdd;

    void Bind(PrefabBinder& b) override;

    void ParseBooster(const BoosterCommodity& value) override;
    void ParseBoostValue(int64_t value) override;
    void ClickAdd();
};

// A booster the second chance can replace by diamonds: it also shows the diamond price.
class CanBuyDiamondBooster : public CanBuyBooster {
public:
    Text* txtDiamond = nullptr;

    void Bind(PrefabBinder& b) override;
    void ParseBoostValue(int64_t value) override;
};

}  // namespace pantrova
