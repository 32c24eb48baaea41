/*
 * Opens SDL's picture and font libraries at run time, each on the first Get() that asks for it,
 * and hands out a table of their functions. Get() returns null when opening failed, so callers
 * check it before use. The started flags tie Get() to StopSdlLibraries(), which SdlBackend calls
 * before SDL_Quit().
 */
#include "platform/sdl/SdlLibraries.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace pantrova {
namespace {

const SdlImageLibrary& Images() {
    // Built once per process, so a failed open is kept too: later calls see the same error and do
    // not try again.
    static const SdlImageLibrary api = SharedLibrary::Open<SdlImageLibrary>(
        "libSDL2_image-2.0.so.0", "the picture library", [](SharedLibrary& lib, SdlImageLibrary& c) {
            PANTROVA_BIND(lib, c, Init, IMG_);
            PANTROVA_BIND(lib, c, Quit, IMG_);
            PANTROVA_BIND(lib, c, Load, IMG_);
            PANTROVA_BIND(lib, c, Load_RW, IMG_);
            PANTROVA_BIND(lib, c, LoadSizedSVG_RW, IMG_);
            PANTROVA_BIND(lib, c, SavePNG, IMG_);
        });
    return api;
}

const SdlFontLibrary& Fonts() {
    static const SdlFontLibrary api = SharedLibrary::Open<SdlFontLibrary>(
        "libSDL2_ttf-2.0.so.0", "the font library", [](SharedLibrary& lib, SdlFontLibrary& c) {
            PANTROVA_BIND(lib, c, Init, TTF_);
            PANTROVA_BIND(lib, c, Quit, TTF_);
            PANTROVA_BIND(lib, c, OpenFont, TTF_);
            PANTROVA_BIND(lib, c, CloseFont, TTF_);
            PANTROVA_BIND(lib, c, SizeUTF8, TTF_);
            PANTROVA_BIND(lib, c, FontLineSkip, TTF_);
            PANTROVA_BIND(lib, c, SetFontWrappedAlign, TTF_);
            PANTROVA_BIND(lib, c, RenderUTF8_Blended_Wrapped, TTF_);
        });
    return api;
}

// False (logged once) when the library could not be opened.
bool Opened(const std::string& error, bool& told, const char* what) {
    if (error.empty()) return true;
    if (!told) Log::Error(std::string("Window: no ") + what + " can be drawn: " + error);
    told = true;
    return false;
}

// Unlike the tables, the started flags go back to false on a stop; the told flags stay set, so a
// missing library is not logged again after a restart.
bool imagesStarted = false;
bool fontsStarted = false;
bool imagesMissingTold = false;
bool fontsMissingTold = false;

}  // namespace

const SdlImageLibrary* SdlImageLibrary::Get() {
    const SdlImageLibrary& api = Images();
    if (!Opened(api.error, imagesMissingTold, "pictures")) return nullptr;
    if (!imagesStarted) api.Init(IMG_INIT_PNG);
    imagesStarted = true;
    return &api;
}

const SdlFontLibrary* SdlFontLibrary::Get() {
    const SdlFontLibrary& api = Fonts();
    if (!Opened(api.error, fontsMissingTold, "texts")) return nullptr;
    if (!fontsStarted && api.Init() != 0)
        Log::Warning(std::string("Window: no text drawing: ") + TTF_GetError());
    // Set even when Init fails, so the warning does not repeat with each text drawn.
    fontsStarted = true;
    return &api;
}

void StopSdlLibraries() {
    // Testing the flag first keeps shutdown from opening a library that was not used.
    if (fontsStarted) Fonts().Quit();
    if (imagesStarted) Images().Quit();
    fontsStarted = imagesStarted = false;
}

}  // namespace pantrova
