/*
 * Loads the global settings record and searches its lists. Sections with their own accessor are
 * handed out as views into the one shared record. The lookups scan in content order and return
 * pointers that stay valid only while that record is alive and its lists are unchanged.
 */
#include "config/GlobalsConfigs.h"

#include "config/ConfigLoader.h"
#include "platform/LoaderUtility.h"

namespace pantrova {

namespace {
// Returns the address of the element itself, not of a copy, and null when nothing satisfies
// `pred`.
template <class T, class Pred>
const T* First(const std::vector<T>& list, Pred pred) {
    for (auto& item : list)
        if (pred(item)) return &item;
    return nullptr;
}
}  // namespace

std::shared_ptr<const GlobalsConfigs> GlobalsConfigs::Instance() {
    return GetConfigAsset<GlobalsConfigs>(PATH);
}

std::shared_ptr<GlobalsConfigs> GlobalsConfigs::LoadAsset(const std::string& text, const std::string& path) {
    return LoadConfigAsset<GlobalsConfigs>(text, path, "GlobalsConfigs");
}

std::shared_ptr<const BoosterUnlockConfigs> BoosterUnlockConfigs::Intance() {
    auto globals = GlobalsConfigs::Instance();
    if (!globals) return nullptr;
    // The pointer shares the count of `globals`, so holding only this section keeps the entire
    // record loaded.
    return std::shared_ptr<const BoosterUnlockConfigs>(globals, &globals->boosterUnlocks);
}

BoosterType BoosterUnlockConfigs::IsUnlockBooster(const ScheduleLevel& schedule) const {
    // If two entries name the same level state, only the earlier one's booster is reported.
    auto* hit = First(boosters, [&](auto& b) { return b.IsUnlock(schedule); });
    return hit ? hit->booster : BoosterType::NONE;
}

const BoosterUnlockConfig* BoosterUnlockConfigs::GetBooster(BoosterType type) const {
    return First(boosters, [&](auto& b) { return b.booster == type; });
}

std::shared_ptr<const MapGlobalConfigs> MapGlobalConfigs::Intance() {
    auto globals = GlobalsConfigs::Instance();
    if (!globals) return nullptr;
    return std::shared_ptr<const MapGlobalConfigs>(globals, &globals->mapconfigs);
}

const MapGlobalConfig* MapGlobalConfigs::GetIsland(int map) const {
    return First(mapconfig, [&](auto& m) { return m.id == map; });
}

const MapRewardConfig* MapRewardConfigs::GetRewardConfig(int islandId, int mapid) const {
    // Both ids must agree, so an entry for the same map under another island is passed over.
    return First(maprewards, [&](auto& r) { return r.islandId == islandId && r.mapId == mapid; });
}

const ComboConfig* ComboConfigs::GetComboById(int id) const {
    return First(comboconfigs, [&](auto& c) { return c.id == id; });
}

}  // namespace pantrova
