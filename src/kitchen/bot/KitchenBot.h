#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Object.h"
#include "platform/Random.h"

namespace pantrova {

class Engine;
class Node;
class Placement;
class KitchenManager;
class KitchenTable;

// A greedy autoplay player. Each frame it reads what a player sees (the waiting customers'
// orders and patience, what every open station holds and its cooking phase) and makes at most
// one tap, the most useful first: serve, rescue cooked food, clear burnt food, build a dish or
// start what an order still lacks, and as a last resort clear a tray nobody wants. It taps
// through the engine like a finger, at most four times in any second, and only on stations
// that are open and on screen. A seed makes its reaction times, and so a whole run, repeatable.
struct KitchenBotTap {
    double time = 0;
    std::string node;
    std::string why;
    int need = 0;
    // What was tapped: the station's kind, the kind of food item it held (empty when none) and,
    // for a spot a self-starting machine fills, that machine's kind.
    std::string station;
    std::string item;
    std::string filledBy;
};

class KitchenBot {
public:
    static constexpr int kMaxTapsPerSecond = 4;
    static constexpr float kTapInterval = 1.f / kMaxTapsPerSecond;
    // How long a station whose taps change nothing is left alone.
    static constexpr double kRestSeconds = 3.0;

    using TapFunction = std::function<void(Node*)>;

    // Taps go to `engine.TapNode`.
    KitchenBot(Engine& engine, uint32_t seed);
    // Taps go to `tap` (tests record them); `now` reads the clock the rate limit runs on.
    KitchenBot(TapFunction tap, std::function<double()> now, uint32_t seed);

    // Looks at the kitchen once and taps when a tap is due and useful. Call once per frame.
    void Update();

    // Told of every tap the bot makes, with why (a trace for tuning); may stay empty.
    std::function<void(const struct KitchenBotTap&)> onTap;

    // A slower player: `rate` of the full tap rate (0.5 taps half as often), more than 0.
    void SetTapRate(float rate);

    int Taps() const { return taps_; }
    // Largest number of taps the bot made within any one second so far.
    int PeakTapsPerSecond() const { return peakTapsPerSecond_; }

    // One candidate tap: what it does and which order it helps (lower is more urgent).
    struct Plan {
        Placement* station = nullptr;
        int rank = 0;
        int need = 0;
        bool doubleTap = false;
        std::string why;
    };
    // The tap the bot would make now, without making it; none when nothing is worth a tap.
    bool Choose(KitchenManager& km, Plan& out) const;

    // Whether the bot has an action for the station's kind. A kind it lacks is logged as an
    // error when the bot meets it, and left alone.
    static bool KnowsStation(const Placement& station);

private:
    // The open, unrested stations of a kind the bot knows.
    std::vector<Placement*> TappableStations(KitchenTable& table) const;

    float interval_ = kTapInterval;
    int maxPerSecond_ = kMaxTapsPerSecond;
    bool CanTap(double now) const;
    void Tap(Placement* station, double now, const std::string& why, int need);

    TapFunction tap_;
    std::function<double()> now_;
    Random rng_;
    std::deque<double> recent_;
    double lastTap_ = -1e9;
    // A human needs a moment between seeing and tapping; the seed varies it a little.
    float reaction_ = 0.f;
    // What the kitchen showed when the bot last tapped, to notice a tap that changed nothing.
    uint64_t Signature(KitchenManager& km) const;
    const Node* lastPlanNode_ = nullptr;
    uint64_t lastSignature_ = 0;
    int fruitless_ = 0;
    // Stations whose taps did nothing, rested until the time given.
    std::map<const Node*, double> resting_;
    // The station whose double tap is half done; it may be gone by the next frame.
    ObjectRef<Placement> pendingSecond_;
    // Compared by address only, never followed: the node may be gone.
    const Node* lastNode_ = nullptr;
    int taps_ = 0;
    int peakTapsPerSecond_ = 0;
    // Which stations of the table were on screen when the tree last changed.
    mutable const KitchenTable* shownTable_ = nullptr;
    mutable uint64_t shownVersion_ = 0;
    mutable std::vector<Placement*> shownOf_;
    mutable std::vector<char> shown_;
    // Their kinds (the bot's own records, opaque here), and those of the last stations found.
    mutable std::vector<const void*> kindOf_;
    mutable std::vector<const void*> stationKinds_;
    // Station kinds already reported as unknown.
    mutable std::set<std::type_index> unknownKinds_;
};

}  // namespace pantrova
