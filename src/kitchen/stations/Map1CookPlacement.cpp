/*
 * On a tap, hands the cooker's food to a linked dish as an ingredient, then empties and stops the
 * cooker. Past phase 2 the tap removes the ruined food instead.
 */
#include "kitchen/stations/Map1CookPlacement.h"

#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/StationContent.h"

namespace pantrova {

Placement* Map1CookPlacement::FreePlacement() {
    FoodItem* own = CurrentFood();
    if (!own) return nullptr;
    return station_content::DishFor(placements, own->foodID(), station_content::DishRule::LeadingIngredients);
}

FoodItem* Map1CookPlacement::TakeFood() {
    Placement* target = FreePlacement();
    if (!target) return nullptr;
    FoodItem* dish = target->CurrentFood();
    // FreePlacement finds a dish only while a food is held, so CurrentFood() is not null here.
    dish->AddIngredient(CurrentFood()->foodID());
    return dish;
}

bool Map1CookPlacement::OnClicked() {
    if (phaseid > 2) {
        RemoveFoodRuin();
        return true;
    }
    // With no dish to take it, the food stays and its phase keeps running.
    if (!TakeFood()) return false;
    // The dish made its own ingredient item; the cooker's copy is used up.
    if (FoodItem* own = CurrentFood()) {
        SetCurrentFood(nullptr);
        own->node().Destroy();
    }
    StopCooking();
    station_content::PlayGameSound("snd_FoodClick");
    return true;
}

}  // namespace pantrova
