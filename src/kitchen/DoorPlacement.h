#pragma once
#include "kitchen/stations/Placement.h"

namespace pantrova {

enum class DoorDir { LEFT = 0, RIGHT = 1 };

// A door customers walk through; its position is where figures appear and vanish.
class DoorPlacement : public Placement {
public:
    DoorDir dir = DoorDir::LEFT;

    void Bind(PrefabBinder& b) override {
        Placement::Bind(b);
        b.Value("dir", dirValue_);
    }
    void Awake() override { dir = static_cast<DoorDir>(dirValue_); }

private:
    int dirValue_ = 0;
};

}  // namespace pantrova
