#pragma once
#include <string>

namespace pantrova {

// A library the game opens when it first needs it, not at every start: loading one with the
// libraries it pulls in costs milliseconds, and many sessions (or their first frame) do
// without it. Its functions are looked up by name into typed pointers.
class SharedLibrary {
public:
    // Opens `soname` for the rest of the run; `what` names it in the error ("the web library").
    SharedLibrary(const char* soname, const char* what);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Sets `fn` to the function called `name`; a missing one leaves it null and sets Error().
    template <class Fn>
    void Bind(Fn*& fn, const char* name) {
        fn = reinterpret_cast<Fn*>(Symbol(name));
    }
    // Empty while the library opened and every function bound was found.
    const std::string& Error() const { return error_; }
    bool Ok() const { return error_.empty(); }

    // An `Api` of function pointers (with a string `error`), bound by `bind(library, api)`;
    // all null, and the error set, when the library or one of them is missing.
    template <class Api, class Bind>
    static Api Open(const char* soname, const char* what, Bind bind) {
        Api api;
        SharedLibrary lib(soname, what);
        bind(lib, api);
        if (!lib.Ok()) {
            api = Api{};
            api.error = lib.Error();
        }
        return api;
    }

private:
    void* Symbol(const char* name);

    void* handle_ = nullptr;
    std::string what_;
    std::string error_;
};

}  // namespace pantrova

// Binds `api.fn` to the library's function `prefix fn`. A page links its libraries in, so there
// it is that function itself.
#ifdef __EMSCRIPTEN__
#define PANTROVA_BIND(lib, api, fn, prefix) ((void)lib, api.fn = &prefix##fn)
#else
#define PANTROVA_BIND(lib, api, fn, prefix) lib.Bind(api.fn, #prefix #fn)
#endif
