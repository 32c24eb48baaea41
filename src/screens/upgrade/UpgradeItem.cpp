/*
 * Runs one upgrade card from display to purchase. ParseData stores the line and the player's entry
 * and picks the locked or unlocked face; LoadConfig derives the picture, level text, price and
 * isMax from them. A tap goes through OnClickFood, which opens the locked notice or the detail
 * dialog, or stops when the line is at its top level or not for sale. The detail dialog calls back
 * into ClickUpgrade, which takes payment, raises the stored level and feeds the new entry through
 * ParseData again.
 */
#include "screens/upgrade/UpgradeItem.h"

#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "flow/GameManager.h"
#include "platform/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/upgrade/LockUpgradeItemDialog.h"
#include "screens/upgrade/UpgradeItemDialog.h"

namespace pantrova {

namespace {
// Falls back to the component's own node when the prefab binds no panel.
void ShowPanel(Node* panel, Behaviour& owner, bool on) {
    if (Node* p = panel ? panel : owner.GetNode()) p->SetActive(on);
}
}  // namespace

void UpgradeLockItem::Bind(PrefabBinder& b) {
    b.Field("panel", panel, false);
}
void UpgradeLockItem::Show(bool on) {
    ShowPanel(panel, *this, on);
}

void UpgradeUnlockItem::Bind(PrefabBinder& b) {
    b.Field("panel", panel, false);
    b.Field("panelMaxLevel", panelMaxLevel, false);
    b.Field("panelPrize", panelPrize, false);
    b.Field("txtCurrency", txtCurrency, false);
}
void UpgradeUnlockItem::Show(bool on) {
    ShowPanel(panel, *this, on);
}

void UpgradeRecommendItem::Bind(PrefabBinder& b) {
    b.Field("panel", panel, false);
}
void UpgradeRecommendItem::Show(bool on) {
    ShowPanel(panel, *this, on);
}

void UpgradeItem::Bind(PrefabBinder& b) {
    b.Field("item", item, false);
    b.Field("txtLevel", txtLevel, false);
    b.Field("panelUnlock", panelUnlock, false);
    b.Field("panelLock", panelLock, false);
    b.Field("panelRecommend", panelRecommend, false);
    b.Operation("OnClickFood", [this] { OnClickFood(); });
}

void UpgradeItem::ParseData(int island, int map, std::optional<UpgradeFoodData> entry, UpgradeLine line,
                            std::shared_ptr<const MapConfigs> records, std::function<void()> callback) {
    islandId = island;
    mapId = map;
    data = std::move(entry);
    config = std::move(line);
    records_ = std::move(records);
    callbackUpgrade = std::move(callback);
    node().SetName("Line" + std::to_string(config.id));
    if (panelLock) panelLock->Show(!data);
    if (panelUnlock) {
        panelUnlock->Show(data.has_value());
        // Hidden up front because LoadConfig returns before it sets this mark when the line has no
        // levels.
        if (panelUnlock->panelMaxLevel) panelUnlock->panelMaxLevel->SetActive(false);
    }
    LoadConfig();
}

const UpgradeConfig* UpgradeItem::NextRecord() const {
    // Levels count from 0. Null means either a locked line or one at its last level, so callers
    // that must tell them apart check data first.
    return data ? config.Level(data->level + 1) : nullptr;
}

void UpgradeItem::LoadConfig() {
    // Both are cleared first, so the early returns below leave no price or top-level state from an
    // earlier entry.
    price.reset();
    isMax = false;
    // The card shows its lowest level's picture while locked.
    const UpgradeConfig* shown = config.Level(data ? data->level : 0);
    if (shown && item) {
        item->picture = shown->sprItem;
        if (shown->sprItem.empty()) Log::Debug("UPGRADE SPRITE: " + std::to_string(config.id));
    }
    if (txtLevel)
        txtLevel->text =
            data ? DialogCommon::Text("UI_upgrade_level") + " " + std::to_string(data->level + 1) : "";
    if (config.levels.empty() || !data) return;
    const UpgradeConfig* next = NextRecord();
    Node* prize = panelUnlock ? panelUnlock->panelPrize : nullptr;
    Node* top = panelUnlock ? panelUnlock->panelMaxLevel : nullptr;
    if (next) {
        // Only a level priced in coins can be bought; any other shows no price.
        bool forSale = next->cash >= 1;
        if (forSale) price.emplace(next->cash);
        if (prize) prize->SetActive(forSale);
        if (top) top->SetActive(false);
        if (forSale && panelUnlock->txtCurrency)
            panelUnlock->txtCurrency->text = DialogCommon::Amount(next->cash);
        return;
    }
    isMax = true;
    if (prize) prize->SetActive(false);
    if (top) top->SetActive(true);
}

void UpgradeItem::ShowRecommend(bool on) {
    if (panelRecommend) panelRecommend->Show(on);
}

void UpgradeItem::OnClickFood() {
    // Works the price out again, so the detail opens with the current one.
    LoadConfig();
    auto* gm = GameManager::Instance();
    if (!data) {
        DialogCommon::PlaySound("Sounds/UI/Dialogs/Upgrade/snd_UpgradeLocked");
        const UpgradeConfig* first = config.Level(0);
        auto* notice = gm ? gm->OnShowDialog<LockUpgradeItemDialog>(LockUpgradeItemDialog::kPath) : nullptr;
        if (notice && first) notice->ParseData(islandId, mapId, *first);
        return;
    }
    if (isMax) return;
    if (!price) {
        DialogCommon::PlaySound("Sounds/UI/Dialogs/Upgrade/snd_UpgradeLocked");
        DialogCommon::Tell("UI_upgrade_not_for_sale");
        return;
    }
    DialogCommon::PlayClick();
    auto* detail = gm ? gm->OnShowDialog<UpgradeItemDialog>(UpgradeItemDialog::kPath) : nullptr;
    if (!detail) return;
    // The grid may be rebuilt while the detail is open, so the callback looks the card up when it
    // runs, and a card that is gone buys nothing.
    ObjectRef<UpgradeItem> self(this);
    detail->ParseData(islandId, mapId, data, config, *price, [self] {
        if (auto* card = self.Get()) card->ClickUpgrade();
    });
}

bool UpgradeItem::ClickUpgrade() {
    DialogCommon::PlayClick();
    const UpgradeConfig* next = NextRecord();
    if (!next) return false;
    Log::Debug("CLICK UPGRADE");
    if (next->cash < 1) {
        DialogCommon::Tell("UI_upgrade_not_for_sale");
        return false;
    }
    // Priced again now: the balance may have changed since the card was shown.
    UpgradeItemPrice now(next->cash);
    auto& profile = UserProfile::Instance();
    int64_t coins = UpgradeItemPrice::CoinBuy();
    // With a price of 500 and 500 coins or more, only coins are spent. With 300 coins the other
    // branch takes those 300 and the diamonds in diamondBuy for the missing 200.
    if (coins >= now.coinPrice.value) {
        if (!profile.UserBooster(BoosterType::COIN, now.coinPrice.value)) {
            DialogCommon::Tell("UI_not_enough_coins");
            return false;
        }
    } else {
        auto* wallet = UserDatas::Instance();
        // Checked before anything is taken, so a shortage leaves both balances as they were.
        if (!wallet || wallet->Balance(BoosterType::DIAMOND) < now.diamondBuy.value) {
            DialogCommon::Tell("UI_not_enough_diamonds");
            return false;
        }
        // Diamonds go first: if this payment is refused, the coins have not been touched yet.
        if (!profile.UserBooster(BoosterType::DIAMOND, now.diamondBuy.value)) {
            DialogCommon::Tell("UI_not_enough_diamonds");
            return false;
        }
        if (coins > 0) profile.UserBooster(BoosterType::COIN, coins);
    }
    auto* progress = UpgradeDatas::Instance();
    ::pantrova::UpgradeFoodData* raised =
        progress ? progress->UpgradeFoodData(islandId, mapId, config.id) : nullptr;
    if (raised) {
        // ParseData takes its arguments by value, so the card's own members are copied before it
        // assigns to them.
        ParseData(islandId, mapId, *raised, config, records_, callbackUpgrade);
        // Runs after the level is raised and the card reloaded, so the dialog picks its next
        // recommendation from the new progress.
        if (callbackUpgrade) callbackUpgrade();
        // The card answers the purchase, so the eye finds the line that went up.
        DoPunchScale(GetNode(), {0.12f, 0.12f}, 0.3f);
    }
    DialogCommon::PlaySound("Sounds/UI/Dialogs/Upgrade/snd_UpgradeConfirm");
    return raised != nullptr;
}

}  // namespace pantrova
