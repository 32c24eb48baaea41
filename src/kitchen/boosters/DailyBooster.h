#pragma once
#include "kitchen/boosters/IBooster.h"

namespace pantrova {

// A booster of the daily reward. A shop picture keeps the asset's own picture.
class DailyBooster : public IBooster {
public:
    using IBooster::ParseBooster;
    void ParseBooster(const BoosterCommodity& value, bool spriteShop);
};

// A diamond price display; it has no behaviour of its own.
class ValueDiamondBooster : public Behaviour {};

}  // namespace pantrova
