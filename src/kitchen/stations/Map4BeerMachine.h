#pragma once
#include "kitchen/stations/BeerMachinePlacement.h"

namespace pantrova {

// A drink machine that brews one drink onto itself and serves it straight to a customer; the
// next brew starts when a customer has taken it.
class Map4BeerMachine : public BeerMachinePlacement {
public:
    bool isHaveImage = false;

    void Bind(PrefabBinder& b) override;

    void SetImageMachine(const UpgradeConfig& upgrade) override;
    void OnCompleteCooking() override;
    bool OnClicked() override;
    virtual void SoundClick();
};

}  // namespace pantrova
