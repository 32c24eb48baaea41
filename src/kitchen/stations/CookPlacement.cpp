/*
 * Runs a cooker as a small phase machine: phase 1 cooks, phase 2 burns, and a phaseid above 2
 * means the food is ruined. LoadPlacementData has to run before Init, which relies on the config
 * and the unlock flag it sets. CustomUpdate then counts the timer down, and OnCompleteCooking
 * moves to the next phase, changes the held food into the recipe's output and either starts the
 * next phase or hands a product to a linked station. Taps move food onward or throw ruined food
 * away, and both paths silence the loops.
 */
#include "kitchen/stations/CookPlacement.h"

#include "config/MapConfigs.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/LevelCurrentData.h"
#include "kitchen/stations/CookerClock.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/PlacementItem.h"
#include "kitchen/stations/StationContent.h"
#include "platform/AudioSource.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/prefab/Prefab.h"
#include "platform/widgets/Image.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

namespace sc = station_content;

void CookPlacement::Bind(PrefabBinder& b) {
    Placement::Bind(b);
    // Behaviours of child nodes are bound after their parent: these are found at Awake.
    b.Field("theClock", clockNode_, false);
    b.Field("panelAnimation", panelAnimation, false);
    b.Field("smokeAnimation", smokeNode_, false);
}

void CookPlacement::Awake() {
    if (clockNode_ && !theClock) theClock = clockNode_->GetComponent<CookerClock>();
    if (smokeNode_ && !smokeAnimation) smokeAnimation = smokeNode_->GetComponent<AnimationPlayer>();
}

void CookPlacement::OnEnable() {
    ShowAnimation(false);
}

void CookPlacement::OnDisable() {
    // Leaving the scene (or hiding the cooker) must not leave a sizzle running.
    StopLoops();
}

void CookPlacement::LoadPlacementData() {
    const MapConfigs* map = sc::Map();
    cookConfig = map ? map->cookareas.GetCookAreaConfig(areaid) : nullptr;
    if (!cookConfig) return;
    // The entry for level 0 only supplies the id under which the player's progress is stored; the
    // entry for the level actually reached is looked up further down.
    const UpgradeConfig* upgrade = sc::AreaUpgrade(areaid, 0);
    if (!upgrade) return;
    std::optional<int> progress = sc::LineLevel(upgrade->id);
    if (!progress) {
        common.SetUnlock(false);
        return;
    }
    level = *progress;
    // Where a region level exists, it is the threshold: progress 1 against region level 2 stays
    // locked, progress 2 opens the machine. This branch returns before any placement prefab is
    // made, so placementItem is not set here.
    if (std::optional<int> region = sc::RegionLevel(cookConfig->areaId)) {
        if (*progress < *region) {
            common.SetUnlock(false, true);
        } else {
            isUnlock = true;
            common.SetUnlock(true);
            SetImageMachine(*upgrade);
        }
        return;
    }
    const UpgradeConfig* shown = sc::AreaUpgrade(areaid, *progress);
    if (!shown) {
        common.SetUnlock(false);
        return;
    }
    isUnlock = true;
    common.SetUnlock(true);
    std::shared_ptr<const Prefab> prefab;
    if (!shown->placementTemplate.empty())
        prefab = LoaderUtility::Instance().GetAsset<Prefab>(shown->placementTemplate);
    if (prefab) {
        Node* made = prefab->Instantiate(FoodAnchor());
        placementItem = made ? made->GetComponent<PlacementItem>() : nullptr;
        if (placementItem) {
            placementItem->Init();
            placementItem->SetLevel(shown->level);
        }
    } else if (common.imgFood) {
        common.imgFood->picture = shown->sprIcon.empty() ? shown->sprItem : shown->sprIcon;
    }
}

void CookPlacement::Init() {
    Placement::Init();
    phaseid = 1;
    if (theClock) theClock->Complete();
    ClearMachine();
    if (!cookConfig) return;
    // A locked machine stays cold: one that brews onto itself would otherwise serve from it.
    if (IsAutoStart() && isUnlock) {
        cookState = CookerState::Cooking;
        OnStartCooking();
    } else {
        foodTarget = nullptr;
    }
}

void CookPlacement::ClearMachine() {
    if (placementItem) placementItem->Clear();
}

bool CookPlacement::CheckPutFood(FoodItem* food) {
    return cookConfig && food && food->foodID() == cookConfig->supplyMaterial;
}

void CookPlacement::PutFoodIn(FoodItem* food) {
    Placement::PutFoodIn(food);
    // The base class may leave the station empty, so cooking starts only if food is really held.
    // The phase is reset here because taking or discarding the previous food leaves phaseid at 2
    // or 3.
    if (CurrentFood()) {
        phaseid = 1;
        OnStartCooking();
    }
}

void CookPlacement::MakeFood() {
    Placement* free = FreePlacement();
    if (!free) {
        Log::Debug("KHONG CO PLACEMENT FREE");
        return;
    }
    if (!cookConfig) {
        Log::Debug("KHONG TIM THAY CONFIG");
        return;
    }
    FoodItem* food = free->CreateFood(cookConfig->supplyMaterial);
    free->PutFoodIn(food);
    // A product the linked station refused would lie there held by nobody.
    if (food && free->CurrentFood() != food) food->node().Destroy();
}

// Null means there is nothing to cook in that phase, which OnStartCooking and OnCompleteCooking
// both use to stop. Phases above 2 always give null.
const FormulaConfig* CookPlacement::PhaseRecipe(int phase) const {
    if (!cookConfig) return nullptr;
    if (phase == 1) return sc::Recipe(cookConfig->phaseFormulaId1);
    if (phase == 2) return sc::Recipe(cookConfig->phaseFormulaId2);
    return nullptr;
}

// The station's level indexes the phase's list: with phaseTime1 of 8, 6, 5 and level 2, phase 1
// lasts 5 seconds. Only the burning phase is scaled by the relaxed factor.
float CookPlacement::PhaseFormulaTime() const {
    if (!cookConfig) return -1.f;
    const std::vector<int32_t>& times = phaseid == 1 ? cookConfig->phaseTime1 : cookConfig->phaseTime2;
    if (level < 0 || level >= static_cast<int>(times.size())) {
        // Content must give every upgrade level a time; a missing one ends the phase at once
        // rather than reading past the list.
        Log::Error("cooker " + node().Path() + ": no phase " + std::to_string(phaseid) + " time for level " +
                   std::to_string(level));
        return 0.f;
    }
    float seconds = static_cast<float>(times[static_cast<size_t>(level)]);
    return phaseid == 2 ? seconds * KitchenManager::RelaxedFactor(KitchenManager::kRelaxedBurn) : seconds;
}

// Limited to phase 1, so the booster never makes food burn at once.
bool CookPlacement::InstantCook() {
    auto* km = KitchenManager::Current();
    return phaseid == 1 && km && km->IsHasBooster(BoosterType::INSTANT_COOK);
}

// Takes the member pointer by reference so that the source made on first use is kept and reused by
// later calls.
AudioSource* CookPlacement::Loop(AudioSource*& source, const std::string& name) {
    if (!source) source = node().AddComponent<AudioSource>();
    source->SetClip("Sounds/Games/" + name);
    source->loop = true;
    // The cooker's own players follow the sound switch like every other effect.
    if (SoundManager::HasInstance()) source->SetMute(SoundManager::Instance()->isSound);
    return source;
}

void CookPlacement::StopLoops() {
    if (workLoop_) workLoop_->Stop();
    if (burntLoop_) burntLoop_->Stop();
}

bool CookPlacement::IsWorkLoopPlaying() const {
    return workLoop_ && workLoop_->IsPlaying();
}
bool CookPlacement::IsBurntLoopPlaying() const {
    return burntLoop_ && burntLoop_->IsPlaying();
}

void CookPlacement::ShowAnimation(bool show) {
    if (panelAnimation) panelAnimation->SetActive(show);
}

void CookPlacement::SetSmoke(const std::string& name) {
    if (!smokeAnimation) return;
    smokeAnimation->Play(name, true);
}

void CookPlacement::OnStartCooking() {
    if (!cookConfig) return;
    foodTarget = PhaseRecipe(phaseid);
    // Without a recipe nothing has changed yet: the state, the timer and the sounds stay as they
    // were.
    if (!foodTarget) return;
    cookState = CookerState::Cooking;
    if (placementItem) placementItem->StartCook();
    // Completion may call back into this method. With three free linked stations and auto-gather,
    // one call fills all three in turn, and the recursion ends when no station is free.
    if (InstantCook()) {
        OnCompleteCooking();
        return;
    }
    processDuration = timer = PhaseFormulaTime();
    const std::string& sound = phaseid == 2 ? cookConfig->audioBurnt : cookConfig->audioWork;
    if (!sound.empty()) Loop(phaseid == 2 ? burntLoop_ : workLoop_, sound)->Play();
    if (panelAnimation) {
        ShowAnimation(true);
        SetSmoke(kSmokeCooking);
    }
}

void CookPlacement::CustomUpdate(float dt) {
    if (cookState == CookerState::Cooking) {
        if (theClock) theClock->Make(phaseid == 1, timer, processDuration);
        if (placementItem) placementItem->ProgressCook(timer, processDuration);
        // Time past zero is dropped, since the next phase sets its own timer: 0.5 left at 0.2 per
        // frame gives 0.3, 0.1, then -0.1 and completion on the third frame.
        timer -= dt;
        if (timer <= 0.f) OnCompleteCooking();
        return;
    }
    // An idle self-starting machine polls for a free linked station each frame. The phase must
    // return to 1, as the last completion moved it on.
    if (cookConfig && IsAutoStart() && isUnlock && FreePlacement()) {
        phaseid = 1;
        OnStartCooking();
    }
}

void CookPlacement::OnCompleteCooking() {
    ShowAnimation(false);
    // Only the work loop ends with its phase. The burnt loop plays on over ruined food until
    // StopLoops is called.
    if (phaseid == 1) {
        if (workLoop_) workLoop_->Stop();
        if (cookConfig) sc::PlayGameSound(cookConfig->audioEnd);
    }
    if (placementItem) placementItem->CompleteCook();
    cookState = CookerState::None;
    // From here on phaseid names the coming phase, while foodTarget is still the recipe just
    // finished; its output must be applied before OnStartCooking replaces it.
    ++phaseid;
    if (theClock) theClock->Complete();
    if (FoodItem* food = CurrentFood(); food && foodTarget) {
        const LevelCurrentData* data = CurrentLevel();
        if (const FoodConfig* output = data ? data->foods.FoodConfig(foodTarget->output) : nullptr)
            food->SetConfig(*output);
    }
    if (phaseid > 2) {
        if (auto* km = KitchenManager::Current()) km->AddMissionFail(LevelFailType::NO_BURN, 1);
        ShowAnimation(true);
        SetSmoke(kSmokeBurnt);
        return;
    }
    if (!cookConfig) return;
    const FormulaConfig* next = PhaseRecipe(phaseid);
    // Food with no second recipe cannot burn, nor can any in the first tutorial level. With an
    // auto-gather count of 0 it simply waits, done, for a tap.
    if (!next || sc::IsFirstTutorialLevel()) {
        if (cookConfig->autoGatherCount == 0) return;
        Placement* before = FreePlacement();
        MakeFood();
        Placement* after = FreePlacement();
        // A product that could not be placed leaves the same station free: starting again
        // would only fail again, at once with instant cooking.
        if (!after || after == before) {
            if (theClock) theClock->Complete();
            return;
        }
        phaseid = 1;
    } else if (phaseid == 2) {
        auto* km = KitchenManager::Current();
        // Stopping here leaves phaseid at 2 with the state idle, so the food stays cooked and
        // never starts to burn.
        if (km && km->IsHasBooster(BoosterType::SUPER_COOKER)) return;
    }
    OnStartCooking();
}

// Leaves phaseid and the held food alone; the next start from PutFoodIn or CustomUpdate resets the
// phase.
void CookPlacement::StopCooking() {
    if (theClock) theClock->Complete();
    timer = 0.f;
    cookState = CookerState::None;
    ShowAnimation(false);
    StopLoops();
}

bool CookPlacement::OnClicked() {
    if (phaseid > 2) {
        RemoveFoodRuin();
        return false;
    }
    Placement* other = FreePlacement();
    // The linked station decides whether the food is ready for it. Food in its burning phase can
    // still be moved, and StopCooking then cuts the burn short. An empty cooker ignores the tap
    // without a refusal.
    if (!other || !other->CheckPutFood(CurrentFood())) {
        if (CurrentFood()) Refuse();  // not done yet, or nowhere for it to go
        return false;
    }
    TakeFoodTo(other);
    StopCooking();
    sc::PlayGameSound("snd_FoodClick");
    return true;
}

bool CookPlacement::OnDoubleClicled() {
    Log::Debug("PHASE: " + std::to_string(phaseid));
    if (phaseid < 3) return false;
    RemoveFoodRuin();
    return true;
}

// Counted is true for a player's discard, which adds to the no-trash failures. An empty station
// returns first, so a repeated tap adds nothing.
void CookPlacement::ThrowAway(bool counted) {
    FoodItem* food = CurrentFood();
    if (!food) return;
    if (counted)
        if (auto* km = KitchenManager::Current()) km->AddMissionFail(LevelFailType::NO_TRASH, 1);
    // The station lets go of the food before its node is destroyed, so it never points at a dead
    // item.
    SetCurrentFood(nullptr);
    food->node().Destroy();
    ShowAnimation(false);
    StopLoops();
    sc::PlayGameSound("snd_FoodBin");
}

void CookPlacement::RemoveFoodRuin() {
    ThrowAway(true);
}

// Clears only ruined food, without charging the player for the waste; food still cooking or done
// stays.
void CookPlacement::RemoveRuinBySecondChane() {
    if (phaseid > 2) ThrowAway(false);
}

}  // namespace pantrova
