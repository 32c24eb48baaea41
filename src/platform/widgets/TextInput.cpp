/*
 * Edits a field's text as UTF-8 and tracks which field has the focus. Text enters through Clean,
 * which decodes one sequence at a time, so the editing methods can rely on stored text being
 * valid. One focus reference is shared by all fields: taking it ends the previous field's edit
 * first. Typing and deleting notify listeners, while SetText is silent.
 */
#include "platform/widgets/TextInput.h"

namespace pantrova {
namespace {
// Reset by the field's destructor and by EndEdit, so it does not keep pointing at a field that is
// gone.
ObjectRef<TextInput> gFocused;

// Length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not valid
// (overlong forms, surrogates and values past U+10FFFF included).
size_t SequenceLength(std::string_view s, uint32_t& cp) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.empty()) return 0;
    unsigned char c = b(0);
    size_t n;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the input is invalid, and this check keeps the loop below
    // within bounds.
    if (s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives
        // 0xE9.
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    // Smallest code point allowed per length, indexed by n: C1 81 decodes to 0x41, below 0x80, so
    // it is rejected as overlong.
    static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

size_t TextInput::CodePointCount(std::string_view utf8) {
    size_t count = 0;
    while (!utf8.empty()) {
        uint32_t cp = 0;
        size_t n = SequenceLength(utf8, cp);
        // An invalid byte counts as one and is stepped over, so the loop always advances.
        utf8.remove_prefix(n ? n : 1);
        ++count;
    }
    return count;
}

std::string TextInput::Clean(std::string_view utf8, size_t limit) {
    std::string out;
    size_t count = 0;
    // The limit counts kept code points, so dropped bytes and control characters use up no room.
    while (!utf8.empty() && (limit == 0 || count < limit)) {
        uint32_t cp = 0;
        size_t n = SequenceLength(utf8, cp);
        if (n == 0) {
            utf8.remove_prefix(1);
            continue;
        }
        bool control = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
        if (!control) {
            out.append(utf8.substr(0, n));
            ++count;
        }
        utf8.remove_prefix(n);
    }
    return out;
}

void TextInput::SetText(std::string_view text) {
    // A negative limit becomes 0, which Clean takes as unlimited.
    text_ = Clean(text, characterLimit > 0 ? static_cast<size_t>(characterLimit) : 0);
}

void TextInput::Focus() {
    if (!interactable) return;
    TextInput* old = gFocused.Get();
    if (old == this) return;
    if (old) old->EndEdit();
    gFocused = ObjectRef<TextInput>(this);
}

bool TextInput::IsFocused() const {
    return gFocused.Get() == this;
}

TextInput* TextInput::Focused() {
    return gFocused.Get();
}

bool TextInput::InsertText(std::string_view utf8) {
    size_t have = CodePointCount(text_);
    size_t room = 0;
    if (characterLimit > 0) {
        // A full field must return here: a room of 0 passed to Clean would mean no limit.
        if (have >= static_cast<size_t>(characterLimit)) return false;
        room = static_cast<size_t>(characterLimit) - have;
    }
    std::string add = Clean(utf8, room);
    if (add.empty()) return false;
    text_ += add;
    onValueChanged.Invoke(text_);
    return true;
}

void TextInput::Backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a multi-byte character goes whole.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    onValueChanged.Invoke(text_);
}

void TextInput::EndEdit() {
    // The focus is dropped before listeners run, so one that focuses another field is not undone.
    if (gFocused.Get() == this) gFocused = ObjectRef<TextInput>();
    std::string copy = text_;  // a listener may change or destroy the field
    onEndEdit.Invoke(copy);
}

TextInput::~TextInput() {
    if (gFocused.Get() == this) gFocused = ObjectRef<TextInput>();
}

std::unique_ptr<Component> TextInput::CloneComponent() const {
    auto c = std::make_unique<TextInput>();
    c->placeholder = placeholder;
    c->characterLimit = characterLimit;
    c->interactable = interactable;
    c->fontSize = fontSize;
    c->color = color;
    c->placeholderColor = placeholderColor;
    c->text_ = text_;
    return c;
}

}  // namespace pantrova
