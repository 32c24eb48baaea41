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

}  // namespace pantrova::BrowserStorage
