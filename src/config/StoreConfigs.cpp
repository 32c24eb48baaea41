/*
 * Fetches the store record through the shared config helpers and finds boosters in it by id.
 * Instance asks for the asset at PATH, while LoadAsset makes a record from text.
 */
#include "config/StoreConfigs.h"

#include "config/ConfigLoader.h"
#include "platform/LoaderUtility.h"

namespace pantrova {

const ShopBoosterConfig* ShopBoostersConfig::GetConfig(int id) const {
    for (auto& c : configs)
        if (c.id == id) return &c;
    // Null tells the caller that the id is not on sale here.
    return nullptr;
}

std::shared_ptr<const StoreConfigs> StoreConfigs::Instance() {
    return GetConfigAsset<StoreConfigs>(PATH);
}

std::shared_ptr<StoreConfigs> StoreConfigs::LoadAsset(const std::string& text, const std::string& path) {
    return LoadConfigAsset<StoreConfigs>(text, path, "StoreConfigs");
}

}  // namespace pantrova
