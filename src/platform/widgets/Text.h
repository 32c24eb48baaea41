#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pantrova {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A UTF-8 text laid out in its node's rect. Font sizes are design pixels.
class Text : public Component {
public:
    std::string text;
    float fontSize = 28.f;
    Color color{0.f, 0.f, 0.f, 1.f};
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool bold = false;

    std::unique_ptr<Component> CloneComponent() const override;
};

}  // namespace pantrova
