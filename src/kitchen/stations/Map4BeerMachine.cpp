/*
 * Brews a drink, holds it, and starts the next brew once a customer accepts it. The end of a phase
 * creates the drink from the recipe's output and stores it as the held food; a tap offers it and,
 * on success, resets the phase and restarts cooking. The machine's look comes from its area's
 * upgrade record, as a template instance, an icon or both.
 */
#include "kitchen/stations/Map4BeerMachine.h"

#include "config/FormulaConfig.h"
#include "config/UpgradeConfig.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/PlacementItem.h"
#include "kitchen/stations/StationContent.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/widgets/Image.h"

namespace pantrova {

namespace sc = station_content;

void Map4BeerMachine::Bind(PrefabBinder& b) {
    BeerMachinePlacement::Bind(b);
    b.Value("isHaveImage", isHaveImage);
}

// The record passed in is ignored: the area's record at this station's own level is shown.
void Map4BeerMachine::SetImageMachine(const UpgradeConfig& /*upgrade*/) {
    const UpgradeConfig* shown = sc::AreaUpgrade(areaid, level);
    if (!shown) return;
    std::shared_ptr<const Prefab> prefab;
    if (!shown->placementTemplate.empty())
        prefab = LoaderUtility::Instance().GetAsset<Prefab>(shown->placementTemplate);
    Node* parent = common.panelUnlock ? common.panelUnlock : &node();
    Node* made = prefab ? prefab->Instantiate(parent) : nullptr;
    if (made) {
        made->SetAsFirstSibling();  // drawn behind the rest of the station
        placementItem = made->GetComponent<PlacementItem>();
        if (placementItem) {
            placementItem->Init();
            placementItem->SetLevel(shown->level);
        }
    }
    // The icon stands in when no template could be made; isHaveImage shows it beside one as well.
    if ((!made || isHaveImage) && common.imgFood)
        common.imgFood->picture = shown->sprIcon.empty() ? shown->sprItem : shown->sprIcon;
}

void Map4BeerMachine::OnCompleteCooking() {
    CookPlacement::OnCompleteCooking();
    if (!foodTarget) return;
    FoodItem* drink = CreateFood(foodTarget->output);
    if (!drink) return;
    if (CurrentFood() || !CheckPutFood(drink)) {
        // One drink at a time: a refused brew would lie on the machine held by nobody.
        Log::Debug("KHONG DU DIEU KIEN");
        drink->node().Destroy();
        return;
    }
    SetCurrentFood(drink);
    drink->node().SetParent(FoodAnchor());
}

void Map4BeerMachine::SoundClick() {
    sc::PlayGameSound("snd_FoodClick");
}

bool Map4BeerMachine::OnClicked() {
    if (!isUnlock) return false;
    FoodItem* drink = CurrentFood();
    if (!drink || !HandToCustomers(drink)) {
        SoundClick();
        return false;
    }
    sc::ReportServedFood(drink->foodID());
    phaseid = 1;
    // Letting go now frees the machine for the next brew. The callback given to the customers
    // still destroys the served drink and spares a newer one.
    SetCurrentFood(nullptr);
    OnStartCooking();
    SoundClick();
    return true;
}

}  // namespace pantrova
