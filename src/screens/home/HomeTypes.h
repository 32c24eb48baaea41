#pragma once

namespace pantrova {

// The behaviours of the home shell: top bar, menu and badges, daily reward, lucky wheel and the
// reward claim dialog.
void RegisterHomeTypes();

}  // namespace pantrova
