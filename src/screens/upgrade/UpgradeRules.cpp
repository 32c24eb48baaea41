/*
 * Picks the layout of the upgrade grid and the line to recommend, from the restaurant's lines and
 * the player's progress. Both functions only read their arguments and accept null progress, which
 * gives the default grid or -1.
 */
#include "screens/upgrade/UpgradeRules.h"

#include <algorithm>

namespace pantrova::UpgradeRules {

// Below 10 lines the defaults of GridShape stay, 10 to 12 give 4 columns, and 13 or more give 5.
// The horizontal gap shrinks as columns are added, while spacingY keeps its default.
GridShape GridFor(const UpgradeData* progress, const UpgradeLineMap& lines) {
    GridShape shape;
    if (!progress) return shape;
    size_t n = lines.lines.size();
    if (n >= 10 && n <= 12) {
        shape.columns = 4;
        shape.spacingX = 35.f;
    } else if (n > 12) {
        shape.columns = 5;
        shape.spacingX = 10.f;
    }
    return shape;
}

int GetIdRecommend(const UpgradeLineMap& lines, const UpgradeData* progress) {
    if (!progress) return -1;
    struct Candidate {
        int id;
        const UpgradeConfig* record;
    };
    std::vector<Candidate> candidates;
    for (const UpgradeLine& line : lines.lines) {
        // A line without an entry in the progress cannot be recommended, whatever its records say.
        const UpgradeFoodData* entry = progress->GetFoodData(line.id);
        if (!entry) continue;
        const UpgradeConfig* now = line.Level(entry->level);
        // The next level must exist too, so a line already at its top level drops out.
        if (!now || !line.Level(entry->level + 1)) continue;
        candidates.push_back({line.id, now});
    }
    if (candidates.empty()) return -1;
    int lowest = candidates.front().record->recommendLevel;
    for (const Candidate& c : candidates) lowest = std::min(lowest, c.record->recommendLevel);
    const Candidate* best = nullptr;
    // With (recommendLevel, recommendPriority) of (3, 9), (2, 1) and (2, 5), lowest is 2, the
    // first line is skipped despite its priority, and the third wins. The strict comparison keeps
    // the earlier line on a tie.
    for (const Candidate& c : candidates) {
        if (c.record->recommendLevel != lowest) continue;
        if (!best || c.record->recommendPriority > best->record->recommendPriority) best = &c;
    }
    return best ? best->id : -1;
}

}  // namespace pantrova::UpgradeRules
