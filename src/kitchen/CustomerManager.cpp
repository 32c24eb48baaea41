/*
 * Finds the seats, doors and figures below its node and picks among them, at random or by need.
 * Awake fills the three lists through Collect and the pickers read them, so they find nothing
 * before it has run. Each picker returns null when it has no fitting result, and OrderPlacement
 * also starts the hand-over on the seat it picks.
 */
#include "kitchen/CustomerManager.h"

#include <algorithm>

#include "kitchen/Customer.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/DoorPlacement.h"
#include "kitchen/stations/FoodItem.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace pantrova {

void CustomerManager::Bind(PrefabBinder&) {}

void CustomerManager::Awake() {
    Singleton<CustomerManager>::Awake();
    // A duplicate instance stops here with its lists unfilled.
    if (IsDuplicate()) return;
    Collect();
}

void CustomerManager::Collect() {
    placements.clear();
    doors.clear();
    customers.clear();
    node().GetComponentsInChildren<CustomerPlacement>(placements, true);
    node().GetComponentsInChildren<DoorPlacement>(doors, true);
    node().GetComponentsInChildren<Customer>(customers, true);
}

void CustomerManager::InitPlacement() {
    for (CustomerPlacement* seat : placements)
        if (seat) seat->Init();
}

CustomerPlacement* CustomerManager::FreePlacement() {
    std::vector<CustomerPlacement*> ready;
    for (CustomerPlacement* seat : placements)
        if (seat && seat->CheckReady()) ready.push_back(seat);
    if (ready.empty()) return nullptr;
    // The index stays in bounds only if Range leaves out its upper limit.
    return ready[static_cast<size_t>(Engine::Get().Rng().Range(0, static_cast<int>(ready.size())))];
}

// Null means no hand-over started and callback will not run. Seats with equal time left keep their
// order in placements, because the sort is stable.
CustomerPlacement* CustomerManager::OrderPlacement(FoodItem* food, std::function<void()> callback) {
    if (!food) return nullptr;
    std::vector<CustomerPlacement*> candidates;
    for (CustomerPlacement* seat : placements)
        if (seat && seat->CheckPutFood(food)) candidates.push_back(seat);
    if (candidates.empty()) return nullptr;
    // The customer closest to leaving is served first.
    std::stable_sort(candidates.begin(), candidates.end(), [](CustomerPlacement* a, CustomerPlacement* b) {
        return a->TimeRemain() < b->TimeRemain();
    });
    CustomerPlacement* seat = candidates.front();
    // line holds an ordered food id, not an index, and -1 stands for no match.
    int line = seat->CheckPutFoods(food);
    if (line < 0) return nullptr;
    if (!seat->ServeFoodOrder(line, food, std::move(callback))) return nullptr;
    return seat;
}

DoorPlacement* CustomerManager::RandomDoor() {
    if (doors.empty()) return nullptr;
    return doors[static_cast<size_t>(Engine::Get().Rng().Range(0, static_cast<int>(doors.size())))];
}

Customer* CustomerManager::FreeCustomer() {
    if (customers.empty()) return nullptr;
    int count = static_cast<int>(customers.size());
    // Draws can repeat: 4 figures get up to 5 draws, and null means none of those draws hit an
    // idle figure.
    for (int draws = 0; draws <= count; ++draws) {
        Customer* c = customers[static_cast<size_t>(Engine::Get().Rng().Range(0, count))];
        if (c && !c->isBussy) return c;
    }
    return nullptr;
}

}  // namespace pantrova
