/*
 * Runs a serving tray: PutFoodIn takes a food, SeverFood hands it to a customer and ThrowAway
 * discards it. Taps arrive through a UIClickHandler on the tray's node, and OnHandleClick sends
 * them down the single or the double path. Both paths try to serve first; after a refusal the
 * single one shows the bin and the double one throws the food away. A food with isServe set can
 * still be the current one, so the paths check the flag before they act on it.
 */
#include "kitchen/stations/TrayPlacement.h"

#include <algorithm>

#include "config/MapConfigs.h"
#include "flow/UIClickHandler.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/StationContent.h"
#include "platform/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"

namespace pantrova {

namespace sc = station_content;

void TrayPlacement::Bind(PrefabBinder& b) {
    Placement::Bind(b);
    b.Value("indexOrder", indexOrder);
    b.Value("clickInterval", clickInterval);
    b.Field("trash", trash, false);
}

void TrayPlacement::Awake() {
    BindClickHandler();
}

// Runs from both Awake and Init, so the tray is bound whichever comes first. The check on
// clickHandler_ keeps it to one subscription; a second would handle every tap twice.
void TrayPlacement::BindClickHandler() {
    if (clickHandler_) return;
    // The layout may bring its own counter; otherwise the tray counts its taps itself.
    auto* handler = node().GetComponent<UIClickHandler>();
    if (!handler) {
        handler = node().AddComponent<UIClickHandler>();
        // Only a counter created here gets clickInterval; one from the layout keeps its own
        // interval.
        handler->interval = clickInterval;
    }
    clickHandler_ = handler;
    clickToken_ = handler->onClicked.Add([this](int count) { OnHandleClick(count); });
}

void TrayPlacement::OnDestroy() {
    // The listener captured this tray, so it has to be removed before the tray goes.
    if (auto* handler = clickHandler_.Get()) handler->onClicked.Remove(clickToken_);
    clickHandler_ = {};
    Placement::OnDestroy();
}

void TrayPlacement::OnTap() {
    // The counter on this node hears the same taps and reports them counted.
    if (!clickHandler_) Placement::OnTap();
}

void TrayPlacement::OnDoubleTap() {
    // Handled here as well, a double tap would act twice while the counter is present.
    if (!clickHandler_) Placement::OnDoubleTap();
}

void TrayPlacement::OnHandleClick(int count) {
    // TakeLockedTap comes before IsCanClick and is told whether this is a single tap. When it
    // takes the tap, nothing below runs.
    if (TakeLockedTap(count < 2) || !IsCanClick()) return;
    if (count < 2) {
        Count(OnClicked());
    } else {
        Count(OnDoubleClicled());
    }
}

const TrayAreaConfig* TrayPlacement::TrayConfig() const {
    const MapConfigs* map = sc::Map();
    return map ? map->trayareas.GetTrayAreaConfig(areaid) : nullptr;
}

void TrayPlacement::ShowMarker(bool show) {
    if (common.imgFood) common.imgFood->node().SetActive(show);
}

void TrayPlacement::Init() {
    BindClickHandler();
    Placement::Init();
    ShowMarker(false);
}

// If the tray record, the upgrade record, the player's level or the region is missing, loading
// ends early and leaves isUnlock and the panels as they were.
void TrayPlacement::LoadPlacementData() {
    trayConfig = TrayConfig();
    if (!trayConfig) return;
    const UpgradeConfig* area = sc::AreaUpgrade(areaid, 0);
    if (!area) return;
    std::optional<int> progress = sc::LineLevel(area->id);
    if (!progress) {
        Log::Debug("KHONG TIM THAY FOOD DATA: " + std::to_string(trayConfig->supplyMaterials.size()));
        return;
    }
    std::optional<int> region = sc::RegionLevel(trayConfig->areaId);
    if (!region) return;
    // The player's line level must reach the region's level: 1 against 2 shows the locked marker,
    // 2 against 2 opens the tray.
    if (*progress < *region) {
        common.SetUnlock(false, true);
    } else {
        isUnlock = true;
        common.SetUnlock(true);
    }
}

bool TrayPlacement::CheckPutFood(FoodItem* food) {
    if (!trayConfig || !food) return false;
    auto& accepted = trayConfig->supplyMaterials;
    return std::find(accepted.begin(), accepted.end(), food->foodID()) != accepted.end();
}

void TrayPlacement::PutFoodIn(FoodItem* food) {
    Placement::PutFoodIn(food);
    // The base class may not have taken the food, so the marker and the punch wait until it really
    // is the current one.
    if (!food || CurrentFood() != food) return;
    ShowMarker(true);
    food->Punch(0.4f);
}

bool TrayPlacement::OnClicked() {
    sc::PlayGameSound("snd_FoodClick");
    if (SeverFood()) return true;
    // An empty tray or a food already served ends in false without a refusal or a bin.
    if (FoodItem* food = CurrentFood(); food && !food->isServe) {
        Refuse();
        if (trash && !trash->ActiveSelf()) {
            // The scale is zeroed before the bin is switched on, so it grows from nothing instead
            // of flashing at full size. The ActiveSelf check above keeps repeated taps from
            // restarting the animation.
            trash->localScale = {0.f, 0.f};
            trash->SetActive(true);
            DoScale(trash, 1.f, 0.25f).SetEase(EaseType::OutBack).SetGroup(KitchenManager::TweenGroup());
        }
    }
    return false;
}

void TrayPlacement::CustomUpdate(float dt) {
    Placement::CustomUpdate(dt);
    // The bin goes with the food it was shown for.
    if (trash && trash->ActiveSelf() && (!CurrentFood() || CurrentFood()->isServe)) trash->SetActive(false);
}

bool TrayPlacement::ThrowAway() {
    FoodItem* food = CurrentFood();
    if (!food || food->isServe) return false;
    // The tray lets go of the food before its node is destroyed, so it does not keep pointing at
    // it.
    SetCurrentFood(nullptr);
    food->node().Destroy();
    ShowMarker(false);
    if (trash) trash->SetActive(false);
    sc::PlayGameSound("snd_Trash");
    if (auto* km = KitchenManager::Current()) km->AddMissionFail(LevelFailType::NO_TRASH, 1);
    return true;
}

void TrayTrash::OnTap() {
    auto* tray = node().GetComponentInParent<TrayPlacement>();
    // A tap on the bin does not pass through OnHandleClick, so the tray's IsCanClick has to be
    // asked here.
    if (tray && tray->IsCanClick()) tray->ThrowAway();
}

bool TrayPlacement::SeverFood() {
    FoodItem* food = CurrentFood();
    if (!food) {
        Log::Debug("FOOD NULL CMNR: " + std::to_string(trayConfig ? trayConfig->id : -1) +
                   " AREA : " + std::to_string(trayConfig ? trayConfig->areaId : areaid));
        return false;
    }
    if (food->isServe) return false;
    // On success the food is still read below for its id, so the hand-over must leave the object
    // alive. On failure it stays on the tray.
    if (!HandToCustomers(food)) {
        Log::Debug("KHONG CO CUSTOMER ODER FOOD: " + std::to_string(food->foodID()));
        return false;
    }
    ShowMarker(false);
    sc::ReportServedFood(food->foodID());
    return true;
}

bool TrayPlacement::OnDoubleClicled() {
    Log::Debug("DOUBLE CLICK");
    if (SeverFood()) return false;
    FoodItem* food = CurrentFood();
    if (!food) return false;
    if (food->isServe) return true;
    return ThrowAway();
}

// Asks the linked placements in order and returns the first that accepts the current food. With an
// empty tray they are asked about null, which their CheckPutFood has to cope with, as the tray's
// own does.
Placement* TrayPlacement::FreePlacement() {
    FoodItem* food = CurrentFood();
    for (Placement* p : placements)
        if (p && p->CheckPutFood(food)) return p;
    return nullptr;
}

}  // namespace pantrova
