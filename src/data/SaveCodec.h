#pragma once
#include <cstddef>
#include <string>

#include "data/GameDatas.h"
#include "platform/Json.h"

namespace pantrova {

// Reads and writes the save text. Reading is strict: malformed JSON, anything after the
// record, a duplicate key, nesting beyond what the record has, a field of the wrong type, a
// number out of its range (no wrap into 32 bits, no fraction cut to a whole) and values the
// game never makes (a negative balance, a second wallet entry of one type or a second entry of
// one level, a streak day outside 1-7) are errors, each with its JSON pointer. So is a record
// without what every player has: the four sub-records, the coin, diamond and energy entries of
// the wallet, the current level and at least the first round. Fields the record does not know
// are ignored; other missing ones keep their defaults.
class SaveCodec {
public:
    // About fifty times a save grown over every level of the game: anything larger is refused
    // before it is parsed.
    static constexpr size_t MAX_TEXT_BYTES = 1u << 20;
    static constexpr int MAX_DEPTH = 32;

    // `out` is only replaced when the whole text reads and checks.
    static bool Parse(const std::string& text, GameDatas& out, JsonErrors& errors);
    // Never fails: text that is not valid UTF-8 is replaced, not fatal.
    static std::string Write(const GameDatas& datas);
    // The range rules on a record already read.
    static void Check(const GameDatas& datas, JsonErrors& errors);

    // The text with every byte sequence that is not valid UTF-8 replaced by U+FFFD, so what the
    // record holds is what a reload gives back.
    static std::string SanitizeUtf8(const std::string& text);
    static bool IsValidUtf8(const std::string& text);
};

}  // namespace pantrova
