#pragma once
#include <cstdint>

#include "config/BoosterCommodity.h"

namespace pantrova {

// The price of the next level of an upgrade line: its coins, and the diamonds that pay the
// part the player's coins do not cover, at the global exchange rate.
struct UpgradeItemPrice {
    BoosterCommodity coinPrice{BoosterType::COIN, 0};
    BoosterCommodity diamondBuy{BoosterType::DIAMOND, 0};

    // The price of `cash` coins against the wallet as it is now.
    explicit UpgradeItemPrice(int64_t cash);
    // The price of `cash` coins for a balance and a rate (coins per diamond) given here.
    UpgradeItemPrice(int64_t cash, int64_t balance, int64_t rate);

    // The player's coin balance, read each time: the detail always shows the current one.
    static int64_t CoinBuy();
    // The coins of the global settings one diamond stands for.
    static int64_t DiamondRate();
    // True when the player's coins are fewer than the price.
    bool IsShowPrice() const { return CoinBuy() < coinPrice.value; }
};

}  // namespace pantrova
