#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pantrova {

class Engine;

// What kind of player lives the career.
struct CareerOptions {
    uint32_t seed = 1;
    int days = 60;
    int sessionsPerDay = 3;
    // Watches the rewarded videos the game offers (the local ad service always fills them).
    bool videos = true;
    // One session a day and a slower hand in the kitchen.
    bool casual = false;
    // Game seconds a session lasts at most; the player leaves earlier when energy runs out.
    float sessionSeconds = 900.f;
    // Midnight (UTC, the player's zone) of the first day.
    int64_t startUnixSeconds = 1'799'020'800;  // 2027-01-04, a Monday
    // Stops the career on the day every level is won in all its states.
    bool stopWhenFinished = false;
    // Called after every rules step of the career (tests check invariants here).
    std::function<void(Engine&)> onFrame;
};

// One payment the career saw go through the wallet: what the game said it pays and what the
// balance really did. Recorded once per reward or price, so a double payment shows.
struct CareerPayment {
    std::string what;  // "win 5011", "upgrade 3", "door 1", "daily 2", "wheel"
    std::string currency;
    int64_t expected = 0;
    int64_t actual = 0;
};

// The player's standing at the end of one simulated day.
struct CareerDay {
    int day = 0;  // 1-based
    int sessions = 0;
    // Levels won at least once, twice and three times, across all restaurants.
    std::array<int, 3> levelsByState{};
    int stars = 0;
    int totalLevels = 0;  // shipped levels
    int playedToday = 0;
    int wonToday = 0;
    int lostToday = 0;
    int64_t keys = 0;
    int64_t coins = 0;
    int64_t diamonds = 0;
    int64_t energy = 0;
    int energySpent = 0;     // today
    int upgradesBought = 0;  // today
    int upgradesTotal = 0;
    int videosWatched = 0;  // today
    int roundsOpen = 0;
    int64_t coinsEarned = 0;                  // today, from levels and rewards
    int64_t coinsSpent = 0;                   // today, on upgrades
    int64_t diamondsSpent = 0;                // today
    std::map<std::string, int64_t> boosters;  // owned level boosters by name
    // The won level of the day with the least margin over its target (0 when none was won).
    int hardestLevel = 0;
    double hardestMargin = 0;
    bool finished = false;  // every level won in all states
    bool saveReadable = true;

    std::string ToJson() const;
};

struct CareerResult {
    bool started = false;
    std::string error;  // why the career could not start
    std::vector<CareerDay> days;
    int finishedDay = 0;  // 0: not finished in the days lived
    // Where the player stood when the career ended unfinished, and why.
    std::string stuckAt;
    std::string stuckWhy;
    std::vector<CareerPayment> payments;
    std::vector<std::string> faults;  // broken invariants the runner itself saw

    std::string FinalJson(const CareerOptions& options) const;
};

// A bot player living through the shipped game day by day from a new save, through the same
// buttons a player taps: it claims the daily reward and the free spin, takes finished
// achievements, opens rounds with its keys, buys the upgrades the game recommends with its
// coins, and plays levels with the kitchen bot while its energy lasts; between sessions the
// clock moves on and the energy refills. Each session is a cold start from the save record
// the previous one left, so the record is read back as the game reads it.
class CareerRunner {
public:
    explicit CareerRunner(std::filesystem::path contentRoot);

    // `onDay` is told each day as it ends, with the save record as stored.
    CareerResult Run(const CareerOptions& options,
                     const std::function<void(const CareerDay&, const std::string& save)>& onDay = {}) const;

private:
    std::filesystem::path contentRoot_;
};

}  // namespace pantrova
