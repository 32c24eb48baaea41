/*
 * Fetches the ad record through the asset cache and supplies the function that parses its text
 * into a record.
 */
#include "config/AdConfigs.h"

#include "config/ConfigLoader.h"
#include "platform/LoaderUtility.h"

namespace pantrova {

std::shared_ptr<const AdConfigs> AdConfigs::Instance() {
    return GetConfigAsset<AdConfigs>(PATH);
}

std::shared_ptr<AdConfigs> AdConfigs::LoadAsset(const std::string& text, const std::string& path) {
    return LoadConfigAsset<AdConfigs>(text, path, "AdConfigs");
}

}  // namespace pantrova
