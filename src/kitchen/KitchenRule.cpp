/*
 * Brings in a level's customers and keeps its score. StartGame resets the counts and picks the
 * first timeline entry; CustomUpdate then seats the current entry once its time is due and a seat
 * is free, and GetNextCustomer picks the one after it. Departures come back through
 * CustomerMoveOut, which tells the KitchenManager when the level is over. FinishGame compares the
 * pass counter with the target and chooses between the end and a second chance.
 */
#include "kitchen/KitchenRule.h"

#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/IGameType.h"
#include "kitchen/ILevelTarget.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "platform/Engine.h"

namespace pantrova {
namespace {
IGameType* Counter() {
    auto* km = KitchenManager::Current();
    return km && km->Common() ? km->Common()->gameType : nullptr;
}
ILevelTarget* TargetBar() {
    auto* km = KitchenManager::Current();
    return km && km->Common() ? km->Common()->target : nullptr;
}
}  // namespace

// The level data is held by reference, and currentCustomer_ points into its timeline, so the data
// must outlive the rule.
KitchenRule::KitchenRule(const LevelCurrentData& data, GameType type) : gameType_(type), data_(data) {}

LevelPassType KitchenRule::levelPassType() const {
    return data_.level ? data_.level->levelPassType : LevelPassType::NONE;
}

LevelFailType KitchenRule::levelFailType() const {
    return data_.level ? data_.level->levelFailType : LevelFailType::NONE;
}

int64_t KitchenRule::LevelPassValue() const {
    return data_.level ? data_.level->levelPassValue : 0;
}

int KitchenRule::TimelineSize() const {
    return data_.timeline ? static_cast<int>(data_.timeline->customers.size()) : 0;
}

const CustomerTimeline* KitchenRule::GetTimeLineCustomer(int index) const {
    if (index < 0 || index >= TimelineSize()) return nullptr;
    return &data_.timeline->customers[static_cast<size_t>(index)];
}

void KitchenRule::StartGame() {
    maxCustomer_ = TimelineSize();
    customerTime_ = 0.f;
    customerCount_ = 0;
    customerMoveOut_ = 0;
    // The maps start empty, so HasPassCounter stays false until MissionTarget first reports that
    // type.
    missionTarget_ = std::make_unique<std::map<LevelPassType, int64_t>>();
    missionFail_ = std::make_unique<std::map<LevelFailType, int64_t>>();
    ids_.clear();
    currentCustomer_ = GetTimeLineCustomer(0);
    if (auto* counter = Counter()) counter->ParseGameType(gameType_, maxCustomer_);
    if (auto* bar = TargetBar()) bar->ParseTarget(levelPassType(), levelFailType(), LevelPassValue());
}

void KitchenRule::CustomUpdate(float dt) {
    if (!currentCustomer_) return;
    customerTime_ += dt;
    // Entry times count from the previous seating, not from the level's start: a time of 5 means
    // five seconds after the last customer sat down. When no seat is free the timer is not reset,
    // so seating is tried again on the next update.
    if (customerTime_ >= currentCustomer_->time && CreateCustomer()) {
        customerTime_ = 0.f;
        GetNextCustomer();
    }
}

bool KitchenRule::CreateCustomer() {
    if (!currentCustomer_) return false;
    auto* customers = CustomerManager::Current();
    CustomerPlacement* seat = customers ? customers->FreePlacement() : nullptr;
    if (!seat) return false;
    ids_.push_back(customerCount_);
    return seat->MoveIn(*currentCustomer_, customerCount_, [] {});
}

// Takes the next timeline entry, then closes if the quota is used up, else draws a repeat. With
// five entries, index 4 is the last; closing leaves customerCount_ at 4, so a later draw continues
// with id 5.
void KitchenRule::GetNextCustomer() {
    if (const CustomerTimeline* next = GetTimeLineCustomer(customerCount_ + 1)) {
        currentCustomer_ = next;
        ++customerCount_;
        return;
    }
    if (IsCloseKitchen()) {
        currentCustomer_ = nullptr;
        CloseKitchen();
        return;
    }
    DrawFromTimeline();
}

void KitchenRule::DrawFromTimeline() {
    int size = TimelineSize();
    if (size == 0) {
        // Nobody to draw from: close rather than wait for a customer that cannot exist.
        currentCustomer_ = nullptr;
        return;
    }
    currentCustomer_ = GetTimeLineCustomer(Engine::Get().Rng().Range(0, size));
    // A drawn entry may repeat an earlier one, but the raised count still gives this customer an
    // id of its own.
    ++customerCount_;
}

bool KitchenRule::IsCloseKitchen() {
    // customerCount_ is a zero-based index, hence the minus one.
    return customerCount_ >= maxCustomer_ - 1;
}

void KitchenRule::CloseKitchen() {
    if (auto* counter = Counter()) counter->CloseRestaurant(gameType_);
}

bool KitchenRule::HasPassCounter(LevelPassType type) const {
    return missionTarget_ && missionTarget_->count(type) != 0;
}

int64_t KitchenRule::GetPassLevelValue(LevelPassType type) const {
    if (!missionTarget_) return 0;
    // A lookup with find adds no entry; operator[] would create one and make HasPassCounter true.
    auto it = missionTarget_->find(type);
    return it == missionTarget_->end() ? 0 : it->second;
}

int64_t KitchenRule::GetFailLevelValue(LevelFailType type) const {
    if (!missionFail_) return 0;
    auto it = missionFail_->find(type);
    return it == missionFail_->end() ? 0 : it->second;
}

void KitchenRule::ShowPassCounter() {
    if (!HasPassCounter(levelPassType())) return;
    if (auto* bar = TargetBar()) bar->UpdateValue(GetPassLevelCurrent(), LevelPassValue());
}

void KitchenRule::MissionTarget(LevelPassType type, int64_t value) {
    if (!missionTarget_) missionTarget_ = std::make_unique<std::map<LevelPassType, int64_t>>();
    (*missionTarget_)[type] += value;
}

void KitchenRule::MissionFail(LevelFailType type, int64_t value) {
    if (!missionFail_) missionFail_ = std::make_unique<std::map<LevelFailType, int64_t>>();
    (*missionFail_)[type] += value;
    // The counter is raised first, so the manager already finds the new value when it is told.
    if (type == levelFailType())
        if (auto* km = KitchenManager::Current()) km->MissionFail(type);
}

void KitchenRule::ServerFood(CustomerPlacement* placement, FoodOrderItem* orderItem) {
    if (levelPassType() == LevelPassType::SERVE) {
        if (placement) placement->AnimationSeverFood(orderItem, LevelPassType::SERVE);
        KitchenLinks::Presentation().PlaySound("Sounds/Games/snd_get_dish");
    }
    // This only redraws the bar; the counter itself changes in MissionTarget, which must run
    // earlier for the new value to show.
    ShowPassCounter();
}

void KitchenRule::ServerCustomer(CustomerPlacement* placement, bool isHappy) {
    if (levelPassType() == LevelPassType::GOOD_SERVE && isHappy) {
        if (placement && placement->order && placement->order->extra)
            placement->order->extra->DoFeeling(true);
        KitchenLinks::Presentation().PlaySound("Sounds/Games/snd_get_like");
        KitchenLinks::Wallet().DoAchievement(15, 1);
    }
    if (levelPassType() == LevelPassType::COIN) {
        if (placement) placement->AnimationSeverFood(placement, LevelPassType::COIN);
        KitchenLinks::Presentation().PlaySound("Sounds/Games/snd_CoinClick");
    }
}

void KitchenRule::CustomerMoveOut(int id) {
    // Ids this rule never handed out are ignored, so they cannot bring the end of the level
    // closer.
    if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) return;
    ++customerMoveOut_;
    if (gameType_ == GameType::CUSTOMER)
        if (auto* counter = Counter()) counter->UpdateValue(GameType::CUSTOMER, 1);
    ShowPassCounter();
    if (IsFinishGame())
        if (auto* km = KitchenManager::Current()) km->CompleteGame();
}

bool KitchenRule::IsFinishGame() {
    return customerMoveOut_ >= maxCustomer_;
}

bool KitchenRule::IsWinGame() {
    return GetPassLevelCurrent() >= LevelPassValue();
}

void KitchenRule::FinishGame() {
    auto* km = KitchenManager::Current();
    if (!km) return;
    // A target of 0 is not enough to win by itself: the counter must exist too.
    if (HasPassCounter(levelPassType()) && IsWinGame()) {
        km->FinishGame();
    } else {
        km->AddMoreCustomer();
    }
}

void KitchenRule::AddMoreCustomer() {
    maxCustomer_ += kMoreCustomers;
    // The quota must grow before this call, or IsCloseKitchen would close the kitchen again. With
    // five customers it becomes 8, and ids 5, 6 and 7 follow before 7 >= 7 closes it.
    GetNextCustomer();
    // With an empty timeline there is still no customer to bring, so the counter is left alone.
    if (currentCustomer_)
        if (auto* counter = Counter()) counter->ParseGameType(gameType_, kMoreCustomers);
}

}  // namespace pantrova
