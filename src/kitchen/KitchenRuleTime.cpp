#include "kitchen/KitchenRuleTime.h"

#include <algorithm>

#include "kitchen/IGameType.h"
#include "kitchen/KitchenManager.h"

namespace pantrova {
namespace {
IGameType* Counter() {
    auto* km = KitchenManager::Current();
    return km && km->Common() ? km->Common()->gameType : nullptr;
}
}  // namespace

KitchenRuleTime::KitchenRuleTime(const LevelCurrentData& data) : KitchenRule(data, GameType::TIMER) {
    timeOut_ = data.level ? data.level->timeout : 0.f;
}

void KitchenRuleTime::StartGame() {
    KitchenRule::StartGame();
    // Must follow the base call, which sets the same display to the number of customers.
    if (auto* counter = Counter()) counter->ParseGameType(GameType::TIMER, static_cast<int>(timeOut_));
}

void KitchenRuleTime::CustomUpdate(float dt) {
    if (IsFinishGame()) {
        FinishGame();
        return;
    }
    // Time left never reads below zero, so thirty more seconds show as 30.
    timeOut_ = std::max(0.f, timeOut_ - dt);
    KitchenRule::CustomUpdate(dt);
    // The cast drops the fraction, so 12.9 seconds left show as 12.
    if (auto* counter = Counter()) counter->UpdateValue(GameType::TIMER, static_cast<int>(timeOut_));
}

bool KitchenRuleTime::IsCloseKitchen() {
    return timeOut_ <= 0.f;
}

void KitchenRuleTime::CloseKitchen() {
    if (timeOut_ <= 0.f) KitchenRule::CloseKitchen();
}

bool KitchenRuleTime::IsFinishGame() {
    return timeOut_ <= 0.f;
}

void KitchenRuleTime::FinishGame() {
    auto* km = KitchenManager::Current();
    if (!km) return;
    if (HasPassCounter(levelPassType()) && GetPassLevelCurrent() >= LevelPassValue()) {
        km->FinishGame();
        return;
    }
    km->AddMoreTime();
    // CloseKitchen checks the time again, so it does nothing if time has been added by now.
    CloseKitchen();
}

void KitchenRuleTime::AddMoreTime(float time) {
    timeOut_ += time;
    // The kitchen closed on the very frame a customer sat down as the time ran out: bought
    // time must bring customers again, or the player pays for seconds in which nobody comes.
    if (!currentCustomer_ && timeOut_ > 0.f) {
        customerTime_ = 0.f;
        DrawFromTimeline();
    }
    if (auto* counter = Counter()) counter->ParseGameType(GameType::TIMER, static_cast<int>(timeOut_));
}

}  // namespace pantrova
