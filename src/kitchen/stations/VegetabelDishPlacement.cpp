/*
 * Lets a tap offer the dish on this spot to the customers, and reports it for the achievements
 * once the offer is taken. Readiness here means an empty spot, which is what a delivering machine
 * looks for.
 */
#include "kitchen/stations/VegetabelDishPlacement.h"

#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/StationContent.h"
#include "platform/widgets/Image.h"

namespace pantrova {

void VegetabelDishPlacement::Bind(PrefabBinder& b) {
    DishPlacement::Bind(b);
    b.Field("imgClick", imgClick, false);
}

void VegetabelDishPlacement::LoadPlacementData() {
    DishPlacement::LoadPlacementData();
    // Read after the base load, so that the image takes taps according to the unlock state that
    // load leaves behind.
    if (imgClick) imgClick->raycastTarget = isUnlock;
}

bool VegetabelDishPlacement::CheckReady() {
    return CurrentFood() == nullptr;
}

bool VegetabelDishPlacement::OnClicked() {
    station_content::PlayGameSound("snd_FoodClick");
    return SeverFood();
}

bool VegetabelDishPlacement::SeverFood() {
    FoodItem* food = CurrentFood();
    if (!OfferToCustomers()) return false;
    station_content::ReportServedFood(food->foodID());
    return true;
}

}  // namespace pantrova
