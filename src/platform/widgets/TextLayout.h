#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pantrova {

// Measures one line of text at a font size: its width, in the same units as the box.
using TextMeasure = std::function<float(std::string_view line, float fontSize)>;
// The distance from one line to the next at a font size.
using TextLineHeight = std::function<float(float fontSize)>;

struct TextLayout {
    std::vector<std::string> lines;
    float fontSize = 0.f;
    float width = 0.f;   // the widest line
    float height = 0.f;  // lines times the line height
    bool fits = true;    // false: even the smallest size overflows the box (words stay whole)
};

// Lays a text out in a box: explicit line breaks are kept, lines wrap at spaces (never inside
// a word), and when the text still does not fit the font shrinks step by step down to
// `minScale` of its size. A box side of 0 or less does not limit. Without `wrap`, only the
// explicit breaks make lines.
TextLayout LayoutText(std::string_view text, float fontSize, float boxWidth, float boxHeight, bool wrap,
                      bool shrink, float minScale, const TextMeasure& measure,
                      const TextLineHeight& lineHeight);

}  // namespace pantrova
