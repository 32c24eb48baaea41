/*
 * Draws one store entry and handles its buy and info buttons. OnEnable looks the entry up by id,
 * and ParseData keeps a copy in config and fills the widgets from it. Both buttons work from that
 * copy, so until an entry has been found they only click.
 */
#include "screens/store/StoreBoosterItem.h"

#include "config/GameAssetConfigs.h"
#include "platform/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/store/InfoBoosterDialog.h"
#include "screens/store/StoreShop.h"

namespace pantrova {

void StoreBoosterItem::Bind(PrefabBinder& b) {
    b.Value("id", id);
    b.Field("txtName", txtName, false);
    b.Field("txtValue", txtValue, false);
    b.Field("txtDiamond", txtDiamond, false);
    b.Field("imgCurrency", imgCurrency, false);
    b.Field("imgBooster", imgBooster, false);
    b.Field("imgBoosterLock", imgBoosterLock, false);
    b.Field("btnInfo", btnInfo, false);
    b.Operation("OnClickBuy", [this] { OnClickBuy(); });
    b.Operation("OnClickInfo", [this] { OnClickInfo(); });
}

void StoreBoosterItem::OnEnable() {
    auto store = StoreConfigs::Instance();
    if (!store) return;
    // An id without an entry leaves the widgets as the layout made them and config unset.
    if (const ShopBoosterConfig* item = store->GetShopBoostersConfig().GetConfig(id)) ParseData(*item);
}

void StoreBoosterItem::ParseData(const ShopBoosterConfig& item) {
    // Stored before the check for an empty list, so config can hold an entry without boosters;
    // OnClickInfo therefore tests the list again before taking its front.
    config = item;
    if (item.boosters.empty()) return;
    // Only the first booster is drawn, even when the entry holds several.
    const BoosterCommodity& first = item.boosters.front();
    if (imgBooster) imgBooster->picture = GameAssetConfigs::BoosterPicture(first.type);
    if (txtName) txtName->text = DialogCommon::Text(item.keyLanguage);
    if (txtValue)
        // Energy comes as hours of unlimited play, not as units.
        txtValue->text = first.type == BoosterType::FLASH ? std::to_string(first.value) + " h"
                                                          : "x" + DialogCommon::Amount(first.value);
    if (txtDiamond) txtDiamond->text = DialogCommon::Amount(item.price.value);
    if (imgCurrency) imgCurrency->picture = GameAssetConfigs::BoosterPicture(item.price.type);
    auto assets = GameAssetConfigs::Instance();
    const BoosterConfig* booster = assets ? assets->GetBooster(first.type) : nullptr;
    if (imgBoosterLock) {
        imgBoosterLock->GetNode()->SetActive(!item.unlock);
        // The lock picture needs the booster's own configuration; without one the lock still
        // shows, with the picture it already had.
        if (!item.unlock && booster) imgBoosterLock->picture = booster->sprLock;
    }
    // Currencies and energy have no booster to explain.
    if (btnInfo) btnInfo->SetActive(booster != nullptr);
}

bool StoreBoosterItem::OnClickBuy() {
    DialogCommon::PlayClick();
    if (!config) return false;
    bool bought = StoreShop::BuyItem(*config);
    if (bought) {
        // Sound, punch and message follow a successful purchase only; on a refusal this method
        // adds nothing beyond the click.
        DialogCommon::PlaySound("Sounds/Games/snd_CoinClick");
        DoPunchScale(GetNode(), {0.1f, 0.1f}, 0.25f);
        DialogCommon::Tell("UI_store_bought");
    }
    return bought;
}

void StoreBoosterItem::OnClickInfo() {
    Log::Debug("Info");
    if (config && !config->boosters.empty())
        DialogCommon::OpenDialog(InfoBoosterDialog::kPath, config->boosters.front().type);
    DialogCommon::PlayClick();
}

}  // namespace pantrova
