/*
 * Calls the JavaScript hooks on the page's Module object; outside Emscripten, Persist does nothing
 * and Readable is true.
 */
#include "platform/store/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace pantrova::BrowserStorage {

void Persist() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.pantrovaPersist) Module.pantrovaPersist();
    });
#endif
}

bool Readable() {
#ifdef __EMSCRIPTEN__
    // A page without pantrovaSaves counts as unreadable.
    return EM_ASM_INT({ return Module.pantrovaSaves && Module.pantrovaSaves.readable ? 1 : 0; }) != 0;
#else
    return true;
#endif
}

}  // namespace pantrova::BrowserStorage
