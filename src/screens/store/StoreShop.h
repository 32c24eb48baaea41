#pragma once
#include "config/StoreConfigs.h"

namespace pantrova {

// Buying a store item: its price leaves the wallet, then what it gives comes in.
namespace StoreShop {

// Spends the price (coins or diamonds) and credits the item when that succeeded. False, with
// the player told why, when the wallet held too little or the price is in no currency.
bool BuyItem(const ShopItemConfig& item);
// Credits `item` when `success`: unlimited energy for its hours, everything else to the wallet.
void BuySucces(const ShopItemConfig& item, bool success);

}  // namespace StoreShop
}  // namespace pantrova
