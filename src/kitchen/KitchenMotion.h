#pragma once
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace pantrova {

enum class KitchenEase { Linear, OutBack };

float ApplyEase(KitchenEase ease, float t);

// Frame-driven moves for kitchen objects, run as routines of the behaviour that starts them,
// so they stop with it. `paused` (optional) holds the motion still while it answers true.
// A node destroyed mid-way ends the motion quietly.
Routine MoveLocal(ObjectRef<Node> node, Vec2 to, float duration, KitchenEase ease = KitchenEase::Linear,
                  std::function<bool()> paused = {});
Routine ScaleLocal(ObjectRef<Node> node, Vec2 to, float duration, KitchenEase ease = KitchenEase::Linear);
// Along a Catmull-Rom curve through `worldPoints` (the first is the start), sampled with 10
// points per segment and walked at even speed over `duration`. One point holds still there.
Routine MoveAlongPath(ObjectRef<Node> node, std::vector<Vec2> worldPoints, float duration);

// A damped shake of the scale by up to `punch`, `vibrato` swings over `duration`, ending at the
// scale it started from.
Routine PunchScale(ObjectRef<Node> node, Vec2 punch, float duration, int vibrato);

}  // namespace pantrova
