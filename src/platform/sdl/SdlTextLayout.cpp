/*
 * Measures text with SDL_ttf fonts and checks a node tree for labels that overflow their box or
 * run into each other. Both checks walk the active nodes depth first and lay each shown text out
 * through LayoutWithFont, with fonts that SdlFonts opens once per size and weight. The overflow
 * check reports during its walk. The overlap check first gathers the drawn rects, cut to the
 * clipping parents, then compares them in pairs and drops pairs that belong to separate layers.
 */
#include "platform/sdl/SdlTextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Text.h"

namespace pantrova {
namespace {
// Rounds to the nearest whole pixel and keeps the result within 1 to 2048, so 17.5 gives 18 and
// 0.3 gives 1 rather than 0.
int Pixels(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 2048);
}

void CollectMisfits(const Node& node, SdlFonts& fonts, std::vector<std::string>& out) {
    // An inactive node ends the walk for its whole subtree, so active children below it are not
    // checked either.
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

// Repeats the conditions CollectMisfits tests inline; change both together or the two checks will
// judge different labels. The caller has already tested that the node is active.
bool Shown(const Node& node, const Text& text) {
    return !text.text.empty() && node.size.x > 0.f && FadeGroup::AlphaOf(node) > 0.f && text.color.a > 0.f;
}

// A rect of the node's own space on the screen (nodes with text are not turned).
Rect WorldBox(const Node& node, Rect local) {
    Affine m = node.WorldTransform();
    // Two opposite corners are enough without rotation. A mirroring scale can swap them, hence the
    // min and fabs: corners at x 100 and 40 give x 40 and width 60.
    Vec2 a = m.Apply({local.x, local.y}), b = m.Apply({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

struct ShownLines {
    // Not owned: the tree must outlive the list.
    const Node* node;
    Rect rect;  // where the lines are drawn, on the screen
};

void CollectLines(const Node& node, SdlFonts& fonts, std::vector<ShownLines>& out) {
    if (!node.ActiveSelf()) return;
    auto* text = node.GetComponent<Text>();
    if (text && Shown(node, *text)) {
        Text::Shown shown = text->ShownSize();
        TextLayout layout =
            LayoutWithFont(text->text, shown.fontSize, node.size.x, node.size.y, text->wrap, shown.shrink,
                           shown.minScale, [&](int px) { return fonts.Get(px, text->bold); });
        Rect box = node.LocalRect();
        // Lines larger than the box count only up to the box's size; the overflow itself is for
        // LabelsThatDoNotFit to report.
        float w = std::min(layout.width, box.w), h = std::min(layout.height, box.h);
        float x = text->align == TextAlign::Left    ? box.x
                  : text->align == TextAlign::Right ? box.x + box.w - w
                                                    : box.x + (box.w - w) * 0.5f;
        float y = text->verticalAlign == TextVerticalAlign::Top      ? box.y
                  : text->verticalAlign == TextVerticalAlign::Bottom ? box.y + box.h - h
                                                                     : box.y + (box.h - h) * 0.5f;
        Rect r = WorldBox(node, {x, y, w, h});
        // What a scrolled view clips away is not shown.
        for (const Node* p = node.Parent(); p; p = p->Parent())
            for (const auto& c : p->Components())
                if (auto* clip = dynamic_cast<const ContentClip*>(c.get()); clip && clip->ClipsChildren()) {
                    Rect v = WorldBox(*p, p->LocalRect());
                    // Intersects the lines with the clipping view: x 10 to 60 in a view from 40 to
                    // 140 leaves x 40, width 20. Without overlap x1 falls below x0, and the clamp
                    // makes the size 0, which stays 0 through further clips.
                    float x0 = std::max(r.x, v.x), y0 = std::max(r.y, v.y);
                    float x1 = std::min(r.x + r.w, v.x + v.w), y1 = std::min(r.y + r.h, v.y + v.h);
                    r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
                }
        if (r.w > 0.f && r.h > 0.f) out.push_back({&node, r});
    }
    for (const auto& child : node.Children()) CollectLines(*child, fonts, out);
}

// Steps from the node up to root: 0 for root itself and for null, 1 for a direct child.
int Depth(const Node* node, const Node& root) {
    int depth = 0;
    for (; node && node != &root; node = node->Parent()) ++depth;
    return depth;
}

// The common parent of two nodes and the two children of it that hold them.
struct Common {
    const Node* parent = nullptr;
    // Null when the node is itself the common parent, as nothing below it was passed on the way
    // up; likewise for holdsB.
    const Node* holdsA = nullptr;
    const Node* holdsB = nullptr;
};
// For each ancestor of a, starting with a itself, climbs from b, so the first match is the lowest
// common one. pc and qc trail one step behind and name the branches. Nodes of separate trees give
// all nulls.
Common CommonParent(const Node* a, const Node* b) {
    for (const Node *p = a, *pc = nullptr; p; pc = p, p = p->Parent())
        for (const Node *q = b, *qc = nullptr; q; qc = q, q = q->Parent())
            if (p == q) return {p, pc, qc};
    return {};
}

// A piece as large as the screen: a dialog, a screen's menu layer, laid over another.
bool CoversScreen(const Node* piece, const Node& root) {
    if (!piece) return false;
    Rect r = WorldBox(*piece, piece->LocalRect());
    // One unit of slack absorbs rounding: a piece of 1199.5 by 799.2 still covers a root of 1200
    // by 800.
    return r.w >= root.size.x - 1.f && r.h >= root.size.y - 1.f;
}
}  // namespace

// Fonts exist only at whole pixel sizes, so every size LayoutText tries is rounded through Pixels
// before it is measured.
TextLayout LayoutWithFont(std::string_view text, float pixels, float boxWidth, float boxHeight, bool wrap,
                          bool shrink, float minScale, const std::function<TTF_Font*(int pixels)>& font) {
    // A font was opened through the library, so it is there.
    auto measure = [&font](std::string_view line, float size) {
        TTF_Font* f = font(Pixels(size));
        int w = 0, h = 0;
        // A missing font measures 0 wide, and lineHeight then falls back to the size itself.
        if (!f || line.empty()) return 0.f;
        // SizeUTF8 needs a terminated string, which a string_view does not promise.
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
    // Reports the size that was really measured: 12.4 was measured with the 12 pixel font, so it
    // returns 12.
    layout.fontSize = static_cast<float>(Pixels(layout.fontSize));
    return layout;
}

// Keeps a reference, so resources must outlive this object.
SdlFonts::SdlFonts(const Resources& resources) : resources_(resources) {}

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : fonts_)
        if (font) SdlFontLibrary::Get()->CloseFont(font);
}

// The map owns the fonts, so a returned pointer is valid until this object is destroyed and
// callers must not close it.
TTF_Font* SdlFonts::Get(int pixels, bool bold) {
    // The null entry goes in before the font is opened, so a failure is remembered and not tried
    // again on every call.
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

std::vector<std::string> LabelsThatTouch(const Node& root, SdlFonts& fonts) {
    std::vector<ShownLines> shown;
    CollectLines(root, fonts, shown);
    std::vector<std::string> out;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Rect& a = shown[i].rect;
            const Rect& b = shown[j].rect;
            // Strict comparisons: rects that merely share an edge, such as x 0 to 10 and 10 to 20,
            // do not touch.
            bool touch = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            if (!touch) continue;
            // Two screens or dialogs laid over each other are not neighbours: the upper hides
            // the lower.
            Common common = CommonParent(shown[i].node, shown[j].node);
            // A common parent at root/screen/panel has depth 2 and is skipped; one level deeper
            // the pair counts. No common parent gives depth 0 and is skipped too.
            if (Depth(common.parent, root) < 3 ||
                (CoversScreen(common.holdsA, root) && CoversScreen(common.holdsB, root)))
                continue;
            out.push_back(shown[i].node->Path() + " and " + shown[j].node->Path());
        }
    return out;
}

}  // namespace pantrova
