/*
 * Turns save text into a GameDatas and back, refusing text that does not make a consistent record.
 * Parse works in stages: limits on the raw text, a strict JSON parse, reading into the structs
 * together with a look for required fields, then Check for ranges and duplicates. A stage that
 * adds an error ends the parse, and the caller's record is replaced after the last one. Problems
 * gather in JsonErrors, each with a JSON pointer to its place. Write runs none of these checks,
 * and the UTF-8 helpers work on plain text apart from the record.
 */
#include "data/SaveCodec.h"

#include <set>
#include <vector>

#include "config/EnumNames.h"
#include "data/GameDefine.h"

namespace pantrova {

namespace {

// Thrown from the parser callback to abandon the text at once; returning false there would merely
// discard one value and parse on. It is not a std::exception, so ParseStrict catches it
// separately.
struct ParseStop {
    std::string pointer;
    std::string message;
};

// Follows the parser through the text so that a duplicate key or runaway nesting is reported
// with the JSON pointer where it occurs.
class StrictParse {
public:
    bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > SaveCodec::MAX_DEPTH)
            throw ParseStop{Pointer(),
                            "nested deeper than " + std::to_string(SaveCodec::MAX_DEPTH) + " levels"};
        switch (event) {
            case Json::parse_event_t::object_start:
                frames_.push_back(Frame{});
                break;
            case Json::parse_event_t::array_start:
                frames_.emplace_back().isArray = true;
                break;
            case Json::parse_event_t::key: {
                Frame& top = frames_.back();
                // Stored before the duplicate test so that the pointer in the error ends with the
                // offending key: {"a":1,"a":2} is reported at "/a". Without the test the parser
                // would quietly keep the last value.
                top.key = parsed.get<std::string>();
                if (!top.keys.insert(top.key).second) throw ParseStop{Pointer(), "duplicate key"};
                break;
            }
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                // The finished container is popped first, so that ElementDone counts it as one
                // element of its parent. In [[1,2],3] the inner end moves the outer index to 1,
                // which is where 3 stands.
                if (!frames_.empty()) frames_.pop_back();
                ElementDone();
                break;
            case Json::parse_event_t::value:
                ElementDone();
                break;
        }
        // True keeps the parsed value in the result.
        return true;
    }

private:
    struct Frame {
        bool isArray = false;
        std::string key;
        int index = 0;
        std::set<std::string> keys;
    };

    void ElementDone() {
        // Only arrays count positions; inside an object the current key marks the place.
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }

    std::string Pointer() const {
        std::string out;
        // Joins one step per open container, so a duplicate "map" in the third won level gives
        // "/levelDatas/levels/2/map".
        for (auto& f : frames_) out += "/" + (f.isArray ? std::to_string(f.index) : f.key);
        return out;
    }

    std::vector<Frame> frames_;
};

void ParseStrict(const std::string& text, Json& out, JsonErrors& errors) {
    try {
        StrictParse follower;
        // The lambda holds the follower by reference, so its frames persist from event to event.
        // The last two arguments turn exceptions on and leave comments a syntax error.
        out = Json::parse(
            text,
            [&follower](int depth, Json::parse_event_t event, Json& parsed) {
                return follower(depth, event, parsed);
            },
            true, false);
    } catch (const ParseStop& stop) {
        errors.Add(stop.pointer, stop.message);
    } catch (const Json::parse_error& e) {
        errors.Add("", "not valid JSON (byte " + std::to_string(e.byte) + "): " + e.what());
    } catch (const std::exception& e) {
        // Catches what is not a syntax error, such as a number too large for a double (1e999).
        errors.Add("", std::string("not valid JSON: ") + e.what());
    }
}

// What every player's record holds from the first start on.
void CheckRequiredShape(const Json& j, JsonErrors& errors) {
    // Works on the parsed JSON, where an absent field can still be told from one that is present
    // with any value.
    const Json::json_pointer current("/levelDatas/current");
    if (!j.contains(current) || !j.at(current).is_object()) return;  // reported by the reader
    for (const char* field : {"island", "map", "level", "levelLegion"})
        if (!j.at(current).contains(field))
            errors.Add("/levelDatas/current/" + std::string(field), "missing field");
}

template <class T, class Key>
void CheckUnique(const std::vector<T>& items, const std::string& ptr, const char* what, Key key,
                 JsonErrors& errors) {
    // The decltype is not evaluated, so an empty list is fine here. The first holder of a key
    // passes and later ones are reported at their own index: keys 5, 7, 5 report index 2.
    std::set<decltype(key(items[0]))> seen;
    for (size_t i = 0; i < items.size(); ++i)
        if (!seen.insert(key(items[i])).second)
            errors.Add(ptr + "/" + std::to_string(i), std::string("a second entry of ") + what);
}

void CheckCommodity(const BoosterCommodity& c, const std::string& ptr, JsonErrors& errors) {
    if (c.value < 0) errors.Add(ptr + "/value", "negative amount " + std::to_string(c.value));
}

// Both ends are allowed. The 64-bit parameters take the 32-bit fields without loss.
void CheckRange(int64_t value, int64_t min, int64_t max, const std::string& ptr, JsonErrors& errors) {
    if (value < min || value > max)
        errors.Add(ptr,
                   std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
}

}  // namespace

// Tests the rules that types alone cannot express, and goes on after a problem so that one pass
// reports them all.
void SaveCodec::Check(const GameDatas& d, JsonErrors& errors) {
    const std::string user = "/userDatas";
    std::set<BoosterType> seen;
    for (size_t i = 0; i < d.userDatas.boosters.size(); ++i) {
        const auto& entry = d.userDatas.boosters[i];
        std::string ptr = user + "/boosters/" + std::to_string(i);
        if (entry.type == BoosterType::NONE) errors.Add(ptr + "/type", "a wallet entry of type NONE");
        if (!seen.insert(entry.type).second)
            errors.Add(ptr + "/type", "a second wallet entry of type " + EnumToString(entry.type));
        CheckCommodity(entry, ptr, errors);
    }
    // Reuses the types seen above: these three wallets must exist, even with an amount of 0.
    for (BoosterType required : {BoosterType::COIN, BoosterType::DIAMOND, BoosterType::FLASH})
        if (!seen.count(required))
            errors.Add(user + "/boosters", "no wallet entry of type " + EnumToString(required));
    const auto& daily = d.userDatas.dailyReward;
    CheckRange(daily.oldDay, 0, 366, user + "/dailyReward/oldDay", errors);
    CheckRange(daily.numOfDay, 1, GameDefine::MAX_DAY_REWARD, user + "/dailyReward/numOfDay", errors);
    CheckRange(d.userDatas.wheelLucky.timespin, 0, INT64_MAX, user + "/wheelLucky/timespin", errors);
    const auto& energy = d.userDatas.energyFreeTime;
    CheckRange(energy.timeStartFree, 0, INT64_MAX, user + "/energyFreeTime/timeStartFree", errors);
    CheckRange(energy.timeStartAdd, 0, INT64_MAX, user + "/energyFreeTime/timeStartAdd", errors);
    // Written as a negated comparison so that NaN, which fails any comparison, is refused too.
    if (!(energy.timeFull >= 0.f)) errors.Add(user + "/energyFreeTime/timeFull", "negative length");

    const auto& levels = d.levelDatas;
    CheckRange(levels.current.levelLegion, 1, INT32_MAX, "/levelDatas/current/levelLegion", errors);
    if (levels.rounds.empty()) errors.Add("/levelDatas/rounds", "no open round");
    // CompleteLevel adds an entry at 1 win and stops raising it at 3, so nothing else can be a
    // real count.
    for (size_t i = 0; i < levels.levels.size(); ++i)
        CheckRange(levels.levels[i].states, 1, 3, "/levelDatas/levels/" + std::to_string(i) + "/states",
                   errors);
    // LevelDatas::GetLevelData returns the first entry matching map and level, so a second one
    // would never be reached. The island is not part of the key.
    CheckUnique(
        levels.levels, "/levelDatas/levels", "the same level",
        [](const LevelData& l) { return std::pair(l.map, l.level); }, errors);

    const auto& upgrades = d.upgradeDatas.upgrades;
    CheckUnique(
        upgrades, "/upgradeDatas/upgrades", "the same restaurant",
        [](const UpgradeData& u) { return std::pair(u.island, u.mapid); }, errors);
    // Food ids must differ within one restaurant; two restaurants may use the same id.
    for (size_t i = 0; i < upgrades.size(); ++i)
        CheckUnique(
            upgrades[i].foods, "/upgradeDatas/upgrades/" + std::to_string(i) + "/foods",
            "the same upgrade line", [](const UpgradeFoodData& f) { return f.id; }, errors);
    for (size_t i = 0; i < upgrades.size(); ++i)
        for (size_t j = 0; j < upgrades[i].foods.size(); ++j)
            CheckRange(
                upgrades[i].foods[j].level, 0, INT32_MAX,
                "/upgradeDatas/upgrades/" + std::to_string(i) + "/foods/" + std::to_string(j) + "/level",
                errors);

    const auto& achievements = d.achievementDatas.achievements;
    CheckUnique(
        achievements, "/achievementDatas/achievements", "the same achievement",
        [](const AchievementData& a) { return a.id; }, errors);
    for (size_t i = 0; i < achievements.size(); ++i) {
        const auto& a = achievements[i];
        std::string ptr = "/achievementDatas/achievements/" + std::to_string(i);
        CheckRange(a.total, 0, INT64_MAX, ptr + "/total", errors);
        CheckRange(a.current, 0, INT64_MAX, ptr + "/current", errors);
        CheckRange(a.countLevel, 0, INT32_MAX, ptr + "/countLevel", errors);
        // The upper bound is the achievement's own countLevel, and reaching it is valid. A
        // negative countLevel leaves no valid level, so it brings two errors.
        CheckRange(a.level, 0, a.countLevel, ptr + "/level", errors);
        for (size_t r = 0; r < a.rewards.size(); ++r)
            CheckCommodity(a.rewards[r], ptr + "/rewards/" + std::to_string(r), errors);
    }
}

bool SaveCodec::Parse(const std::string& text, GameDatas& out, JsonErrors& errors) {
    // The list may already hold the caller's errors, so each stage compares with this count
    // instead of testing for an empty list.
    size_t before = errors.List().size();
    if (text.size() > MAX_TEXT_BYTES) {
        errors.Add("", "the text is " + std::to_string(text.size()) + " bytes, more than a save can be");
        return false;
    }
    // The parser takes a NUL byte for the end of the text and would accept a record followed
    // by anything; no JSON text holds one.
    if (size_t nul = text.find('\0'); nul != std::string::npos) {
        errors.Add("", "a NUL byte at byte " + std::to_string(nul) + " (nothing may follow the record)");
        return false;
    }
    Json j;
    ParseStrict(text, j, errors);
    if (errors.List().size() != before) return false;
    if (!j.is_object()) {
        errors.Add("", "expected an object, found " + json_detail::TypeName(j));
        return false;
    }
    GameDatas read;
    try {
        FromJson(j, read, errors);
        CheckRequiredShape(j, errors);
    } catch (const std::exception& e) {
        // The reader checks every type before converting; this only guards the unforeseen.
        errors.Add("", std::string("unreadable: ") + e.what());
    }
    // Check needs a record that read without errors; otherwise it would judge values the text
    // never held.
    if (errors.List().size() != before) return false;
    Check(read, errors);
    if (errors.List().size() != before) return false;
    // On any failure above, the caller's record stays as it was.
    out = std::move(read);
    return true;
}

std::string SaveCodec::Write(const GameDatas& datas) {
    std::string text;
    // Just a starting capacity that saves regrowth; a longer record still fits.
    text.reserve(32 * 1024);
    AppendJson(text, datas);
    return text;
}

bool SaveCodec::IsValidUtf8(const std::string& text) {
    // Valid text comes back byte for byte, while a bad byte becomes three, so equality means
    // nothing was replaced.
    return SanitizeUtf8(text) == text;
}

std::string SaveCodec::SanitizeUtf8(const std::string& text) {
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    // Read as unsigned, since with a signed char a byte such as 0xC3 would be negative and pass
    // the ASCII test below.
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        }
        // A length of 0 means the byte cannot start a character, such as a stray continuation
        // byte. The second test catches a character cut off by the end of the text.
        bool ok = len != 0 && i + len <= n;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29 =
        // 0xE9.
        for (size_t k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
        if (ok) {
            // Smallest code point for each length, indexed by len. C0 80 decodes to 0, below 0x80,
            // and is refused as overlong.
            static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ok = false;
        }
        if (ok) {
            out.append(text, i, len);
            i += len;
        } else {
            out += kReplacement;
            // Skips one byte, not the announced length, so that good text after a broken start
            // survives: E2 41 becomes the replacement followed by "A".
            ++i;
        }
    }
    return out;
}

}  // namespace pantrova
