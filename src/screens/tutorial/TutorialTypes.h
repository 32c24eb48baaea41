#pragma once

namespace pantrova {

// The tutorial overlay's behaviours, and the kitchen's and the back key's ways to it.
void RegisterTutorialTypes();

}  // namespace pantrova
