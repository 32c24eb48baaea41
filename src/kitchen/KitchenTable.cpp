/*
 * Gathers the kitchen's stations into one list when the table wakes, then initialises them or
 * looks them up by area id on request. The list follows the order of the bound paths when there
 * are some.
 */
#include "kitchen/KitchenTable.h"

#include "kitchen/stations/Placement.h"
#include "platform/Log.h"

namespace pantrova {

void KitchenTable::Bind(PrefabBinder& b) {
    b.Value("island", island);
    b.Value("map", map);
    b.Value("placements", placementPaths_);
}

void KitchenTable::Awake() {
    CollectPlacements();
}

void KitchenTable::CollectPlacements() {
    placements.clear();
    if (placementPaths_.empty()) {
        node().GetComponentsInChildren<Placement>(placements, true);
        return;
    }
    for (auto& path : placementPaths_) {
        Node* n = node().Find(path);
        Placement* p = n ? n->GetComponent<Placement>() : nullptr;
        if (p) {
            placements.push_back(p);
        } else {
            // A path without a station is logged and left out, so later stations move up one
            // index.
            Log::Error("kitchen table " + node().Path() + ": no station at '" + path + "'");
        }
    }
}

void KitchenTable::InitPlacement() {
    for (Placement* p : placements)
        if (p) p->Init();
}

Placement* KitchenTable::GetPlacement(int id) const {
    // If two stations share an id, the first in the list wins.
    for (Placement* p : placements)
        if (p && p->areaid == id) return p;
    return nullptr;
}

}  // namespace pantrova
