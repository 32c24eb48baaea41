#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "config/MapConfigs.h"
#include "data/UpgradeDatas.h"
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"
#include "screens/upgrade/UpgradeItemPrice.h"

namespace pantrova {

class Image;
class Text;

// The card's face while its line is locked.
class UpgradeLockItem : public Behaviour, public Bindable {
public:
    Node* panel = nullptr;
    void Bind(PrefabBinder& b) override;
    void Show(bool on);
};

// The card's face while its line can be bought: the next price, or the top-level mark.
class UpgradeUnlockItem : public Behaviour, public Bindable {
public:
    Node* panel = nullptr;
    Node* panelMaxLevel = nullptr;
    Node* panelPrize = nullptr;
    Text* txtCurrency = nullptr;
    void Bind(PrefabBinder& b) override;
    void Show(bool on);
};

// The marker on the recommended card.
class UpgradeRecommendItem : public Behaviour, public Bindable {
public:
    Node* panel = nullptr;
    void Bind(PrefabBinder& b) override;
    void Show(bool on);
};

// One card of the upgrade grid: one upgrade line of a restaurant. It is unlocked exactly
// when the player's progress has an entry for the line.
class UpgradeItem : public Behaviour, public Bindable {
public:
    Image* item = nullptr;
    Text* txtLevel = nullptr;
    UpgradeUnlockItem* panelUnlock = nullptr;
    UpgradeLockItem* panelLock = nullptr;
    UpgradeRecommendItem* panelRecommend = nullptr;
    int islandId = -1;
    int mapId = -1;
    UpgradeLine config;  // the line's records by level
    std::optional<UpgradeFoodData> data;
    bool isMax = false;
    std::function<void()> callbackUpgrade;
    std::optional<UpgradeItemPrice> price;

    void Bind(PrefabBinder& b) override;

    // `map` keeps the records `line` points into alive while the card lives.
    void ParseData(int island, int map, std::optional<UpgradeFoodData> entry, UpgradeLine line,
                   std::shared_ptr<const MapConfigs> records, std::function<void()> callback);
    void LoadConfig();
    void OnClickFood();
    void ShowRecommend(bool on);
    // Buys the next level: coins, or all the coins and the diamonds for the rest. False,
    // with the player told why, when nothing was bought.
    bool ClickUpgrade();

    int LineId() const { return config.id; }
    const UpgradeConfig* NextRecord() const;

private:
    std::shared_ptr<const MapConfigs> records_;
};

}  // namespace pantrova
