/*
 * Serves the one held drink straight to a customer on a tap; the click sounds either way, and a
 * failed serve adds the refusal cue.
 */
#include "kitchen/stations/DrinkPlacement.h"

#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/StationContent.h"

namespace pantrova {

void DrinkPlacement::Bind(PrefabBinder& b) {
    DishPlacement::Bind(b);
    b.Value("indexOrder", indexOrder);
}

FoodItem* DrinkPlacement::TakeFood() {
    // OfferToCustomers answers only yes or no, so the drink is fetched first.
    FoodItem* drink = CurrentFood();
    return OfferToCustomers() ? drink : nullptr;
}

bool DrinkPlacement::OnClicked() {
    bool served = false;
    if (FoodItem* drink = TakeFood()) {
        station_content::ReportServedFood(drink->foodID());
        served = true;
    }
    SoundClick();
    if (!served) Refuse();  // empty, or nobody ordered it
    return served;
}

}  // namespace pantrova
