/*
 * Builds level ids as text and splits numeric ids back into their parts. A one-digit state is the
 * id's last character, so cutting it off leaves what LevelIdText(map, level) builds, and the
 * states of one level can be matched that way.
 */
#include "config/LevelConfig.h"

#include <charconv>
#include <cstdlib>

namespace pantrova {

namespace {
bool ParseWhole(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops quietly at the first character it can't use, so the end check is what
    // rejects trailing text.
    return ec == std::errc() && p == end;
}

std::string TwoDigits(int level) {
    // Widened first because the absolute value of the lowest int does not fit in an int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(level)));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return level < 0 ? "-" + digits : digits;
}
}  // namespace

std::string LevelIdText(int map, int level) {
    return std::to_string(map) + TwoDigits(level);
}

std::string LevelIdText(int map, int level, int state) {
    return LevelIdText(map, level) + std::to_string(state);
}

std::string LevelConfig::LevelId() const {
    std::string text = LevelStateId();
    // to_string yields at least one character, so there is something to remove.
    text.pop_back();
    return text;
}

bool LevelConfig::GetLevel(int id, int& map, int& lv, int& state) {
    map = lv = state = -1;
    std::string text = std::to_string(id);
    // Parts are read from the right because only the map varies in width: 5011 gives state 1,
    // level "01" and map "5". An id of 101 fails on its empty map, with state 1 and level 10
    // already written.
    if (!ParseWhole(text.substr(text.size() - 1), state)) return false;
    if (text.size() < 3 || !ParseWhole(text.substr(text.size() - 3, 2), lv)) return false;
    return ParseWhole(text.substr(0, text.size() - 3), map);
}

}  // namespace pantrova
