/*
 * Adds the bin's supply material to a linked dish chosen by the leading-ingredients rule. The base
 * tap plays sound and punch and calls the TakeFood here.
 */
#include "kitchen/stations/IngredientPlacement.h"

#include "config/StationAreaConfigs.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/StationContent.h"

namespace pantrova {

bool IngredientPlacement::OnClicked() {
    if (!isUnlock) return false;
    return DishPlacement::OnClicked();
}

Placement* IngredientPlacement::FreePlacement() {
    if (!dishConfig) return nullptr;
    return station_content::DishFor(placements, dishConfig->supplyMaterial,
                                    station_content::DishRule::LeadingIngredients);
}

FoodItem* IngredientPlacement::TakeFood() {
    Placement* target = FreePlacement();
    if (!target) return nullptr;
    FoodItem* dish = target->CurrentFood();
    dish->AddIngredient(dishConfig->supplyMaterial);
    // The dish is returned only to tell the tap that it worked.
    return dish;
}

}  // namespace pantrova
