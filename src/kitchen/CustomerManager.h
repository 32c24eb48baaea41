#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class CustomerPlacement;
class Customer;
class DoorPlacement;
class FoodItem;

// Owns the restaurant's seats, doors and customer figures; hands arriving customers a seat and
// finished foods the customer who needs them most.
class CustomerManager : public Singleton<CustomerManager>, public Bindable {
public:
    static CustomerManager* Current() { return HasInstance() ? Instance() : nullptr; }

    std::vector<CustomerPlacement*> placements;
    std::vector<DoorPlacement*> doors;
    std::vector<Customer*> customers;
    int indexOrder = 0;

    void Bind(PrefabBinder& b) override;
    void Awake() override;

    // Gathers seats, doors and figures again from below this node, in scene order.
    void Collect();
    void InitPlacement();
    CustomerPlacement* FreePlacement();
    CustomerPlacement* OrderPlacement(FoodItem* food, std::function<void()> callback);
    DoorPlacement* RandomDoor();
    Customer* FreeCustomer();
};

}  // namespace pantrova
