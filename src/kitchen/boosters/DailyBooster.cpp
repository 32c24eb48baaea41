/*
 * Shows a booster through the base class, or with spriteShop set, just stores it and writes its
 * count.
 */
#include "kitchen/boosters/DailyBooster.h"

#include <string>

#include "platform/widgets/Text.h"

namespace pantrova {

void DailyBooster::ParseBooster(const BoosterCommodity& value, bool spriteShop) {
    if (!spriteShop) {
        IBooster::ParseBooster(value);
        return;
    }
    booster = value;
    if (txtValue) txtValue->text = std::to_string(value.value);
}

}  // namespace pantrova
