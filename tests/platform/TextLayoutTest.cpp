#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/TextLayout.h"

using namespace pantrova;

namespace {
// Every character is as wide as the font size; a line is 1.25 sizes high.
TextLayout Lay(const std::string& text, float size, float w, float h, bool wrap = true, bool shrink = true) {
    return LayoutText(
        text, size, w, h, wrap, shrink, 0.5f,
        [](std::string_view line, float s) { return static_cast<float>(line.size()) * s; },
        [](float s) { return s * 1.25f; });
}
using Lines = std::vector<std::string>;
}  // namespace

TEST(TextLayout, WrapsAtSpacesAndShrinksRatherThanBreakingAWord) {
    struct Case {
        const char* text;
        float w, h;
        Lines lines;
        float size;
        bool fits;
    };
    const Case cases[] = {
        // Fits as it is.
        {"Play now", 10.f, 0.f, {"Play now"}, 1.f, true},
        // Wraps at the space, runs of spaces do not make empty words.
        {"Reward  earned", 8.f, 0.f, {"Reward", "earned"}, 1.f, true},
        // A word wider than the box shrinks the font instead of breaking.
        {"Verbessern", 8.f, 0.f, {"Verbessern"}, 0.95f * 0.95f * 0.95f * 0.95f * 0.95f, true},
        // Explicit breaks stay; blank lines are kept.
        {"a\n\nb", 5.f, 0.f, {"a", "", "b"}, 1.f, true},
        // Too tall at full size: smaller until the wrapped lines fit the height.
        {"one two three", 5.f, 2.6f, {"one two", "three"}, 0.6983373f, true},
        // Nothing fits even at half size: the smallest layout, words whole, reported.
        {"Unbreakableword", 4.f, 0.f, {"Unbreakableword"}, 0.f, false},
    };
    for (const Case& c : cases) {
        TextLayout l = Lay(c.text, 1.f, c.w, c.h);
        EXPECT_EQ(l.lines, c.lines) << c.text;
        if (c.size > 0.f) {
            EXPECT_NEAR(l.fontSize, c.size, 1e-4f) << c.text;
        }
        if (c.fits) {
            EXPECT_TRUE(l.fits) << c.text;
            EXPECT_LE(l.width, c.w + 1e-4f) << c.text;
        }
    }
    EXPECT_FALSE(Lay("Unbreakableword", 1.f, 4.f, 0.f).fits);
    EXPECT_GE(Lay("Unbreakableword", 1.f, 4.f, 0.f).fontSize, 0.5f - 1e-4f);
}

TEST(TextLayout, WithoutWrapOnlyTheWidthShrinksAndWithoutShrinkNothingChanges) {
    TextLayout single = Lay("Double reward", 1.f, 10.f, 0.f, false);
    EXPECT_EQ(single.lines, Lines{"Double reward"});
    EXPECT_LE(single.width, 10.f);
    EXPECT_TRUE(single.fits);
    TextLayout fixed = Lay("Double reward", 1.f, 10.f, 0.f, false, false);
    EXPECT_FLOAT_EQ(fixed.fontSize, 1.f);
    EXPECT_FALSE(fixed.fits);
    // No box: no limit.
    EXPECT_TRUE(Lay("anything at all", 1.f, 0.f, 0.f).fits);
}
