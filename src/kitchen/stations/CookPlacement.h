#pragma once
#include <string>

#include "kitchen/stations/Placement.h"

namespace pantrova {

class AnimationPlayer;
class AudioSource;
class CookerClock;
class PlacementItem;
struct CookAreaConfig;
struct FormulaConfig;
struct UpgradeConfig;

enum class CookerState { None = 0, Cooking = 1 };

// What the tutorials and displays read of a cooker.
class ICooker {
public:
    virtual ~ICooker() = default;
    virtual CookerState CookState() const = 0;
    virtual CookerClock* TheClock() const = 0;
    virtual float ProcessDuration() const = 0;
};

// A cooker: runs the food it holds through timed phases, each a recipe whose output the food
// becomes at the phase's end (raw, cooked, burnt). A tap moves the cooked food on before it
// burns; burnt food is thrown away and counts against the level.
class CookPlacement : public Placement, public ICooker {
public:
    static constexpr const char* kSmokeCooking = "khoithitsong";
    static constexpr const char* kSmokeBurnt = "khoithitchay";

    CookerState cookState = CookerState::None;
    CookerClock* theClock = nullptr;
    Node* panelAnimation = nullptr;
    float processDuration = 1.f;
    float timer = 0.f;
    const CookAreaConfig* cookConfig = nullptr;
    const FormulaConfig* foodTarget = nullptr;
    int phaseid = 1;
    int level = 0;
    PlacementItem* placementItem = nullptr;
    AnimationPlayer* smokeAnimation = nullptr;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    CookerState CookState() const override { return cookState; }
    CookerClock* TheClock() const override { return theClock; }
    float ProcessDuration() const override { return processDuration; }

    void LoadPlacementData() override;
    void Init() override;
    bool CheckPutFood(FoodItem* food) override;
    void PutFoodIn(FoodItem* food) override;
    void MakeFood() override;
    void CustomUpdate(float dt) override;
    bool OnClicked() override;
    bool OnDoubleClicled() override;
    void RemoveRuinBySecondChane() override;

    virtual void OnNotifyFoodPlaced(Placement* /*placement*/) {}
    virtual void OnNotifyFoodTaken(Placement* /*placement*/) {}
    virtual bool IsAutoStart() { return false; }
    virtual void SetImageMachine(const UpgradeConfig& /*upgrade*/) {}
    virtual void RemoveFoodRuin();
    virtual void OnStartCooking();
    virtual void OnCompleteCooking();
    virtual bool InstantCook();

    // Seconds of the running phase at the station's upgrade level; -1 without an area record.
    float PhaseFormulaTime() const;
    // The recipe of phase `phase` (1 cooking, 2 burning); none for any other phase.
    const FormulaConfig* PhaseRecipe(int phase) const;

    // Whether a sound loop of this cooker is playing (for displays and tests).
    bool IsWorkLoopPlaying() const;
    bool IsBurntLoopPlaying() const;

protected:
    // The shared stop of a tap that moved or used the food: clock, timer, effect and loops.
    void StopCooking();
    void StopLoops();
    void SetSmoke(const std::string& name);
    void ShowAnimation(bool show);
    void ClearMachine();
    // Throws the held food away; `counted` reports it against the level.
    void ThrowAway(bool counted);

private:
    AudioSource* Loop(AudioSource*& source, const std::string& name);

    Node* clockNode_ = nullptr;
    Node* smokeNode_ = nullptr;
    AudioSource* workLoop_ = nullptr;
    AudioSource* burntLoop_ = nullptr;
};

}  // namespace pantrova
