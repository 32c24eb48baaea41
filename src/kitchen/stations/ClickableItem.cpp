/*
 * Refuses taps when there is no kitchen or it is not PLAYING.
 */
#include "kitchen/stations/ClickableItem.h"

#include "kitchen/KitchenManager.h"

namespace pantrova {

bool ClickableItem::IsCanClick() {
    auto* km = KitchenManager::Current();
    return km && km->State() == GameState::PLAYING;
}

}  // namespace pantrova
