#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "config/FoodConfig.h"
#include "config/FormulaConfig.h"
#include "config/LevelConfigs.h"
#include "config/RegionUnlocks.h"
#include "config/StationAreaConfigs.h"
#include "config/TimelineConfigs.h"
#include "config/UpgradeConfigs.h"

namespace pantrova {

// One restaurant's content, one file per map.
struct MapConfigs {
    static constexpr const char* PATH_FORMAT = "Games/Configs/Maps/{0}";

    int32_t mapid = 0;
    LevelConfigs levels;
    TimelineConfigs timelines;
    UpgradeConfigs upgrades;
    RegionUnlocks regions;
    FormulaConfigs formulas;
    FoodConfigs foods;
    CookAreaConfigs cookareas;
    DishAreaConfigs dishareas;
    TrayAreaConfigs trayareas;

    static std::string PathOf(int map);
    // Every call asks the asset loader, which keeps the record once loaded. `island` is not part
    // of the path.
    static std::shared_ptr<const MapConfigs> GetMapConfig(int island, int map);
    static std::shared_ptr<MapConfigs> LoadAsset(const std::string& text, const std::string& path);

    template <class V>
    void Visit(V& v) {
        v("mapid", mapid, FieldMode::Required);
        v("levels", levels);
        v("timelines", timelines);
        v("upgrades", upgrades);
        v("regions", regions);
        v("formulas", formulas);
        v("foods", foods);
        v("cookareas", cookareas);
        v("dishareas", dishareas);
        v("trayareas", trayareas);
    }
};

}  // namespace pantrova
