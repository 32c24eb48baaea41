#include "platform/widgets/GridLayout.h"

#include <algorithm>

#include "platform/Node.h"

namespace pantrova {

void GridLayout::Layout() {
    Node* n = GetNode();
    if (!n) return;
    int cols = std::max(1, columns);
    int index = 0;
    int active = 0;
    for (auto& ch : n->Children())
        if (ch->ActiveSelf() && !ch->IsDestroyed()) ++active;
    auto startOf = [&](int cells) {
        if (!centerRows || cells <= 0) return padding.x;
        float rowWidth = cells * cellSize.x + (cells - 1) * spacing.x;
        return (n->size.x - rowWidth) * 0.5f;
    };
    const float fullStart = startOf(std::min(active, cols));
    const int lastRow = active > 0 ? (active - 1) / cols : 0;
    const float lastStart = centerLastRow ? startOf(active - lastRow * cols) : fullStart;
    for (auto& ch : n->Children()) {
        if (!ch->ActiveSelf() || ch->IsDestroyed()) continue;
        int col = index % cols, row = index / cols;
        float startX = row == lastRow ? lastStart : fullStart;
        ch->anchor = {0.f, 0.f};
        ch->size = cellSize;
        // Child positions are to its pivot, so place the pivot inside the cell.
        ch->localPosition = {startX + col * (cellSize.x + spacing.x) + ch->pivot.x * cellSize.x,
                             padding.y + row * (cellSize.y + spacing.y) + ch->pivot.y * cellSize.y};
        ++index;
    }
}

std::unique_ptr<Component> GridLayout::CloneComponent() const {
    auto c = std::make_unique<GridLayout>();
    c->cellSize = cellSize;
    c->spacing = spacing;
    c->padding = padding;
    c->columns = columns;
    c->centerRows = centerRows;
    c->centerLastRow = centerLastRow;
    return c;
}

}  // namespace pantrova
