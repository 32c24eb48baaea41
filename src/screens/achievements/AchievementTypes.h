#pragma once

namespace pantrova {

// Registers the achievement list, its items, the notices and the home button.
void RegisterAchievementTypes();

}  // namespace pantrova
