#pragma once
#include <cstdint>
#include <string>

#include "kitchen/stations/Placement.h"
#include "platform/Math.h"
#include "platform/tween/TweenHandle.h"

namespace pantrova {

struct DishAreaConfig;

// A supply station: a tap puts a new food of its area's supply material into the first free
// linked station. The ingredient, holder and serving spots build on it.
class DishPlacement : public Placement {
public:
    const DishAreaConfig* dishConfig = nullptr;
    std::string soundClick;
    Vec2 scalePunch{0.2f, 0.2f};

    void Bind(PrefabBinder& b) override;

    void LoadPlacementData() override;
    bool CheckPutFood(FoodItem* food) override;
    bool OnClicked() override;
    FoodItem* TakeFood() override;

    virtual void AnimationScale();
    virtual void SoundClick();

    // The dish area record of `areaid`, or none.
    const DishAreaConfig* DishConfig() const;

protected:
    // The shared serve of the spots that hand their food to a customer: false when empty,
    // already on its way, or nobody ordered it.
    bool OfferToCustomers();

private:
    TweenHandle punch_;
};

}  // namespace pantrova
