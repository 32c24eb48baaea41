#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace pantrova {

// A one-line text field. A tap focuses it; the backend feeds typed text to the focused field
// (InsertText, Backspace) and ends the edit on Return or a tap elsewhere. The text is always
// valid UTF-8 without control characters, and never longer than `characterLimit` code
// points (0: no limit).
class TextInput : public Component, public TapHandler {
public:
    std::string placeholder;
    int characterLimit = 0;
    bool interactable = true;
    float fontSize = 28.f;
    Color color{0.f, 0.f, 0.f, 1.f};
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1.f};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Cleans and cuts the text to the limit; no events.
    void SetText(std::string_view text);

    void OnTap() override { Focus(); }
    void Focus();
    bool IsFocused() const;
    // Appends typed text; what does not fit the limit, invalid UTF-8 and control characters
    // are dropped. Returns false when nothing was added.
    bool InsertText(std::string_view utf8);
    // Removes the last code point.
    void Backspace();
    // Fires onEndEdit with the text and drops the focus.
    void EndEdit();

    // The focused field, or null.
    static TextInput* Focused();

    static size_t CodePointCount(std::string_view utf8);
    // Valid code points of `utf8` that are not control characters, at most `limit` (0: all).
    static std::string Clean(std::string_view utf8, size_t limit);

    ~TextInput() override;
    std::unique_ptr<Component> CloneComponent() const override;

private:
    std::string text_;
};

}  // namespace pantrova
