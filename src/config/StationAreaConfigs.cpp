/*
 * Looks up cook, dish and tray area records, all through one template that works on any type with
 * an areaId member.
 */
#include "config/StationAreaConfigs.h"

namespace pantrova {

namespace {
// Matches on areaId, not id. The first match in list order wins, and null means that the area has
// no record.
template <class T>
const T* FirstByArea(const std::vector<T>& list, int areaId) {
    for (auto& c : list)
        if (c.areaId == areaId) return &c;
    return nullptr;
}
}  // namespace

const CookAreaConfig* CookAreaConfigs::GetCookAreaConfig(int areaId) const {
    return FirstByArea(cookareaconfigs, areaId);
}
const DishAreaConfig* DishAreaConfigs::GetDishAreaConfig(int areaid) const {
    return FirstByArea(dishareaconfigs, areaid);
}
const TrayAreaConfig* TrayAreaConfigs::GetTrayAreaConfig(int areaid) const {
    return FirstByArea(trayareaconfigs, areaid);
}

}  // namespace pantrova
