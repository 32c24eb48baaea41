#include "platform/sdl/SdlTextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Text.h"

namespace pantrova {
namespace {
int Pixels(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 2048);
}

void CollectMisfits(const Node& node, SdlFonts& fonts, std::vector<std::string>& out) {
    if (!node.ActiveSelf()) return;
    auto* text = node.GetComponent<Text>();
    if (text && !text->text.empty() && node.size.x > 0.f && FadeGroup::AlphaOf(node) > 0.f &&
        text->color.a > 0.f) {
        Text::Shown shown = text->ShownSize();
        TextLayout layout =
            LayoutWithFont(text->text, shown.fontSize, node.size.x, node.size.y, text->wrap, shown.shrink,
                           shown.minScale, [&](int px) { return fonts.Get(px, text->bold); });
        if (!layout.fits)
            out.push_back(node.Path() + ": \"" + text->text + "\" in " +
                          std::to_string(std::lround(node.size.x)) + "x" +
                          std::to_string(std::lround(node.size.y)));
    }
    for (const auto& child : node.Children()) CollectMisfits(*child, fonts, out);
}
}  // namespace

TextLayout LayoutWithFont(std::string_view text, float pixels, float boxWidth, float boxHeight, bool wrap,
                          bool shrink, float minScale, const std::function<TTF_Font*(int pixels)>& font) {
    // A font was opened through the library, so it is there.
    auto measure = [&font](std::string_view line, float size) {
        TTF_Font* f = font(Pixels(size));
        int w = 0, h = 0;
        if (!f || line.empty()) return 0.f;
        std::string copy(line);
        if (SdlFontLibrary::Get()->SizeUTF8(f, copy.c_str(), &w, &h) != 0) return 0.f;
        return static_cast<float>(w);
    };
    auto lineHeight = [&font](float size) {
        TTF_Font* f = font(Pixels(size));
        return f ? static_cast<float>(SdlFontLibrary::Get()->FontLineSkip(f)) : size;
    };
    TextLayout layout = LayoutText(text, static_cast<float>(Pixels(pixels)), boxWidth, boxHeight, wrap,
                                   shrink, minScale, measure, lineHeight);
    layout.fontSize = static_cast<float>(Pixels(layout.fontSize));
    return layout;
}

SdlFonts::SdlFonts(const Resources& resources) : resources_(resources) {}

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : fonts_)
        if (font) SdlFontLibrary::Get()->CloseFont(font);
}

TTF_Font* SdlFonts::Get(int pixels, bool bold) {
    auto [it, inserted] = fonts_.try_emplace({pixels, bold}, nullptr);
    const SdlFontLibrary* ttf = inserted ? SdlFontLibrary::Get() : nullptr;
    if (ttf) {
        auto file = resources_.Resolve(bold ? "Fonts/DejaVuSans-Bold" : "Fonts/DejaVuSans", {".ttf"});
        if (file) it->second = ttf->OpenFont(file->string().c_str(), pixels);
    }
    return it->second;
}

std::vector<std::string> LabelsThatDoNotFit(const Node& root, SdlFonts& fonts) {
    std::vector<std::string> out;
    CollectMisfits(root, fonts, out);
    return out;
}

}  // namespace pantrova
