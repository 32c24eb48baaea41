#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/LoaderUtility.h"

namespace pantrova {

class UtilsAssetBundle;

class Engine;
struct KitchenBotTap;
struct MapConfigs;

// One level id split into its parts: map, level number and state (5011 is map 5, level 1,
// state 1).
struct LevelAddress {
    int map = 0;
    int level = 0;
    int state = 0;

    // None, with `error` set, when the id is not a level id.
    static std::optional<LevelAddress> Parse(int64_t levelId, std::string* error = nullptr);
    int Id() const { return map * 1000 + level * 10 + state; }
};

// How a played level ended.
struct LevelResult {
    int levelId = 0;
    bool played = false;  // the level reached play; false means `error` says why not
    std::string error;
    bool won = false;
    std::string passType;
    std::string failType;
    int64_t target = 0;
    int64_t coins = 0;       // paid by customers (the COIN counter)
    int64_t comboCoins = 0;  // the combo's bonus on top
    int64_t served = 0;      // foods handed over
    int64_t goodServes = 0;  // customers served while happy
    int64_t customersServed = 0;
    int64_t customersLost = 0;
    int64_t trashed = 0;
    int64_t burnt = 0;
    int64_t frames = 0;
    double seconds = 0;  // game time from the start of play to its end
    int taps = 0;
    int peakTapsPerSecond = 0;
    // Each unlocked cooker of the kitchen as play began: its upgrade level and cooking seconds.
    struct Cooker {
        std::string station;
        int level = 0;
        double cookSeconds = 0;
    };
    std::vector<Cooker> cookers;

    // The counter the level is judged by.
    int64_t PassCounter() const;
    // How far the bot got past the target, as a share of it (0.25 is a quarter over).
    double Margin() const;
    // One line of JSON.
    std::string ToJson() const;
};

struct RunOptions {
    uint32_t seed = 1;
    float frameSeconds = 1.f / 20.f;
    // Play stops here whatever happens; a level that has not ended counts as lost.
    float maxSeconds = 1800.f;
    // Called once per frame of play with the game seconds played so far; `last` on the frame
    // play ended (screenshots).
    std::function<void(Engine&, double played, bool last)> onFrame;
    // Told of every tap of the bot just before it lands.
    std::function<void(Engine&, const KitchenBotTap&)> onTap;
    // Writes every tap of the bot, and every customer's arrival and leaving, to stderr.
    bool trace = false;
    // Every upgrade line the player holds raised to this level where the line reaches it: a
    // player who bought the upgrades the game recommends (they rank the lines level by level).
    int upgradeLevel = 0;
    // The save record to start from, as the game stores it; empty for a new player. A record
    // that does not read stops the run with an error rather than playing as a new player.
    std::string saveRecord;
    // The bot's share of the full tap rate: 0.5 is a player who taps half as fast.
    float tapRate = 1.f;
    // Plays with the relaxed kitchen of the accessibility settings.
    bool relaxed = false;
};

// A player reaching level `levelId` of `map` won the levels before it, and with them the foods and
// kitchen areas they opened: records those upgrade lines at level 0 in the save record.
void GrantLevelsBefore(const MapConfigs& map, int levelId, int island);
// Raises every upgrade line of `map` the player holds to `level`, or to the line's top level.
void RaiseLines(const MapConfigs& map, int island, int level);

// Plays one level of the shipped game headless from a cold start, with the bot at the taps:
// the loading and home scenes, entering the level as the level button does, and play until
// the kitchen ends it (won, or stopped for a missed target or a broken rule).
class LevelRunner {
public:
    explicit LevelRunner(std::filesystem::path contentRoot);
    ~LevelRunner();
    LevelRunner(LevelRunner&&) noexcept;

    LevelResult Play(int levelId, const RunOptions& options) const;
    // The level ids of restaurant `map` in record order; empty, with `error` set, when the
    // restaurant does not load.
    std::vector<int> LevelIds(int map, std::string* error = nullptr) const;

private:
    std::filesystem::path contentRoot_;
    // The content read by the first level, kept for the next ones: each level plays in a
    // world of its own, but the files do not change between them.
    mutable std::vector<LoaderUtility::AssetData> assets_;
    mutable std::unique_ptr<UtilsAssetBundle> bundle_;  // and the opened bundle with its kitchens
};

}  // namespace pantrova
