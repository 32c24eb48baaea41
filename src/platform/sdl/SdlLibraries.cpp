#include "platform/sdl/SdlLibraries.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace pantrova {
namespace {

// A page links them in: there is nothing to open.
#ifdef __EMSCRIPTEN__
#define PANTROVA_BIND(lib, api, fn, prefix) api.fn = &prefix##fn
#else
#define PANTROVA_BIND(lib, api, fn, prefix) lib.Bind(api.fn, #prefix #fn)
#endif

template <class Api>
void Finish(Api& api, SharedLibrary& lib) {
    if (!lib.Ok()) {
        api = Api{};
        api.error = lib.Error();
    }
}

const SdlImageLibrary& Images() {
    static const SdlImageLibrary api = [] {
        SdlImageLibrary c;
        SharedLibrary lib("libSDL2_image-2.0.so.0", "the picture library");
        PANTROVA_BIND(lib, c, Init, IMG_);
        PANTROVA_BIND(lib, c, Quit, IMG_);
        PANTROVA_BIND(lib, c, Load, IMG_);
        PANTROVA_BIND(lib, c, Load_RW, IMG_);
        PANTROVA_BIND(lib, c, LoadSizedSVG_RW, IMG_);
        PANTROVA_BIND(lib, c, SavePNG, IMG_);
        Finish(c, lib);
        return c;
    }();
    return api;
}

const SdlFontLibrary& Fonts() {
    static const SdlFontLibrary api = [] {
        SdlFontLibrary c;
        SharedLibrary lib("libSDL2_ttf-2.0.so.0", "the font library");
        PANTROVA_BIND(lib, c, Init, TTF_);
        PANTROVA_BIND(lib, c, Quit, TTF_);
        PANTROVA_BIND(lib, c, OpenFont, TTF_);
        PANTROVA_BIND(lib, c, CloseFont, TTF_);
        PANTROVA_BIND(lib, c, SizeUTF8, TTF_);
        PANTROVA_BIND(lib, c, FontLineSkip, TTF_);
        PANTROVA_BIND(lib, c, SetFontWrappedAlign, TTF_);
        PANTROVA_BIND(lib, c, RenderUTF8_Blended_Wrapped, TTF_);
        Finish(c, lib);
        return c;
    }();
    return api;
}

bool imagesStarted = false;
bool fontsStarted = false;
bool imagesMissingTold = false;
bool fontsMissingTold = false;

}  // namespace

const SdlImageLibrary* SdlImageLibrary::Get() {
    const SdlImageLibrary& api = Images();
    if (!api.error.empty()) {
        if (!imagesMissingTold) Log::Error("Window: no pictures can be drawn: " + api.error);
        imagesMissingTold = true;
        return nullptr;
    }
    if (!imagesStarted) api.Init(IMG_INIT_PNG);
    imagesStarted = true;
    return &api;
}

const SdlFontLibrary* SdlFontLibrary::Get() {
    const SdlFontLibrary& api = Fonts();
    if (!api.error.empty()) {
        if (!fontsMissingTold) Log::Error("Window: no texts can be drawn: " + api.error);
        fontsMissingTold = true;
        return nullptr;
    }
    if (!fontsStarted && api.Init() != 0)
        Log::Warning(std::string("Window: no text drawing: ") + TTF_GetError());
    fontsStarted = true;
    return &api;
}

void StopSdlLibraries() {
    if (fontsStarted) Fonts().Quit();
    if (imagesStarted) Images().Quit();
    fontsStarted = imagesStarted = false;
}

}  // namespace pantrova
