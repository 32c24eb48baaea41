#pragma once
#include <memory>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace pantrova {

// Places the active children in rows of `columns` cells from the top left of the node's
// rect, each child sized to the cell. Runs every frame, so shown and hidden children close
// the gaps at once.
class GridLayout : public Behaviour {
public:
    Vec2 cellSize{100.f, 100.f};
    Vec2 spacing{0.f, 0.f};
    Vec2 padding{0.f, 0.f};  // left and top
    int columns = 1;
    // Centre the rows' total width in the rect instead of starting at the left.
    bool centerRows = false;
    // With centerRows, a short last row is centred on its own instead of starting where the
    // full rows start (a week of days, not a picker).
    bool centerLastRow = false;

    void Layout();

    void OnEnable() override { Layout(); }
    void Update(float) override { Layout(); }
    std::unique_ptr<Component> CloneComponent() const override;
};

}  // namespace pantrova
