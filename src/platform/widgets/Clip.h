#pragma once
#include "platform/Math.h"

namespace pantrova {

class Node;

// Where a node may draw and be tapped: the intersection, in screen design pixels, of the rects
// of every ancestor whose ContentClip clips its children (axis-aligned bounds of each).
// False when no ancestor clips.
bool ClipRectOf(const Node& node, Rect& out);
// True unless an ancestor's clip leaves `point` (screen design pixels) outside.
bool IsInsideClip(const Node& node, Vec2 point);

}  // namespace pantrova
