#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace pantrova {

SharedLibrary::SharedLibrary(const char* soname, const char* what) : what_(what) {
#ifdef __EMSCRIPTEN__
    (void)soname;  // a page links its libraries in: PANTROVA_BIND takes the functions themselves
#else
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) error_ = what_ + " is not installed (" + dlerror() + ")";
#endif
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    void* fn = dlsym(handle_, name);
    if (!fn && error_.empty()) error_ = what_ + " is too old (it has no " + name + ")";
    return fn;
}

}  // namespace pantrova
