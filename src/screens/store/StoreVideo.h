#pragma once

namespace pantrova::StoreVideo {

// Two diamonds for a watched video, through the game's reward-by-video grant (which opens the
// claim dialog), logged as the free-diamond event.
void FreeDiamonds();

}  // namespace pantrova::StoreVideo
