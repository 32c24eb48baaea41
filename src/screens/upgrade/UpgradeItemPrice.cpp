#include "screens/upgrade/UpgradeItemPrice.h"

#include "config/GlobalsConfigs.h"
#include "data/UserDatas.h"

namespace pantrova {

UpgradeItemPrice::UpgradeItemPrice(int64_t cash) : UpgradeItemPrice(cash, CoinBuy(), DiamondRate()) {}

UpgradeItemPrice::UpgradeItemPrice(int64_t cash, int64_t balance, int64_t rate) {
    coinPrice.value = cash;
    int64_t shortfall = cash - balance;
    if (shortfall <= 0 || rate <= 0) return;
    diamondBuy.value = shortfall / rate + (shortfall % rate != 0 ? 1 : 0);
}

int64_t UpgradeItemPrice::CoinBuy() {
    auto* wallet = UserDatas::Instance();
    return wallet ? wallet->Balance(BoosterType::COIN) : 0;
}

int64_t UpgradeItemPrice::DiamondRate() {
    auto globals = GlobalsConfigs::Instance();
    int64_t rate = globals ? globals->globals.priceDiamondToCoin : GlobalConfig{}.priceDiamondToCoin;
    // A rate below one coin a diamond would make the shortfall free or divide by zero.
    return rate >= 1 ? rate : GlobalConfig{}.priceDiamondToCoin;
}

}  // namespace pantrova
