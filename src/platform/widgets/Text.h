#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pantrova {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A UTF-8 text laid out in its node's rect. Font sizes are design pixels. Lines wrap at
// spaces, never inside a word; a text that still does not fit its rect shrinks, down to
// `minFontScale` of its size (see TextLayout).
class Text : public Component {
public:
    std::string text;
    float fontSize = 28.f;
    Color color{0.f, 0.f, 0.f, 1.f};
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool bold = false;
    bool shrink = true;
    float minFontScale = 0.5f;

    std::unique_ptr<Component> CloneComponent() const override;
};

}  // namespace pantrova
