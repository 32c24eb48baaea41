#pragma once
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class ILevelTarget;
class IGameType;
class KitchenCombo;

// The kitchen's shared display objects, placed in the game scene.
class KitchenCommon : public Behaviour, public Bindable {
public:
    ILevelTarget* target = nullptr;
    IGameType* gameType = nullptr;
    KitchenCombo* combo = nullptr;

    void Bind(PrefabBinder& b) override;
    void Clear();
};

}  // namespace pantrova
