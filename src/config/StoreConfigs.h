#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/BoosterCommodity.h"

namespace pantrova {

// A store item: what it gives (the first commodity is the one its view shows) and its price.
struct ShopItemConfig {
    int32_t id = 0;
    std::string name;
    std::string keyLanguage;
    std::vector<BoosterCommodity> boosters;
    BoosterCommodity price;

    template <class V>
    void VisitItem(V& v) {
        v("id", id, FieldMode::Required);
        v("name", name);
        v("keyLanguage", keyLanguage);
        v("boosters", boosters);
        v("price", price);
    }
    template <class V>
    void Visit(V& v) {
        VisitItem(v);
    }
};

struct ShopBoosterConfig : ShopItemConfig {
    // False shows the booster's locked picture.
    bool unlock = false;

    template <class V>
    void Visit(V& v) {
        VisitItem(v);
        v("unlock", unlock);
    }
};

struct ShopBoostersConfig {
    std::vector<ShopBoosterConfig> configs;

    const ShopBoosterConfig* GetConfig(int id) const;

    template <class V>
    void Visit(V& v) {
        v("configs", configs);
    }
};

// The store's content. Buying (spending the price, crediting the item) belongs to the store
// screen, which owns the wallet calls; this record stays read-only.
struct StoreConfigs {
    static constexpr const char* PATH = "Games/Configs/StoreConfigs";

    ShopBoostersConfig shopBoostersConfig;

    static std::shared_ptr<const StoreConfigs> Instance();
    static std::shared_ptr<StoreConfigs> LoadAsset(const std::string& text, const std::string& path);

    const ShopBoostersConfig& GetShopBoostersConfig() const { return shopBoostersConfig; }

    template <class V>
    void Visit(V& v) {
        v("shopBoostersConfig", shopBoostersConfig);
    }
};

}  // namespace pantrova
