#pragma once
#include "platform/Behaviour.h"

namespace pantrova {

// The visual machine of a station at its upgrade level (a beer tap, a grill), cloned from the
// upgrade's template. The base does nothing; machines that animate override it.
class PlacementItem : public Behaviour {
public:
    virtual void Init() {}
    virtual void SetLevel(int /*level*/) {}
    virtual void StartCook() {}
    virtual void ProgressCook(float /*time*/, float /*totalTime*/) {}
    virtual void CompleteCook() {}
    virtual void Clear() {}
};

}  // namespace pantrova
