/*
 * Moves the ingredient held here onto a linked dish. The tap calls TakeFood, which adds the supply
 * material to the dish FreePlacement picks, and then clears the held item.
 */
#include "kitchen/stations/DIshIngredientPlacement.h"

#include "config/StationAreaConfigs.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/StationContent.h"

namespace pantrova {

bool DIshIngredientPlacement::OnClicked() {
    SoundClick();
    if (!TakeFood()) return false;
    // TakeFood returns the dish and leaves the held item alone, so the used copy has to go here.
    if (FoodItem* own = CurrentFood()) {
        SetCurrentFood(nullptr);
        own->node().Destroy();
    }
    return true;
}

Placement* DIshIngredientPlacement::FreePlacement() {
    if (!dishConfig) return nullptr;
    return station_content::DishFor(placements, dishConfig->supplyMaterial,
                                    station_content::DishRule::BaseLeads);
}

FoodItem* DIshIngredientPlacement::TakeFood() {
    if (!CurrentFood()) return nullptr;
    Placement* target = FreePlacement();
    if (!target) return nullptr;
    FoodItem* dish = target->CurrentFood();
    dish->AddIngredient(dishConfig->supplyMaterial);
    return dish;
}

}  // namespace pantrova
