#pragma once
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/tween/TweenHandle.h"

namespace pantrova {

class Node;
class TweenManager;

// Builders on nodes, run by the current engine's tween manager. Each tween has the node as
// its target (so destroying the node kills it) and stops writing once the node is gone. With
// no node or no engine they log and return an empty handle.

// The current engine's manager, or null.
TweenManager* CurrentTweens();

// Local position.
TweenHandle DoMove(Node* node, Vec2 to, float duration);
TweenHandle DoMoveX(Node* node, float to, float duration);
TweenHandle DoMoveY(Node* node, float to, float duration);
// World position, whatever the node's parent.
TweenHandle DoWorldMove(Node* node, Vec2 to, float duration);
// Local scale, uniform or per axis.
TweenHandle DoScale(Node* node, float to, float duration);
TweenHandle DoScale(Node* node, Vec2 to, float duration);
// Shakes the scale by `punch` `vibrato` times, losing strength, and ends exactly on the scale
// it started from; `elasticity` (0..1) is how far it swings past the start on the way back.
TweenHandle DoPunchScale(Node* node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.f);
// A shake; with reduced motion it runs its time without moving.
TweenHandle DoPunchPosition(Node* node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.f);
// Rotation in degrees.
TweenHandle DoRotate(Node* node, float degrees, float duration);
// Along a Catmull-Rom curve from the node's local position at the start through `points`,
// at constant speed.
TweenHandle DoPath(Node* node, std::vector<Vec2> points, float duration);
// The same in world space, from the node's world position at the start: for a flight from one
// part of the screen to another, whatever the node's parent.
TweenHandle DoWorldPath(Node* node, std::vector<Vec2> worldPoints, float duration);
// An empty sequence that belongs to `owner`: destroying the node kills it, its callbacks with
// it, so they may use the node and its children freely.
TweenHandle DoSequence(Node* owner);
// Any alpha (a fade group, an image): read and written through the given callbacks; shorter
// with reduced motion. With reduced motion a punch of the position (a shake) does not move.
TweenHandle DoFade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                   const void* target);
// A float through getter and setter.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
// Stops every tween of the node (inside sequences too), optionally jumping them to their end.
void DoKill(Node* node, bool complete = false);

}  // namespace pantrova
