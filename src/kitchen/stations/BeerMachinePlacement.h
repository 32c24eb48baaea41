#pragma once
#include "kitchen/stations/CookPlacement.h"

namespace pantrova {

// A machine that starts by itself and, with an auto-gather count, fills its linked stations one
// product per finished phase, starting again whenever one of them is free.
class BeerMachinePlacement : public CookPlacement {
public:
    bool IsAutoStart() override { return true; }
};

}  // namespace pantrova
