#pragma once
#include <optional>

#include "config/StoreConfigs.h"
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class Text;

// One item of the store, found by the `id` its layout gives it.
class StoreBoosterItem : public Behaviour, public Bindable {
public:
    int id = 0;
    Text* txtName = nullptr;
    Text* txtValue = nullptr;
    Text* txtDiamond = nullptr;    // the price
    Image* imgCurrency = nullptr;  // the price's currency
    Image* imgBooster = nullptr;
    Image* imgBoosterLock = nullptr;
    Node* btnInfo = nullptr;
    std::optional<ShopBoosterConfig> config;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;

    void ParseData(const ShopBoosterConfig& item);
    // True when the item was bought.
    bool OnClickBuy();
    void OnClickInfo();
};

}  // namespace pantrova
