/*
 * Runs one seat through a customer's visit. MoveIn claims a free figure and copies the order,
 * Arrive opens the card and starts the clock, and CustomUpdate then wears down the patience that
 * sets the feeling. A served food leaves foodOrders when its flight starts but pays only when it
 * lands, with servesInFlight_ counting those in between. The visit ends in MoveOut, after the last
 * landing or when time runs out, and customerId tells a late landing whether its customer is still
 * there.
 */
#include "kitchen/CustomerPlacement.h"

#include <algorithm>

#include "config/FoodConfig.h"
#include "config/MapConfigs.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/ILevelTarget.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/stations/FoodItem.h"
#include "platform/Engine.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/tween/NodeTweens.h"

namespace pantrova {

void CustomerPlacement::Bind(PrefabBinder& b) {
    Placement::Bind(b);
    b.Field("order", order, false);
}

float CustomerPlacement::Patience() const {
    auto* km = KitchenManager::Current();
    return km ? km->TimeWaiting() : 0.f;
}

void CustomerPlacement::Init() {
    Placement::Init();
    customerId = -1;
    isFree = true;
    isUnlock = true;
}

// True again as soon as MoveOut has run, even while the last figure is still walking away, because
// the seat no longer holds it.
bool CustomerPlacement::CheckReady() {
    return foodOrders.empty() && isFree;
}

void CustomerPlacement::OnPause(bool pause) {
    Placement::OnPause(pause);
    if (auto* c = customer_.Get()) c->PauseGame(pause);
}

void CustomerPlacement::OnEndGame(bool endGame) {
    Placement::OnEndGame(endGame);
    if (endGame) {
        isWaiting = false;
    } else if (customer_ && !isMoving) {
        // Only a customer who has sat down and not left waits again; empty seats stay empty.
        isWaiting = true;
    }
}

// Returns false when the seat is taken or no figure is free, and then the callback is not kept. On
// success the seat counts as occupied from the start of the walk, so no second customer can be
// sent to it.
bool CustomerPlacement::MoveIn(const CustomerTimeline& entry, int id, std::function<void()> callback) {
    if (customer_) return false;
    customerId = id;
    auto* manager = CustomerManager::Current();
    Customer* figure = manager ? manager->FreeCustomer() : nullptr;
    if (!figure) return false;
    customer_ = figure;
    totalCoin = 0;
    isMoving = true;
    isFree = false;
    foodOrders = entry.foods;
    figure->Dress(id);
    figure->PauseGame(isPause && !isEndGame);
    figure->MoveIn(this, [this, callback = std::move(callback)]() mutable { Arrive(std::move(callback)); });
    return true;
}

void CustomerPlacement::Arrive(std::function<void()> callback) {
    if (!customer_) Log::Error("CUSTOME ANIMATION: ORDER NULL");
    SetFeeling(CustomerFeeling::HAPPY);
    isWaiting = !isEndGame;
    timer = Patience();
    if (order) {
        order->node().localScale = {0.f, 0.f};
        order->node().SetActive(true);
        DoScale(&order->node(), 1.f, kBubbleSeconds)
            .SetEase(EaseType::OutBack)
            .SetGroup(KitchenManager::TweenGroup());
    }
    isMoving = false;
    // One coin for each ordered food on top of the prices added in Land: two foods priced 10 and
    // 15 bring 2 + 10 + 15 = 27.
    totalCoin += static_cast<int64_t>(foodOrders.size());
    if (order) order->Order(foodOrders);
    if (auto* c = customer_.Get()) c->IdleAction();
    if (callback) callback();
}

void CustomerPlacement::CustomUpdate(float dt) {
    if (!isWaiting) return;
    if (!IsCanPlay()) return;
    timer -= dt;
    if (timer <= 0.f) {
        isWaiting = false;
        MoveOut();
        if (auto* km = KitchenManager::Current()) km->LoseCustomer(this);
    }
    SetFeeling(GetCustomerFelling());
    if (order) order->CustomUpdate(std::max(timer, 0.f), Patience());
}

// Position in the clock's lists of faces and colours, from best to worst. SMILE ranks below NORMAL
// here, matching the order of the thresholds in GetCustomerFelling.
int FeelingRank(CustomerFeeling feeling) {
    switch (feeling) {
        case CustomerFeeling::HAPPY:
            return 0;
        case CustomerFeeling::NORMAL:
            return 1;
        case CustomerFeeling::SMILE:
            return 2;
        case CustomerFeeling::UNHAPPY:
            return 3;
        case CustomerFeeling::ANGRY:
            return 4;
    }
    return 1;
}

// The tests run from the highest share down, so each needs only its lower limit. With a patience
// of 20 seconds: HAPPY above 14, NORMAL from 14 down to 10, SMILE to 5, UNHAPPY to 3 and ANGRY
// below 3.
CustomerFeeling CustomerPlacement::GetCustomerFelling() const {
    float p = Patience();
    if (timer > 0.7f * p) return CustomerFeeling::HAPPY;
    if (timer >= 0.5f * p) return CustomerFeeling::NORMAL;
    if (timer >= 0.25f * p) return CustomerFeeling::SMILE;
    if (timer >= 0.15f * p) return CustomerFeeling::UNHAPPY;
    return CustomerFeeling::ANGRY;
}

void CustomerPlacement::SetFeeling(CustomerFeeling value) {
    // A new feeling reaches the pose one frame later; reaching HAPPY keeps the pose.
    if (feeling_ != prevFeeling_ && feeling_ != CustomerFeeling::HAPPY) {
        // With prevFeeling_ at HAPPY, a first call with NORMAL only stores it; the second finds
        // the two different, changes the pose once and makes them equal, so the animation is not
        // set again every frame.
        if (auto* c = customer_.Get()) c->ChangeAnimation(GetAnimationNameIdle());
        prevFeeling_ = feeling_;
    }
    feeling_ = value;
    if (auto* c = customer_.Get()) c->ShowFeeling(value);
    if (order && order->clock) order->clock->ShowFeeling(FeelingRank(value));
    if (order && order->extra) order->extra->Feeling(value == CustomerFeeling::HAPPY);
}

std::string CustomerPlacement::GetAnimationNameIdle() const {
    switch (feeling_) {
        case CustomerFeeling::ANGRY:
            return AnimationName::Angry;
        case CustomerFeeling::UNHAPPY:
            return AnimationName::UnHappy;
        case CustomerFeeling::HAPPY:
            return AnimationName::Happy;
        default:
            return AnimationName::Normal;
    }
}

std::string CustomerPlacement::GetAnimationNameMoveOut() const {
    switch (feeling_) {
        case CustomerFeeling::ANGRY:
            return AnimationName::Angry_Walk;
        case CustomerFeeling::HAPPY:
            return AnimationName::Happy_Walk;
        default:
            return AnimationName::Smile_Walk;
    }
}

void CustomerPlacement::MoveOut() {
    Log::Debug("MOVE OUT");
    // Foods still in flight for this customer will not be counted down by Land. A leftover count
    // would carry over and keep the next customer from paying.
    servesInFlight_ = 0;
    foodOrders.clear();
    isFree = true;
    isMoving = true;
    isWaiting = false;
    Customer* figure = customer_.Get();
    if (!figure) return;
    figure->ChangeAnimation(GetAnimationNameMoveOut());
    ObjectRef<CustomerOrder> bubble(order);
    figure->MoveOut(
        [bubble] {
            if (auto* o = bubble.Get()) o->Clear();
        },
        nullptr);
    customer_ = {};
    int id = customerId;
    // Cleared before the manager is told, so a food landing late no longer matches this customer;
    // the saved id still says who left.
    customerId = -1;
    if (auto* km = KitchenManager::Current()) km->MoveOutOrderCustomer(this, id);
}

// A plain food matches by its own id when it holds a single ingredient. A dish matches by
// ingredients in any order: an order of 3 and 5 accepts 5 and 3, but not 3 alone. The caller has
// to rule out a null food.
bool CustomerPlacement::Matches(FoodItem* food, int orderedId) const {
    const LevelCurrentData* level = CurrentLevel();
    const FoodConfig* ordered = level ? level->foods.FoodConfig(orderedId) : nullptr;
    if (!ordered) return false;
    std::vector<int> held = food->Ingredients();
    if (ordered->ingredients.empty() && held.size() == 1 && food->foodID() == orderedId) return true;
    if (ordered->ingredients.size() != held.size()) return false;
    return std::all_of(held.begin(), held.end(), [&](int g) {
        return std::find(ordered->ingredients.begin(), ordered->ingredients.end(), g) !=
               ordered->ingredients.end();
    });
}

bool CustomerPlacement::CheckPutFood(FoodItem* food) {
    if (!isWaiting || !food || food->isServe) return false;
    return std::any_of(foodOrders.begin(), foodOrders.end(), [&](int id) { return Matches(food, id); });
}

// Gives the id of the first open order that fits, or -1. It asks only that the customer is not
// walking, so one whose clock has stopped can still match, unlike in CheckPutFood.
int CustomerPlacement::CheckPutFoods(FoodItem* food) {
    if (isMoving || !food || food->isServe) return -1;
    for (int id : foodOrders)
        if (Matches(food, id)) return id;
    return -1;
}

// True only before the first food of a larger order is served: with three ordered, 3 equals 3 at
// first, then 2 does not. A single-food order never refills the clock.
bool CustomerPlacement::ResetTime() const {
    return foodOrders.size() >= 2 && order && static_cast<int>(foodOrders.size()) == order->TotalFood();
}

void CustomerPlacement::PutFoodIn(FoodItem* food) {
    if (!food) return;
    currentFood_ = food;
    Vec2 local = food->node().localPosition;
    food->node().SetParent(FoodAnchor());
    food->node().localPosition = local;
}

bool CustomerPlacement::ServeFoodOrder(int foodId, FoodItem* food, std::function<void()> callback) {
    if (!food || food->isServe || !order) return false;
    FoodOrderItem* item = order->ServeFood(foodId);
    if (!item) return false;
    // Has to be asked before the erase below, which makes the two counts differ.
    bool refill = ResetTime();
    if (auto it = std::find(foodOrders.begin(), foodOrders.end(), foodId); it != foodOrders.end())
        foodOrders.erase(it);
    food->isServe = true;
    ++servesInFlight_;
    auto land = [this, foodId, item = ObjectRef<FoodOrderItem>(item), refill, callback = std::move(callback),
                 servedCustomer = customerId] { Land(foodId, item, refill, callback, servedCustomer); };
    // The seat owns the hand-over, so it lands even if the food goes on the way.
    TweenHandle flight = DoSequence(&node()).SetGroup(KitchenManager::TweenGroup());
    if (!flight.IsActive()) {
        land();
        return true;
    }
    Node* flying = &food->node();
    flight.Append(DoWorldMove(flying, item->node().WorldPosition(), kServeSeconds).SetEase(EaseType::Linear))
        .Join(DoScale(flying, kServeScale, kServeSeconds).SetEase(EaseType::Linear))
        .OnComplete(std::move(land));
    return true;
}

void CustomerPlacement::Land(int foodId, ObjectRef<FoodOrderItem> item, bool refill,
                             const std::function<void()>& callback, int servedCustomer) {
    // The station lets go of the food in every case: it was taken.
    if (callback) callback();
    // A customer who ran out of patience during the hand-over has left unpaid.
    if (servedCustomer != customerId || servedCustomer < 0) return;
    // Only after the check above: MoveOut has already zeroed the count for a customer who left.
    --servesInFlight_;
    if (refill) timer = Patience();
    totalCoin += GetPriceFood(foodId);
    auto* km = KitchenManager::Current();
    // Two foods landing in the same moment: the customer pays once, when the last one lands.
    if (foodOrders.empty() && servesInFlight_ == 0) {
        if (km) km->ServeCustomer(this, feeling_ == CustomerFeeling::HAPPY, totalCoin);
        if (auto* c = customer_.Get()) c->ShowServed();
        // Set before ServeComplete below, since the removal of the last item reads it to hide the
        // card.
        if (order) order->servedAll = true;
        MoveOut();
    }
    if (km) km->ServeFood(this, item.Get());
    KitchenLinks::Presentation().PlaySound("Sounds/Games/snd_OrderGet");
    if (auto* i = item.Get()) i->ServeComplete();
}

// A food without a record or without a price for its level pays 0, so the serving itself still
// goes through.
int64_t CustomerPlacement::GetPriceFood(int foodId) const {
    const LevelCurrentData* level = CurrentLevel();
    const FoodConfig* record = level ? level->foods.FoodConfig(foodId) : nullptr;
    if (!record) return 0;
    PriceContext context;
    context.foods = &level->foods;
    const MapConfigs* map = KitchenLinks::Entry().CurrentMap();
    context.formulas = map ? &map->formulas : nullptr;
    context.progress = KitchenLinks::Wallet().UpgradeProgress();
    context.island = KitchenLinks::Entry().IslandId();
    context.map = KitchenLinks::Entry().MapId();
    auto price = record->TryGetPrice(context);
    if (!price) {
        Log::Error("price of food " + std::to_string(foodId) +
                   " has no entry for its upgrade level; it pays 0");
        return 0;
    }
    return *price;
}

void CustomerPlacement::FlyPassItem(Vec2 worldFrom, LevelPassType type) {
    auto prefab = LoaderUtility::Instance().GetAsset<Prefab>(LevelPassItem::kAssetPath);
    if (!prefab) return;
    Node* made = prefab->Instantiate(&node());
    if (!made) return;
    made->SetWorldPosition(worldFrom);
    if (auto* pass = made->GetComponent<LevelPassItem>()) {
        pass->ParseData(type, 0.f);
    } else {
        made->Destroy();
    }
}

void CustomerPlacement::AnimationSeverFood(FoodOrderItem* orderItem, LevelPassType type) {
    FlyPassItem(orderItem ? orderItem->node().WorldPosition() : node().WorldPosition(), type);
}

// A null placement means this seat. The flight starts at the card's coin spot if there is one,
// otherwise at the seat itself.
void CustomerPlacement::AnimationSeverFood(CustomerPlacement* placement, LevelPassType type) {
    CustomerPlacement* seat = placement ? placement : this;
    Node* from = seat->order && seat->order->extra && seat->order->extra->panelCoin
                     ? seat->order->extra->panelCoin
                     : &seat->node();
    FlyPassItem(from->WorldPosition(), type);
}

}  // namespace pantrova
