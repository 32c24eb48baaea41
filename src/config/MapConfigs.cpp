/*
 * Turns a map number into an asset path and hands it to the shared config loading helpers; map 5
 * is looked for at "Games/Configs/Maps/5".
 */
#include "config/MapConfigs.h"

#include "config/ConfigLoader.h"
#include "platform/LoaderUtility.h"

namespace pantrova {

std::string MapConfigs::PathOf(int map) {
    return "Games/Configs/Maps/" + std::to_string(map);
}

std::shared_ptr<const MapConfigs> MapConfigs::GetMapConfig(int, int map) {
    return GetConfigAsset<MapConfigs>(PathOf(map));
}

std::shared_ptr<MapConfigs> MapConfigs::LoadAsset(const std::string& text, const std::string& path) {
    return LoadConfigAsset<MapConfigs>(text, path, "MapConfigs");
}

}  // namespace pantrova
