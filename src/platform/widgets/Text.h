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

    // What the text is laid out with: with larger text it starts one step up the type scale and
    // may always shrink back to its own size (which its box was made for), and further down to
    // the floor it has at its own size.
    struct Shown {
        float fontSize;
        bool shrink;
        float minScale;  // of `fontSize`; 1 when it does not shrink
    };
    static Shown ShownSize(float fontSize, bool shrink, float minFontScale, bool largerText);
    Shown ShownSize() const;

    std::unique_ptr<Component> CloneComponent() const override;
};

}  // namespace pantrova
