#pragma once
#include <string>

namespace pantrova {

class Engine;
class SdlBackend;

// The screenshot tour: plays through the game offscreen (the world map at a cold start, the
// energy and rank dialogs, the play dialog, a kitchen mid-level with the autoplay bot, the win
// dialog, customers left waiting in different moods, the offer of more customers, a lost
// level's dialog, the upgrades with a locked card and a coin shortfall, the map after a win
// with the key at its door, the door's dialog, the next round open, the world chooser, the
// pause and leave dialogs, a broken no-walk-out rule, a timed level's offer of more time, the
// store with a booster's info and the offer on closing, the achievement notice and list, the
// settings, the language choice, the profile on both pages, the e-mail binding, the
// accessibility switches with a left-handed kitchen and the home in larger text in German,
// the home in each of the seven languages, and a finished restaurant's chest, gift and
// successor) and saves a PNG of each into `folder`, in `language` when one is given, with an index of the
// dialogs (dialogs.md). Every shown label is measured at each picture; one that does not fit
// its box, or two neighbours' labels whose lines touch, are printed and fail the tour, as does a
// dialog that is in no picture or a dialog path without content, and two feelings of a customer that look
// alike in grey (moods-grey.png). Each dialog opened is printed as "tour: dialog PATH in PICTURE". Returns
// the process status.
int RunTour(Engine& engine, SdlBackend& window, const std::string& folder, unsigned seed,
            const std::string& language = "");

}  // namespace pantrova
