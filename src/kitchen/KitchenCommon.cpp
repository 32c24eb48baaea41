/*
 * Binds the scene's shared kitchen objects and resets the game type and the combo, leaving target
 * as it is.
 */
#include "kitchen/KitchenCommon.h"

#include "kitchen/IGameType.h"
#include "kitchen/ILevelTarget.h"
#include "kitchen/KitchenCombo.h"

namespace pantrova {

void KitchenCommon::Bind(PrefabBinder& b) {
    b.Field("target", target);
    b.Field("gameType", gameType);
    b.Field("combo", combo, false);
}

void KitchenCommon::Clear() {
    if (gameType) gameType->Clear();
    if (combo) combo->Clear();
}

}  // namespace pantrova
