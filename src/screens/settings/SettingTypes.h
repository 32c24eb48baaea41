#pragma once

namespace pantrova {

// Registers the settings and the language choice.
void RegisterSettingTypes();

}  // namespace pantrova
