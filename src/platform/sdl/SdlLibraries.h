#pragma once
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace pantrova {

// The picture and font libraries are opened on first use, not at every start: with what they
// pull in (the PNG, JPEG, TIFF and WebP decoders; the glyph rasteriser and the text shaper) they
// cost milliseconds of a start, and a returning player's first frame is drawn without them
// (see SdlRenderer's start cache). Their functions, named as in the libraries.
struct SdlImageLibrary {
    decltype(&IMG_Init) Init = nullptr;
    decltype(&IMG_Quit) Quit = nullptr;
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_Load_RW) Load_RW = nullptr;
    decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
    std::string error;  // why it could not be opened

    // Opened and started on the first call; null when it cannot be opened (logged once).
    static const SdlImageLibrary* Get();
};

struct SdlFontLibrary {
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;
    std::string error;

    static const SdlFontLibrary* Get();
};

// Stops the libraries that were started (the window's shutdown); a later call starts them again.
void StopSdlLibraries();

}  // namespace pantrova
