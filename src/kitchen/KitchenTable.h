#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Placement;

// A restaurant's kitchen layout: the stations of the kitchen in a fixed order. It is a prefab
// in the content bundle, one per map; it owns its stations (they are its child nodes).
class KitchenTable : public Behaviour, public Bindable {
public:
    int island = 0;
    int map = 0;
    std::vector<Placement*> placements;

    void Bind(PrefabBinder& b) override;
    void Awake() override;

    void InitPlacement();
    Placement* GetPlacement(int id) const;
    template <class T>
    std::vector<T*> GetAllPlacementByType() const {
        std::vector<T*> out;
        for (Placement* p : placements)
            if (auto* t = dynamic_cast<T*>(p)) out.push_back(t);
        return out;
    }
    // Collects the stations again: the listed paths, else every station below in tree order.
    void CollectPlacements();

private:
    std::vector<std::string> placementPaths_;
};

}  // namespace pantrova
