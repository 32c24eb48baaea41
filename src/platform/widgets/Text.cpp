#include "platform/widgets/Text.h"

namespace pantrova {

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
