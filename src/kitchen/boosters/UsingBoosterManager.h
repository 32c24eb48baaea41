#pragma once
#include <vector>

#include "config/BoosterType.h"
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class UsingBooster;

// The bar of boosters in effect during a level: one entry per booster, flying in as added.
class UsingBoosterManager : public Behaviour, public Bindable {
public:
    Node* panelBooster = nullptr;
    UsingBooster* usingBoosterTemplate = nullptr;

    void Bind(PrefabBinder& b) override;
    void Awake() override;

    // At the level's start: one entry per listed booster in list order, 0.2 s apart.
    void CreateUsingBoosters(const std::vector<BoosterType>& boosters);
    // One entry added during the level.
    void CreateUsingBooster(BoosterType booster);

    const std::vector<UsingBooster*>& Entries() const { return entries_; }

private:
    UsingBooster* CreateEntry(BoosterType booster, int index);

    Node* templateNode_ = nullptr;
    std::vector<UsingBooster*> entries_;
};

}  // namespace pantrova
