/*
 * Connects the booster record to the shared config helpers: lookups go through the asset cache,
 * while parsing and error logging happen in the common loader.
 */
#include "config/BoosterConfigs.h"

#include "config/ConfigLoader.h"
#include "platform/LoaderUtility.h"

namespace pantrova {

std::shared_ptr<const BoosterConfigs> BoosterConfigs::Instance() {
    return GetConfigAsset<BoosterConfigs>(PATH);
}

std::shared_ptr<BoosterConfigs> BoosterConfigs::LoadAsset(const std::string& text, const std::string& path) {
    return LoadConfigAsset<BoosterConfigs>(text, path, "BoosterConfigs");
}

}  // namespace pantrova
