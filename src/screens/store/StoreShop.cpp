#include "screens/store/StoreShop.h"

#include "data/GameDataManager.h"
#include "data/UserEnergyFreeTime.h"
#include "data/UserProfile.h"
#include "platform/Log.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova::StoreShop {

bool BuyItem(const ShopItemConfig& item) {
    BoosterType currency = item.price.type;
    if (currency != BoosterType::DIAMOND && currency != BoosterType::COIN) {
        Log::Debug("Store item " + item.name + " has a price in no currency");
        return false;
    }
    bool paid = item.price.value >= 0 && UserProfile::Instance().UserBooster(currency, item.price.value);
    BuySucces(item, paid);
    if (!paid)
        DialogCommon::Tell(currency == BoosterType::COIN ? "UI_not_enough_coins" : "UI_not_enough_diamonds");
    return paid;
}

void BuySucces(const ShopItemConfig& item, bool success) {
    if (!success) {
        Log::Debug("Can't buy");
        return;
    }
    Log::Debug("Buy item: " + item.name);
    bool energy = false;
    for (const BoosterCommodity& booster : item.boosters) {
        if (booster.type == BoosterType::FLASH) {
            // Hours of unlimited energy. Bought on top of a running period, they add to it.
            auto* freeTime = UserEnergyFreeTime::Instance();
            if (!freeTime) continue;
            double left = freeTime->timeFreeEnergy();
            double seconds = static_cast<double>(booster.value) * 3600.0 + (left > 0 ? left : 0.0);
            freeTime->SetFreeEnergy(static_cast<float>(seconds));
            energy = true;
        } else {
            UserProfile::Instance().AddBooster(booster);
        }
    }
    // The price was saved at once; what it bought must be too, or a crash would lose it.
    if (energy) GameDataManager::Instance().SaveData(true);
}

}  // namespace pantrova::StoreShop
