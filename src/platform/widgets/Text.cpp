/*
 * Works out the font size and shrink floor a text is laid out with when larger text is on, and
 * copies a text field by field for cloning.
 */
#include "platform/widgets/Text.h"

#include "platform/Accessibility.h"

namespace pantrova {

Text::Shown Text::ShownSize(float fontSize, bool shrink, float minFontScale, bool largerText) {
    float floor = shrink ? minFontScale : 1.f;
    if (!largerText) return {fontSize, shrink, floor};
    float larger = Accessibility::LargerSize(fontSize);
    // The floor is rescaled to keep the same smallest size: if 28 with a floor of 0.5 were
    // enlarged to 32, it becomes 0.4375, still 14.
    return {larger, true, larger > 0.f ? floor * fontSize / larger : 1.f};
}

Text::Shown Text::ShownSize() const {
    return ShownSize(fontSize, shrink, minFontScale, Accessibility::Current().largerText);
}

std::unique_ptr<Component> Text::CloneComponent() const {
    auto c = std::make_unique<Text>();
    c->text = text;
    c->fontSize = fontSize;
    c->color = color;
    c->align = align;
    c->verticalAlign = verticalAlign;
    c->wrap = wrap;
    c->bold = bold;
    c->shrink = shrink;
    c->minFontScale = minFontScale;
    return c;
}

}  // namespace pantrova
