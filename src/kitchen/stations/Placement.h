#pragma once
#include <string>
#include <vector>

#include "kitchen/stations/ClickableItem.h"
#include "kitchen/stations/PlacementCommon.h"
#include "platform/Object.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class FoodItem;
class KitchenTable;
struct FoodConfig;
struct LevelCurrentData;

enum class PlacementType { COOK = 0, DISH = 1, TRAY = 2 };

// One station of the kitchen. It holds at most one food item (and owns it while it holds it),
// hands food on to its linked stations in their fixed order, and follows the pause and the end
// of the level. Concrete stations fill in the contract below; overrides of Init call the base
// first.
class Placement : public ClickableItem, public Bindable {
public:
    PlacementCommon common;
    int areaid = 0;
    PlacementType type = PlacementType::COOK;
    std::vector<Placement*> placements;
    bool isUnlock = false;
    bool isPause = false;
    bool isEndGame = false;

    ~Placement() override;

    void Bind(PrefabBinder& b) override;
    void Update(float dt) override;
    void OnDestroy() override;

    bool CheckReady() override;

    virtual void OnPause(bool pause);
    virtual void OnEndGame(bool endGame);
    virtual void Init();
    virtual void LoadPlacementData() {}
    virtual void CustomUpdate(float /*dt*/) {}
    virtual void TakeFoodTo(Placement* theOther);
    virtual FoodItem* TakeFood();
    virtual void PutFoodIn(FoodItem* food);
    virtual void MakeFood() {}
    virtual bool CheckPutFood(FoodItem* /*food*/) { return false; }
    virtual Placement* FreePlacement();
    // Second chance of a broken no-burn rule: cookers throw their burnt food away.
    virtual void RemoveRuinBySecondChane() {}

    // A tap that did nothing useful: the refusal cue and a short shake of the station.
    void Refuse();
    static constexpr const char* kRefusedSound = "Sounds/Games/snd_Refused";
    // A locked station takes no taps: its marker answers with the locked cue and a shake, a
    // station not drawn stays silent.
    void OnTap() override;
    void OnDoubleTap() override;
    // True when the station is locked and the tap was answered here.
    bool TakeLockedTap(bool single);
    void RefuseLocked();
    static constexpr const char* kLockedSound = "Sounds/UI/Commons/refuse";

    // Clones food `id` of the level under this station's food anchor; it is not put in.
    FoodItem* CreateFood(int id);
    // Clones food `id` of the level being played under `parent`; none when it cannot.
    static FoodItem* CreateFoodUnder(int id, Node* parent);

    FoodItem* CurrentFood() const;
    void SetCurrentFood(FoodItem* food);
    // Offers `food` to the waiting customers; once it has flown to the one who ordered it, it
    // goes from here. False when nobody takes it.
    bool HandToCustomers(FoodItem* food);
    // Destroys the held food, or when nothing is held the first food item left below.
    void ClearFood();
    bool IsInitialised() const { return initialised_; }
    // The anchor food items are placed under (the station itself when the layout names none).
    Node* FoodAnchor() { return common.panelFood ? common.panelFood : &node(); }

    // The level being played, for food lookups.
    static const LevelCurrentData* CurrentLevel();

protected:
    void Unsubscribe();

    ObjectRef<FoodItem> currentFood_;

private:
    void ClearServed(ObjectRef<FoodItem> served);

    bool initialised_ = false;
    ObjectRef<Component> subscribedTo_;
    int pauseToken_ = 0;
    int endToken_ = 0;
    std::vector<std::string> linkPaths_;
    int typeValue_ = 0;
};

}  // namespace pantrova
