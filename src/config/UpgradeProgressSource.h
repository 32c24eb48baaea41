#pragma once
#include <optional>

namespace pantrova {

// The player's upgrade progress as the content rules read it. The save record implements it;
// tests give a small table. Each query is for one restaurant (island, map).
class UpgradeProgressSource {
public:
    virtual ~UpgradeProgressSource() = default;

    // Level of the first progress entry (in progress order) whose foodIds lists `foodId`;
    // none when no entry lists it.
    virtual std::optional<int> FoodLevel(int island, int map, int foodId) const = 0;

    // Level of the entry of upgrade line `lineId` (an area line is asked with the id of its
    // level-0 record); none when the line has no entry, i.e. it is still locked.
    virtual std::optional<int> LineLevel(int island, int map, int lineId) const = 0;
};

}  // namespace pantrova
