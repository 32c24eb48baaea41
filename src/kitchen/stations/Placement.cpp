/*
 * Shared behaviour of kitchen stations: holding one food, passing it on, creating foods, and
 * answering refused or locked taps. Bind reads the layout values; Init turns them into a type and
 * linked stations, subscribes to the pause and end events and loads the station's data, and until
 * then Update does nothing. Food enters through PutFoodIn when CheckPutFood agrees, and leaves
 * through TakeFood or a customer. The held-food reference is the state that CheckReady and
 * FreePlacement go by.
 */
#include "kitchen/stations/Placement.h"

#include "config/FoodConfig.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/stations/FoodItem.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"

namespace pantrova {

Placement::~Placement() = default;

FoodItem* Placement::CurrentFood() const {
    return currentFood_.Get();
}
void Placement::SetCurrentFood(FoodItem* food) {
    currentFood_ = food;
}

bool Placement::HandToCustomers(FoodItem* food) {
    auto* customers = CustomerManager::Current();
    // The callback keeps a reference object instead of the raw pointer, so a food destroyed in the
    // meantime reads as null in ClearServed.
    ObjectRef<FoodItem> served(food);
    return customers && customers->OrderPlacement(food, [this, served] { ClearServed(served); });
}

void Placement::ClearServed(ObjectRef<FoodItem> served) {
    // Only the food that was served: a station that refills at once may hold the next already.
    FoodItem* food = served.Get();
    if (!food) return;
    if (CurrentFood() == food) SetCurrentFood(nullptr);
    food->node().Destroy();
}

void Placement::ClearFood() {
    if (FoodItem* food = CurrentFood()) {
        SetCurrentFood(nullptr);
        food->node().Destroy();
        return;
    }
    // CreateFood parents a food here before it is put in, so one can lie below the station without
    // being held. One call removes one item.
    if (auto* stray = node().GetComponentInChildren<FoodItem>(true)) stray->node().Destroy();
}

void Placement::Bind(PrefabBinder& b) {
    b.Field("panelUnlock", common.panelUnlock, false);
    b.Field("panelLock", common.panelLock, false);
    b.Field("panelFood", common.panelFood, false);
    b.Field("imgFood", common.imgFood, false);
    b.Value("areaid", areaid);
    // Stays a plain number until Init casts it to PlacementType.
    b.Value("type", typeValue_);
    // Linked stations by their path below the kitchen table, in hand-on order.
    b.Value("placements", linkPaths_);
}

void Placement::Refuse() {
    KitchenLinks::Presentation().PlaySound(kRefusedSound);
    Node* shaken = common.panelUnlock ? common.panelUnlock : &node();
    if (!CurrentTweens()) return;
    // The last shake is finished first, so refusals in a row never walk the station away.
    DoKill(shaken, true);
    DoPunchPosition(shaken, {8.f, 0.f}, 0.3f, 6, 0.5f).SetGroup(KitchenManager::TweenGroup());
}

void Placement::OnTap() {
    if (!TakeLockedTap(true)) ClickableItem::OnTap();
}

void Placement::OnDoubleTap() {
    if (!TakeLockedTap(false)) ClickableItem::OnDoubleTap();
}

bool Placement::TakeLockedTap(bool single) {
    if (isUnlock) return false;
    // A double tap arrives with single false, so a locked station swallows it without a cue.
    if (single && common.opensWithUpgrade && IsCanClick()) RefuseLocked();
    return true;
}

void Placement::RefuseLocked() {
    KitchenLinks::Presentation().PlaySound(kLockedSound);
    // The cue has already sounded, so a station without a lock marker is still heard, just not
    // shaken.
    if (!common.panelLock || !CurrentTweens()) return;
    DoKill(common.panelLock, true);
    DoPunchPosition(common.panelLock, {8.f, 0.f}, 0.3f, 6, 0.5f).SetGroup(KitchenManager::TweenGroup());
}

const LevelCurrentData* Placement::CurrentLevel() {
    // The running kitchen's level comes first; the entry's level serves while there is no manager
    // or it has no data.
    if (auto* km = KitchenManager::Current(); km && km->LevelData()) return km->LevelData();
    return KitchenLinks::Entry().LevelData();
}

void Placement::Init() {
    type = static_cast<PlacementType>(typeValue_);
    // Without any paths, links that were set by other means are kept.
    if (!linkPaths_.empty()) {
        placements.clear();
        KitchenTable* table = node().GetComponentInParent<KitchenTable>();
        // Paths start at the table above this station, or at the parent node when there is no
        // table.
        Node* root = table ? &table->node() : node().Parent();
        for (auto& path : linkPaths_) {
            Node* n = root ? root->Find(path) : nullptr;
            Placement* p = n ? n->GetComponent<Placement>() : nullptr;
            if (p) {
                placements.push_back(p);
            } else {
                Log::Error("station " + node().Path() + ": linked station '" + path + "' not found");
            }
        }
    }
    // Init can run again; dropping the earlier callbacks first keeps the station from being
    // notified twice.
    Unsubscribe();
    if (auto* km = KitchenManager::Current()) {
        subscribedTo_ = km;
        pauseToken_ = km->CallbackPauses().Add([this](bool p) { OnPause(p); });
        endToken_ = km->CallbackEndGames().Add([this](bool e) { OnEndGame(e); });
    }
    // The station counts as locked until LoadPlacementData says otherwise. That call comes last,
    // so overrides find the type and links already resolved.
    isUnlock = false;
    initialised_ = true;
    LoadPlacementData();
}

void Placement::Unsubscribe() {
    // The tokens belong to the manager they came from, so the stored one is used, not whichever is
    // current.
    if (auto* owner = subscribedTo_.Get()) {
        auto* km = static_cast<KitchenManager*>(owner);
        km->CallbackPauses().Remove(pauseToken_);
        km->CallbackEndGames().Remove(endToken_);
    }
    subscribedTo_ = {};
}

void Placement::OnDestroy() {
    Unsubscribe();
}

void Placement::OnPause(bool pause) {
    isPause = pause;
}

void Placement::OnEndGame(bool endGame) {
    isEndGame = endGame;
}

void Placement::Update(float dt) {
    if (!initialised_) return;
    // After the end of the level stations keep running even under a pause (food keeps burning).
    if (isPause && !isEndGame) return;
    CustomUpdate(dt);
}

bool Placement::CheckReady() {
    return currentFood_.Get() != nullptr;
}

void Placement::TakeFoodTo(Placement* theOther) {
    if (!theOther || !currentFood_) return;
    theOther->PutFoodIn(TakeFood());
}

// Only the reference is cleared; the food's node stays where it is until the receiver moves or
// destroys it.
FoodItem* Placement::TakeFood() {
    FoodItem* food = currentFood_.Get();
    currentFood_ = {};
    return food;
}

void Placement::PutFoodIn(FoodItem* food) {
    // A refused food is neither moved nor destroyed. A caller that has just created it must
    // compare CurrentFood() afterwards and clean up, as DishPlacement::TakeFood does.
    if (!CheckPutFood(food)) {
        Log::Debug("KHONG DU DIEU KIEN");
        return;
    }
    currentFood_ = food;
    food->UpdateImage();
    food->node().SetParent(FoodAnchor());
}

Placement* Placement::FreePlacement() {
    // List order decides: with the first link locked, the second holding food and the third
    // unlocked and empty, the third is returned.
    for (Placement* p : placements)
        if (p && p->isUnlock && !p->CheckReady()) return p;
    return nullptr;
}

FoodItem* Placement::CreateFood(int id) {
    return CreateFoodUnder(id, FoodAnchor());
}

FoodItem* Placement::CreateFoodUnder(int id, Node* parent) {
    const LevelCurrentData* level = CurrentLevel();
    const FoodConfig* record = level ? level->foods.FoodConfig(id) : nullptr;
    if (!record || !parent) return nullptr;
    std::shared_ptr<const Prefab> prefab;
    if (!record->foodTemplate.empty())
        prefab = LoaderUtility::Instance().GetAsset<Prefab>(record->foodTemplate);
    if (!prefab) {
        Log::Error("KHONG TIM THAY FOOD PREFAB: " + std::to_string(id));
        return nullptr;
    }
    Node* made = prefab->Instantiate(parent);
    FoodItem* food = made ? made->GetComponent<FoodItem>() : nullptr;
    if (!food) {
        Log::Error("food template " + record->foodTemplate + " of food " + std::to_string(id) +
                   " has no FoodItem");
        // The clone already hangs under the parent, so it must be destroyed or it would stay there
        // unused.
        if (made) made->Destroy();
        return nullptr;
    }
    // Until Init gives the clone its record, foodID() answers -1 and no station could match it.
    food->Init(*record);
    return food;
}

}  // namespace pantrova
