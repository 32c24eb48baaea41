/*
 * Fills the notice by turning the upgrade record into a level and a state. ParseData asks the
 * static UnlockLevelText, and an empty result selects the general locked text instead of the one
 * with the level in it.
 */
#include "screens/upgrade/LockUpgradeItemDialog.h"

#include "config/GlobalsConfigs.h"
#include "config/LevelConfig.h"
#include "config/MapConfigs.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

void LockUpgradeItemDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("txtContent", txtContent, false);
}

std::string LockUpgradeItemDialog::UnlockLevelText(int mapid, const UpgradeConfig& config) {
    int lv = -1, state = -1;
    auto map = MapConfigs::GetMapConfig(1, mapid);
    const FoodConfig* food =
        map && !config.foodIds.empty() ? map->foods.FoodConfig(config.foodIds[0]) : nullptr;
    if (food) {
        lv = food->GetLevel(mapid);
        state = food->GetState(mapid);
    } else if (config.unlockLevelId > 0) {
        // An area line names no food: it opens at its own level id.
        int m = -1;
        // A failed lookup resets the level, so the check below returns empty text whatever the
        // call wrote to its outputs.
        if (!LevelConfig::GetLevel(config.unlockLevelId, m, lv, state)) lv = -1;
    }
    if (lv < 1 || state < 1) return "";
    // The map counts levels across restaurants; show the number the player sees there.
    if (auto globals = MapGlobalConfigs::Instance())
        if (const MapGlobalConfig* g = globals->GetIsland(mapid); g && g->levelBegin > 0)
            lv = g->levelBegin + lv - 1;
    // With levelBegin 41, level 3 and state 2 give "43-2": both counts start at 1, hence the minus
    // one. Without a positive levelBegin it stays "3-2".
    return std::to_string(lv) + "-" + std::to_string(state);
}

void LockUpgradeItemDialog::ParseData(int /*islandid*/, int mapid, const UpgradeConfig& config) {
    if (!txtContent) return;
    std::string level = UnlockLevelText(mapid, config);
    txtContent->text =
        level.empty() ? DialogCommon::Text("UI_upgrade_locked_desc")
                      : DialogCommon::ReplaceAll(DialogCommon::Text("UI_upgrade_unlock_desc"), "%s", level);
}

}  // namespace pantrova
