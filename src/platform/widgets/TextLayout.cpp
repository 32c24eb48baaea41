/*
 * Breaks text into lines for a box and picks a font size for it. LayoutText lays the text out at
 * full size, then again at smaller sizes until it fits or the floor is reached. Each try starts
 * from nothing: LayoutAt splits at line breaks, passes each paragraph to WrapParagraph when
 * wrapping, and gathers width, height and fit for the whole box.
 */
#include "platform/widgets/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace pantrova {
namespace {
constexpr float kShrinkStep = 0.95f;

// Greedy wrapping of one paragraph at spaces; false when a single word is wider than the box.
bool WrapParagraph(std::string_view paragraph, float size, float boxWidth, const TextMeasure& measure,
                   std::vector<std::string>& lines, float& widest) {
    bool whole = true;
    std::string line;
    size_t i = 0;
    auto commit = [&](std::string text) {
        widest = std::max(widest, measure(text, size));
        lines.push_back(std::move(text));
    };
    // The bound includes the end, so an empty paragraph still makes one pass and commits one empty
    // line, which keeps blank lines in the height.
    while (i <= paragraph.size()) {
        size_t space = paragraph.find(' ', i);
        if (space == std::string_view::npos) space = paragraph.size();
        std::string_view word = paragraph.substr(i, space - i);
        i = space + 1;
        if (word.empty() && space < paragraph.size()) continue;  // runs of spaces
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // The first word is taken whatever its width, so an over-wide word is kept whole and only
        // marks the paragraph as not fitting.
        if (line.empty() || measure(candidate, size) <= boxWidth) {
            line = std::move(candidate);
        } else {
            commit(std::move(line));
            line = std::string(word);
        }
        if (measure(line, size) > boxWidth) whole = false;
        if (space >= paragraph.size()) break;
    }
    commit(std::move(line));
    return whole;
}

TextLayout LayoutAt(std::string_view text, float size, float boxWidth, float boxHeight, bool wrap,
                    const TextMeasure& measure, const TextLineHeight& lineHeight) {
    TextLayout out;
    out.fontSize = size;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (wrap && boxWidth > 0.f) {
            // WrapParagraph stands left of && so that it still runs, and adds its lines, after an
            // earlier paragraph failed to fit.
            out.fits = WrapParagraph(paragraph, size, boxWidth, measure, out.lines, out.width) && out.fits;
        } else {
            float w = measure(paragraph, size);
            out.width = std::max(out.width, w);
            out.lines.emplace_back(paragraph);
            if (boxWidth > 0.f && w > boxWidth) out.fits = false;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    out.height = lineHeight(size) * static_cast<float>(out.lines.size());
    if (boxHeight > 0.f && out.height > boxHeight) out.fits = false;
    return out;
}
}  // namespace

TextLayout LayoutText(std::string_view text, float fontSize, float boxWidth, float boxHeight, bool wrap,
                      bool shrink, float minScale, const TextMeasure& measure,
                      const TextLineHeight& lineHeight) {
    TextLayout layout = LayoutAt(text, fontSize, boxWidth, boxHeight, wrap, measure, lineHeight);
    if (!shrink) return layout;
    float smallest = fontSize * std::clamp(minScale, 0.05f, 1.f);
    // At 28 with a minScale of 0.5 the tries are 26.6, 25.27 and so on to about 14.37; the next,
    // 13.65, is under 14 and ends the loop with fits still false.
    for (float size = fontSize * kShrinkStep; !layout.fits && size >= smallest - 1e-3f; size *= kShrinkStep)
        layout = LayoutAt(text, size, boxWidth, boxHeight, wrap, measure, lineHeight);
    return layout;
}

}  // namespace pantrova
