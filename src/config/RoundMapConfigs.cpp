/*
 * Turns a round's region text into level numbers and looks rounds up in the global record. Levels
 * parses the text afresh on each call; LevelCount and AllLevel build on its first two numbers, and
 * LevelLegion indexes the run that AllLevel expands.
 */
#include "config/RoundMapConfigs.h"

#include <algorithm>
#include <cstdint>

#include "config/GlobalsConfigs.h"
#include "platform/Log.h"

namespace pantrova {

std::vector<int> RoundMapConfig::Levels() const {
    std::vector<int> out;
    Json region;
    JsonErrors ignored;
    if (!ParseJson(levelRegion, region, ignored) || !region.is_array()) return out;
    for (auto& element : region) {
        // A nested list or object never holds a level number, and writing out deeply nested
        // authored text would only risk the stack.
        if (element.is_structured()) {
            // The placeholder keeps later elements in position, since callers read the first and
            // last level by index.
            out.push_back(0);
            continue;
        }
        std::string text = element.dump();
        // Drops the state digit, then keeps the two level digits: 5201 becomes "520", then "20". A
        // one-digit element ends up empty, which makes stoi throw and gives 0.
        text.pop_back();
        if (text.size() > 2) text = text.substr(text.size() - 2);
        int level = 0;
        try {
            size_t used = 0;
            level = std::stoi(text, &used);
            // stoi accepts a numeric prefix, so 12.5, cut down to "2.", would otherwise pass as
            // level 2.
            if (used != text.size()) level = 0;
        } catch (const std::exception&) {
            level = 0;
        }
        out.push_back(level);
    }
    return out;
}

int RoundMapConfig::LevelCount() const {
    auto levels = Levels();
    if (levels.size() < 2) {
        Log::Error("round " + std::to_string(id) + ": levelRegion needs two level ids, has " +
                   std::to_string(levels.size()));
        return 0;
    }
    return levels[1];
}

std::vector<int> RoundMapConfig::AllLevel() const {
    std::vector<int> out;
    auto levels = Levels();
    if (levels.size() < 2) return out;
    // Both ends are included; a first level above the last gives an empty list.
    for (int lv = levels[0]; lv <= levels[1]; ++lv) out.push_back(lv);
    return out;
}

int RoundMapConfig::LevelLegion(int levelCount) const {
    auto all = AllLevel();
    // totalLevelCount includes this round, so the index counts back from its end. With 20 levels
    // and a total of 50, count 31 gives index 0 and count 50 gives index 19. The 64-bit sum cannot
    // overflow.
    int64_t i = int64_t{levelCount} + static_cast<int64_t>(all.size()) - totalLevelCount - 1;
    if (i < 0 || i >= static_cast<int64_t>(all.size())) return 0;
    return all[static_cast<size_t>(i)];
}

std::shared_ptr<const RoundMapConfigs> RoundMapConfigs::Instance() {
    auto globals = GlobalsConfigs::Instance();
    if (!globals) return nullptr;
    // Points at the member but shares ownership of the whole global record, keeping it alive while
    // the rounds are in use.
    return std::shared_ptr<const RoundMapConfigs>(globals, &globals->rounds);
}

const RoundMapConfig* RoundMapConfigs::GetRound(int id) const {
    for (auto& r : rounds)
        if (r.id == id) return &r;
    return nullptr;
}

int RoundMapConfigs::TotalUnlockKey(int mapid) const {
    int64_t total = 0;
    for (auto& r : rounds)
        if (r.mapId == mapid) total += r.unlockFragmentCount;
    // Wide enough for any table of 32-bit counts; clamped rather than wrapped.
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

}  // namespace pantrova
