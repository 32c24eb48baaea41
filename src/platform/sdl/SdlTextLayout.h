#pragma once
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/widgets/TextLayout.h"

namespace pantrova {

class Node;
class Resources;

// Lays a text out with real font metrics, in pixels: `font` opens the font at a pixel size.
// The renderer draws with it and the label checks measure with it, so both see the same lines.
TextLayout LayoutWithFont(std::string_view text, float pixels, float boxWidth, float boxHeight, bool wrap,
                          bool shrink, float minScale, const std::function<TTF_Font*(int pixels)>& font);

// The game's two faces at any pixel size, opened from the content folder on first use.
class SdlFonts {
public:
    explicit SdlFonts(const Resources& resources);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;
    // Null when the font is missing.
    TTF_Font* Get(int pixels, bool bold);

private:
    const Resources& resources_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

// Every shown text below `root` that does not fit its box at design size even shrunk, one
// line each: the node's path, the text and the box.
std::vector<std::string> LabelsThatDoNotFit(const Node& root, SdlFonts& fonts);

// Every two shown texts of one piece of a screen (a bar, a dialog: their common parent is at
// least three levels below `root`, so not two screens laid over each other) whose drawn lines
// touch, one line each: both paths. Neighbours' labels must stand apart even where each fits
// its own box.
std::vector<std::string> LabelsThatTouch(const Node& root, SdlFonts& fonts);

}  // namespace pantrova
