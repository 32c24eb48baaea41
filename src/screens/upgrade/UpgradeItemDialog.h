#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/UpgradeConfig.h"
#include "config/UpgradeConfigs.h"
#include "data/UpgradeDatas.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"
#include "screens/upgrade/UpgradeItemPrice.h"

namespace pantrova {

class Image;
class OneBubbleItem;
class Text;

// One row of the detail: what the line's kind of change is now and at the next level.
class UpgradeValueItem : public Behaviour, public Bindable {
public:
    UpgradeValueType type = UpgradeValueType::PRICE_COIN;
    Text* txtLeft = nullptr;
    Text* txtRight = nullptr;

    void Bind(PrefabBinder& b) override;
    void ParseValue(const std::string& left, const std::string& right);
    void Clear();
};

// The detail of one upgrade line: the current and the next level side by side, and the
// purchase. When the coins are short it shows the price, the coins held and the diamonds
// that pay the rest.
class UpgradeItemDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/Upgrade/UpgradeItemDialog";
    static constexpr const char* kNotEnoughCoinsPath = "GUI/Dialogs/Upgrade/NotEnoughCoinsDialog";

    std::vector<UpgradeValueItem*> valueItems;
    Node* tranValues = nullptr;  // parent of the rows
    Node* tranPrice = nullptr;
    Text* coinPrice = nullptr;
    Text* coinBuy = nullptr;
    Text* diamondBuy = nullptr;
    Text* txtCost = nullptr;  // the coin price on the Upgrade button
    Text* txtLevel = nullptr;
    Image* imgItem = nullptr;
    Image* imgNext = nullptr;
    OneBubbleItem* rateBubble = nullptr;  // explains what a diamond pays
    std::optional<UpgradeItemPrice> price;
    std::function<void()> callbackUpgrade;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;

    void ParseData(int islandId, int mapId, const std::optional<UpgradeFoodData>& data,
                   const UpgradeLine& config, const UpgradeItemPrice& newPrice,
                   std::function<void()> onUpgrade);
    void OnClickUpgrade();

    UpgradeValueItem* Row(UpgradeValueType type) const;

protected:
    void Awake() override;
};

}  // namespace pantrova
