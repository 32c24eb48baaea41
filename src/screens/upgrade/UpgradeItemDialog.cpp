/*
 * Compares the current and next level of one upgrade line and passes the player's confirmation on.
 * OnShow wipes what the last use left, then ParseData must follow to fill the price, texts and
 * value rows and to store the purchase callback. OnClickUpgrade uses up both: with enough coins it
 * runs the purchase, otherwise it hands it to NotEnoughCoinsDialog for a second confirmation. No
 * money is spent here; the callback does that.
 */
#include "screens/upgrade/UpgradeItemDialog.h"

#include "config/MapConfigs.h"
#include "flow/GameManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/store/OneBubbleItem.h"
#include "screens/upgrade/NotEnoughCoinsDialog.h"

namespace pantrova {

void UpgradeValueItem::Bind(PrefabBinder& b) {
    // Set in the prefab; Row finds a row by this value, so a kind without a row is simply not
    // shown.
    b.Value("type", type);
    b.Field("txtLeft", txtLeft, false);
    b.Field("txtRight", txtRight, false);
}

void UpgradeValueItem::ParseValue(const std::string& left, const std::string& right) {
    node().SetActive(true);
    if (txtLeft) txtLeft->text = left;
    if (txtRight) txtRight->text = right;
}

void UpgradeValueItem::Clear() {
    node().SetActive(false);
}

void UpgradeItemDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("tranValues", tranValues, false);
    b.Field("tranPrice", tranPrice, false);
    b.Field("coinPrice", coinPrice, false);
    b.Field("coinBuy", coinBuy, false);
    b.Field("diamondBuy", diamondBuy, false);
    b.Field("txtCost", txtCost, false);
    b.Field("txtLevel", txtLevel, false);
    b.Field("imgItem", imgItem, false);
    b.Field("imgNext", imgNext, false);
    b.Field("rateBubble", rateBubble, false);
    b.Operation("OnClickUpgrade", [this] { OnClickUpgrade(); });
}

void UpgradeItemDialog::Awake() {
    BaseDialog::Awake();
    valueItems = DialogCommon::ChildrenWith<UpgradeValueItem>(tranValues);
}

void UpgradeItemDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    // ParseData has to come after this, since its price and callback would be wiped here.
    for (UpgradeValueItem* row : valueItems) row->Clear();
    price.reset();
    callbackUpgrade = nullptr;
    if (tranPrice) tranPrice->SetActive(false);
}

UpgradeValueItem* UpgradeItemDialog::Row(UpgradeValueType type) const {
    for (UpgradeValueItem* row : valueItems)
        if (row->type == type) return row;
    return nullptr;
}

void UpgradeItemDialog::ParseData(int islandId, int mapId, const std::optional<UpgradeFoodData>& data,
                                  const UpgradeLine& config, const UpgradeItemPrice& newPrice,
                                  std::function<void()> onUpgrade) {
    price = newPrice;
    callbackUpgrade = std::move(onUpgrade);
    for (UpgradeValueItem* row : valueItems) row->Clear();
    bool short_ = price->IsShowPrice();
    if (tranPrice) tranPrice->SetActive(short_);
    if (coinPrice) coinPrice->text = DialogCommon::Amount(price->coinPrice.value);
    if (coinBuy) coinBuy->text = DialogCommon::Amount(UpgradeItemPrice::CoinBuy());
    if (diamondBuy) diamondBuy->text = DialogCommon::Amount(price->diamondBuy.value);
    if (txtCost) txtCost->text = DialogCommon::Amount(price->coinPrice.value);
    if (rateBubble) {
        rateBubble->OffBubble();
        if (rateBubble->txtContent)
            rateBubble->txtContent->text =
                DialogCommon::ReplaceAll(DialogCommon::Text("UI_upgrade_rate"), "%s",
                                         DialogCommon::Amount(UpgradeItemPrice::DiamondRate()));
    }

    auto map = MapConfigs::GetMapConfig(islandId, mapId);
    // The price and callback are already stored, so without an entry or a map the button still
    // works and only the comparison is left out.
    if (!data || !map) return;
    const int lv = data->level, next = lv + 1;
    const UpgradeConfig* rec = config.Level(lv);
    const UpgradeConfig* nextRec = config.Level(next);
    // Levels are stored from 0 and shown from 1: a stored 2 reads as 3 → 4.
    if (txtLevel)
        txtLevel->text = DialogCommon::Text("UI_upgrade_level") + " " + std::to_string(lv + 1) + " \u2192 " +
                         std::to_string(next + 1);
    if (imgItem && rec) imgItem->picture = rec->sprItem;
    // At the last level there is no next picture, so the current one is repeated.
    if (imgNext) imgNext->picture = nextRec ? nextRec->sprItem : (rec ? rec->sprItem : "");
    if (!rec) return;

    // The lists are indexed by level; a level outside the list shows a dash instead of reading
    // past its end.
    auto atLevel = [](const auto& list, int i) -> std::string {
        if (i < 0 || i >= static_cast<int>(list.size())) return "-";
        return DialogCommon::Amount(static_cast<int64_t>(list[static_cast<size_t>(i)]));
    };
    if (rec->type == UpgradeConfig::TYPE_AREA && !rec->areaIds.empty()) {
        int left = 0, right = 0;
        const CookAreaConfig* cook = nullptr;
        for (int area : rec->areaIds) {
            if (const RegionUnlock* region = map->regions.GetRegionUnlock(area);
                region && !region->level.empty()) {
                // An area counts once its first opening level is reached. Areas opening at 0, 1
                // and 2 with a stored level of 1 give 2 on the left and 3 on the right.
                if (region->level[0] <= lv) ++left;
                if (region->level[0] <= next) ++right;
            }
            // The first area with a cooking config supplies the time for the whole line.
            if (!cook) cook = map->cookareas.GetCookAreaConfig(area);
        }
        if (UpgradeValueItem* row = Row(UpgradeValueType::NUMBER_AREA))
            row->ParseValue(std::to_string(left), std::to_string(right));
        if (cook)
            if (UpgradeValueItem* row = Row(UpgradeValueType::PHASE_TIME))
                row->ParseValue(atLevel(cook->phaseTime1, lv) + " s", atLevel(cook->phaseTime1, next) + " s");
    } else if (rec->type == UpgradeConfig::TYPE_FOOD && !rec->foodIds.empty()) {
        const FoodConfig* food = map->foods.FoodConfig(rec->foodIds[0]);
        // Without a next record there is nothing to compare, so the price row stays hidden as
        // cleared above.
        if (food && nextRec)
            if (UpgradeValueItem* row = Row(UpgradeValueType::PRICE_COIN))
                row->ParseValue(atLevel(food->price, lv), atLevel(food->price, next));
    }
}

void UpgradeItemDialog::OnClickUpgrade() {
    if (!price) return;
    // Answered once: a second tap while the dialog closes buys nothing more.
    UpgradeItemPrice asked = *price;
    price.reset();
    auto buy = std::move(callbackUpgrade);
    callbackUpgrade = nullptr;
    if (asked.IsShowPrice()) {
        auto* gm = GameManager::Instance();
        auto* ask = gm ? gm->OnShowDialog<NotEnoughCoinsDialog>(kNotEnoughCoinsPath) : nullptr;
        // The same callback goes on to the second dialog. The card prices the purchase again when
        // it runs, so the amounts passed here are only for display.
        if (ask) ask->ParseData(UpgradeItemPrice::CoinBuy(), asked.diamondBuy.value, buy);
    } else if (buy) {
        buy();
    }
    OnCloseDialog();
    DialogCommon::PlayClick();
}

}  // namespace pantrova
