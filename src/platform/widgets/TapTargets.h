#pragma once
#include <string>
#include <vector>

namespace pantrova {

class Node;

// Thumbs need room: every tap target a player can reach is at least this tall and wide on the
// design screen (720 x 1280).
constexpr float kMinTapTarget = 48.f;

// Every shown, tappable node below `root` smaller than kMinTapTarget on screen, as
// "path (w x h)"; a node whose taps go to a larger tappable parent does not count.
std::vector<std::string> TapTargetsTooSmall(const Node& root);

}  // namespace pantrova
