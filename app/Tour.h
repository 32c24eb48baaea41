#pragma once
#include <string>

namespace pantrova {

class Engine;
class SdlBackend;

// The screenshot tour: plays through the game offscreen (the world map at a cold start, the
// play dialog, a kitchen mid-level with the autoplay bot, the win dialog, customers left
// waiting in different moods, a lost level's dialog, the map after a win with the key at its
// door, the door's dialog and chest, the next round open, the world chooser, the achievement
// notice and list, the settings, the language choice, the profile on both pages, the e-mail
// binding, the home in each of the seven languages) and saves a PNG of
// each into `folder`, in `language` when one is given. Every shown label is measured at each
// picture; one that does not fit its box is printed and fails the tour. Returns the process
// status.
int RunTour(Engine& engine, SdlBackend& window, const std::string& folder, unsigned seed,
            const std::string& language = "");

}  // namespace pantrova
