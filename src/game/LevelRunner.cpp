/*
 * Plays one level from a cold start and reports how it went. Play splits the level id, builds a
 * fresh HeadlessWorld, steps it to the home scene, enters the kitchen through JoinGameHelper, then
 * alternates bot taps and fixed frames until play stops or time runs out. ReadLevel fills the
 * result from the kitchen as play begins, ReadOutcome and SeatWatch as it ends. Loaded content
 * passes from run to run through assets_ and bundle_, which Play changes although it is const.
 * With the process-wide instances underneath, runs must come one after another.
 */
#include "game/LevelRunner.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "config/GlobalsConfigs.h"
#include "config/LevelTypes.h"
#include "config/MapConfigs.h"
#include "config/UpgradeConfig.h"
#include "config/UpgradeConfigs.h"
#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/UpgradeDatas.h"
#include "data/UserSettingData.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "game/HeadlessWorld.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/KitchenCombo.h"
#include "kitchen/KitchenCommon.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenRule.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/bot/KitchenBot.h"
#include "kitchen/stations/CookPlacement.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "services/bundle/AssetBundleHelper.h"

namespace pantrova {

// The digits are peeled from the right: 12043 gives state 3, then 1204 % 100 = level 4, then map
// 12. The range check keeps the map between 1 and 999 and rejects negative ids, whose remainders
// would be negative; Id() puts the same number together again.
std::optional<LevelAddress> LevelAddress::Parse(int64_t levelId, std::string* error) {
    LevelAddress a;
    a.state = static_cast<int>(levelId % 10);
    a.level = static_cast<int>(levelId / 10 % 100);
    a.map = static_cast<int>(levelId / 1000);
    if (levelId < 1000 || levelId > 999999 || a.state < 1 || a.state > 3 || a.level < 1) {
        if (error)
            *error = "level id " + std::to_string(levelId) +
                     " is not MAP, a two-digit level and a state 1 to 3 (like 5011)";
        return std::nullopt;
    }
    return a;
}

// Matches the names ReadLevel stored with EnumToString. Any other pass type counts as 0, which
// with a positive target makes Margin -1.
int64_t LevelResult::PassCounter() const {
    if (passType == "COIN") return coins;
    if (passType == "SERVE") return served;
    if (passType == "GOOD_SERVE") return goodServes;
    return 0;
}

// A target of 200 gives 0.25 for a counter of 250 and -0.25 for 150. Without a positive target the
// answer is 0, which avoids dividing by zero.
double LevelResult::Margin() const {
    if (target <= 0) return 0;
    return static_cast<double>(PassCounter() - target) / static_cast<double>(target);
}

std::string LevelResult::ToJson() const {
    Json j;
    j["level"] = levelId;
    // A level that did not reach play reports just its id and the error, so zeros are not taken
    // for results. The "played" key appears in this case only.
    if (!played) {
        j["played"] = false;
        j["error"] = error;
        return j.dump();
    }
    j["won"] = won;
    j["pass"] = passType;
    j["fail"] = failType;
    j["target"] = target;
    j["counter"] = PassCounter();
    j["margin"] = std::round(Margin() * 1000.0) / 1000.0;
    j["coins"] = coins;
    j["comboCoins"] = comboCoins;
    j["served"] = served;
    j["goodServes"] = goodServes;
    j["customersServed"] = customersServed;
    j["customersLost"] = customersLost;
    j["trashed"] = trashed;
    j["burnt"] = burnt;
    j["taps"] = taps;
    j["peakTapsPerSecond"] = peakTapsPerSecond;
    j["seconds"] = std::round(seconds * 100.0) / 100.0;
    j["frames"] = frames;
    Json cooks = Json::array();
    for (const Cooker& c : cookers)
        cooks.push_back({{"station", c.station}, {"level", c.level}, {"cookSeconds", c.cookSeconds}});
    j["cookers"] = cooks;
    return j.dump();
}

void GrantLevelsBefore(const MapConfigs& map, int levelId, int island) {
    // A fresh save has none of them: give them as the kitchen does on those levels.
    for (const LevelConfig& earlier : map.levels.levels) {
        // Ids compare as plain numbers, so the earlier states of the same level count too:
        // entering 5012 grants what 5011 opened.
        if (earlier.levelId >= levelId) continue;
        LinesOpened opened = map.upgrades.LinesOpenedBy(earlier.levelId, map.foods, map.regions);
        auto& wallet = KitchenLinks::Wallet();
        for (const UpgradeConfig* line : opened.foods)
            wallet.SetUpgradeFoodData(island, map.mapid, *line, line->foodIds);
        for (const UpgradeConfig* line : opened.areas)
            wallet.SetUpgradeFoodData(island, map.mapid, *line, {});
    }
}

void RaiseLines(const MapConfigs& map, int island, int level) {
    UpgradeDatas* progress = UpgradeDatas::Instance();
    const UpgradeData* held = progress ? progress->GetMapData(island, map.mapid) : nullptr;
    if (!held) return;
    std::vector<int> lines;
    // The ids are copied first because the upgrades below write to the same progress data, which
    // could disturb a loop over held->foods.
    for (const UpgradeFoodData& line : held->foods) lines.push_back(line.id);
    for (int id : lines) {
        int top = 0;
        for (const UpgradeConfig& u : map.upgrades.upgrades)
            if (u.id == id) top = std::max(top, u.level);
        const UpgradeFoodData* entry = progress->GetFoodDataById(island, map.mapid, id);
        // Climbs one level at a time and stops at the lower of the two limits: asked for 5 on a
        // line whose top is 3, it ends at 3. A line with no entry in the restaurant's upgrades has
        // top 0 and is not raised, and a null entry ends the climb.
        while (entry && entry->level < std::min(level, top))
            entry = progress->UpgradeFoodData(island, map.mapid, id);
    }
}

// The constructor, destructor and move are defined here because the header only declares
// UtilsAssetBundle, and the unique_ptr to it needs the whole type.
LevelRunner::LevelRunner(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}
LevelRunner::~LevelRunner() = default;
LevelRunner::LevelRunner(LevelRunner&&) noexcept = default;

std::vector<int> LevelRunner::LevelIds(int map, std::string* error) const {
    // No scene is opened: the world is here just to give the static record lookup a content root
    // to read from.
    HeadlessWorld world(contentRoot_, 1);
    std::vector<int> ids;
    std::shared_ptr<const MapConfigs> record = MapConfigs::GetMapConfig(1, map);
    if (!record) {
        if (error)
            *error = "restaurant " + std::to_string(map) + " did not load from " + contentRoot_.string();
        return ids;
    }
    for (const LevelConfig& level : record->levels.levels) ids.push_back(level.levelId);
    return ids;
}

namespace {

// From the home screen into the level's kitchen, as the level button enters it: the earlier
// levels' unlocks granted, the player's settings and upgrades applied. False, with `error` set,
// when the level cannot be entered.
bool EnterLevel(HeadlessWorld& world, const LevelAddress& address, const RunOptions& options, int sceneFrames,
                float frame, std::string& error) {
    std::shared_ptr<const MapConfigs> map = MapConfigs::GetMapConfig(1, address.map);
    if (!map) {
        error = "no restaurant record for map " + std::to_string(address.map);
        return false;
    }
    // Checked here so that an unknown level is reported by its id instead of as a scene that was
    // not reached.
    if (!map->levels.GetLevelConfig(address.map, address.level, address.state)) {
        error = "restaurant " + std::to_string(address.map) + " has no level " + std::to_string(address.Id());
        return false;
    }
    // The running number of the level across restaurants, as the world map counts it. A level
    // button enters every restaurant as island 1, whichever island shows it, and the upgrades
    // are kept under that island.
    int running = address.level;
    const int island = 1;
    // With levelBegin 41, level 3 runs as 43; a restaurant without a global record keeps its own
    // level number.
    if (auto globals = MapGlobalConfigs::Instance())
        if (const MapGlobalConfig* g = globals->GetIsland(address.map))
            running = g->levelBegin + address.level - 1;
    // Grants come before the raise, since RaiseLines touches only lines the player already holds.
    // Both, and the setting, come before JoinGame so that they are in place when the kitchen is
    // built.
    GrantLevelsBefore(*map, address.Id(), island);
    if (auto* setting = UserSettingData::Instance()) setting->relaxedKitchen = options.relaxed;
    if (options.upgradeLevel > 0) RaiseLines(*map, island, options.upgradeLevel);
    auto* join = JoinGameHelper::Instance();
    join->JoinGame(map, ScheduleLevel(island, address.map, address.level, running, address.state),
                   address.level, {});
    if (!world.ReachScene(SceneName::GAME, sceneFrames, frame)) {
        error = "the game did not reach the game scene";
        return false;
    }
    return true;
}

// The kitchen once its level plays, or none when it does not start.
KitchenManager* WaitForPlay(HeadlessWorld& world, float frame) {
    // Fetched again on each check, because the manager may not exist yet on the first frames. The
    // limit is ten seconds of game time, about 200 frames at the default step. A manager without a
    // rule is turned down, which lets ReadLevel use the rule unchecked.
    KitchenManager* km = nullptr;
    bool playing = world.engine.StepUntil(
        [&] {
            km = KitchenManager::Current();
            return km && km->State() == GameState::PLAYING;
        },
        static_cast<int>(10.f / frame), frame);
    return playing && km->Rule() ? km : nullptr;
}

// What the level asks for, and each open cooker as play begins.
void ReadLevel(KitchenManager& km, LevelResult& result) {
    KitchenRule* rule = km.Rule();
    result.passType = EnumToString(rule->levelPassType());
    result.failType = EnumToString(rule->levelFailType());
    result.target = rule->LevelPassValue();
    KitchenTable* table = km.Table();
    if (!table) return;
    for (Placement* p : table->placements) {
        auto* cooker = dynamic_cast<CookPlacement*>(p);
        if (!cooker || !cooker->isUnlock || !cooker->node().ActiveInHierarchy() || !cooker->cookConfig)
            continue;
        const auto& times = cooker->cookConfig->phaseTime1;
        int lv = cooker->level;
        // The upgrade level indexes the cooking times: with times 8, 6 and 5, level 1 gives 6
        // seconds. A level outside the list gives -1, which cannot pass for a real time.
        double seconds = lv >= 0 && lv < static_cast<int>(times.size()) ? times[static_cast<size_t>(lv)] : -1;
        result.cookers.push_back({cooker->node().Name(), lv, seconds});
    }
}

// How play ended, read from the kitchen's counters.
void ReadOutcome(KitchenManager& km, LevelResult& result) {
    KitchenRule* rule = km.Rule();
    if (!rule) return;
    // The kitchen also stops play to offer more customers for a missed target.
    result.won = km.State() == GameState::FINISHING && rule->IsWinGame();
    result.coins = rule->GetPassLevelValue(LevelPassType::COIN);
    if (KitchenCommon* common = km.Common(); common && common->combo)
        result.comboCoins = common->combo->CoinCombo();
    result.served = rule->GetPassLevelValue(LevelPassType::SERVE);
    result.goodServes = rule->GetPassLevelValue(LevelPassType::GOOD_SERVE);
    result.customersLost = rule->GetFailLevelValue(LevelFailType::NO_LEAVE);
    result.trashed = rule->GetFailLevelValue(LevelFailType::NO_TRASH);
    result.burnt = rule->GetFailLevelValue(LevelFailType::NO_BURN);
}

void TraceTap(const KitchenBotTap& t, double start) {
    std::string what = t.station;
    if (!t.item.empty()) what += " holding " + t.item;
    if (!t.filledBy.empty()) what += ", filled by " + t.filledBy;
    std::fprintf(stderr, "%7.2f tap %s [%s]: %s (order %d)\n", t.time - start, t.node.c_str(), what.c_str(),
                 t.why.c_str(), t.need);
}

// Watches the seats frame by frame: a customer counts as served when they leave with nothing
// left on their order. With `trace`, writes each arrival and leaving to stderr.
class SeatWatch {
public:
    SeatWatch(bool trace, double start) : trace_(trace), start_(start) {}

    // Each seat is compared with its state on the previous look, so this must run after every
    // frame. A seat whose order empties on one frame and which stops waiting on the next adds one
    // to the served count on that second frame.
    void Look(double now) {
        auto* customers = CustomerManager::Current();
        if (!customers) return;
        for (CustomerPlacement* seat : customers->placements) {
            bool waits = seat && seat->isWaiting;
            // Judged before the maps are updated, while both entries still describe the previous
            // look.
            if (waiting_[seat] && !waits && allServed_[seat]) ++served_;
            // Left as it was once the seat stops waiting, so whatever the order list holds after
            // the customer has gone cannot alter the verdict.
            if (waits) allServed_[seat] = seat->foodOrders.empty();
            if (trace_ && waits && !waiting_[seat]) {
                std::string foods;
                for (int f : seat->foodOrders) foods += " " + std::to_string(f);
                std::fprintf(stderr, "%7.2f seat %s orders%s, patience %.1f\n", now - start_,
                             seat->node().Name().c_str(), foods.c_str(), seat->TimeRemain());
            }
            if (trace_ && !waits && waiting_[seat])
                std::fprintf(stderr, "%7.2f seat %s leaves\n", now - start_, seat->node().Name().c_str());
            // Written last, since the arrival and leaving tests above compare against the old
            // value.
            waiting_[seat] = waits;
        }
    }

    // The customers served, counting those served last who are still at their seats.
    int64_t Served() {
        // Adds to a copy, so asking twice does not count anyone twice.
        int64_t served = served_;
        for (auto& [seat, waits] : waiting_)
            if (waits && allServed_[seat]) ++served;
        return served;
    }

private:
    bool trace_;
    double start_;
    std::map<CustomerPlacement*, bool> waiting_, allServed_;
    int64_t served_ = 0;
};

}  // namespace

LevelResult LevelRunner::Play(int levelId, const RunOptions& options) const {
    LevelResult result;
    result.levelId = levelId;
    std::optional<LevelAddress> address = LevelAddress::Parse(levelId, &result.error);
    if (!address) return result;

    HeadlessWorld world(contentRoot_, options.seed);
    // Must follow the world's constructor, which clears the loader.
    LoaderUtility::Instance().Adopt(assets_);
    // Takes the content back on every later return path. The guard is declared after the world and
    // so destroyed before it, while the loader and the bundle helper still hold what this run
    // loaded. Only entries marked "Application" are kept for the next run.
    struct KeepAssets {
        std::vector<LoaderUtility::AssetData>& kept;
        std::unique_ptr<UtilsAssetBundle>& bundle;
        ~KeepAssets() {
            kept.clear();
            for (const auto& e : LoaderUtility::Instance().Loadeds())
                if (e.scene == "Application") kept.push_back(e);
            if (auto* helper = AssetBundleHelper::Instance()) bundle = helper->TakeBundle();
        }
    } keepAssets{assets_, bundle_};
    const float frame = options.frameSeconds > 0.f ? options.frameSeconds : 1.f / 20.f;
    const int sceneFrames = static_cast<int>(120.f / frame);
    world.Boot();
    // The helper is looked up after Boot, which builds the managers.
    if (bundle_)
        if (auto* helper = AssetBundleHelper::Instance()) helper->AdoptBundle(std::move(bundle_));
    // The record has to be in the store before the loading scene starts, as the save is read on
    // the way to home. This is why Play calls Boot and loads the scene itself instead of calling
    // Start.
    if (!options.saveRecord.empty()) world.store.SetText(GameDefine::USER_DATA, options.saveRecord);
    world.engine.LoadSceneAsync(SceneName::LOADING);
    if (!world.ReachScene(SceneName::HOME, sceneFrames, frame)) {
        result.error = "the game did not reach the home scene";
        return result;
    }
    // Asked only once home is reached, when the load is over.
    if (!options.saveRecord.empty() &&
        GameDataManager::Instance().LastLoadSource() != GameDataManager::LoadSource::Stored) {
        result.error = "the save record given did not read (the log says why)";
        return result;
    }
    if (!EnterLevel(world, *address, options, sceneFrames, frame, result.error)) return result;
    KitchenManager* km = WaitForPlay(world, frame);
    if (!km) {
        result.error = "the kitchen did not start level " + std::to_string(levelId);
        return result;
    }
    result.played = true;
    ReadLevel(*km, result);

    KitchenBot bot(world.engine, options.seed);
    bot.SetTapRate(options.tapRate);
    // The captured start equals the one declared below, as no frame is stepped in between.
    bot.onTap = [&options, &world, start = world.engine.Time().time](const KitchenBotTap& t) {
        if (options.trace) TraceTap(t, start);
        if (options.onTap) options.onTap(world.engine, t);
    };
    const double start = world.engine.Time().time;
    SeatWatch seats(options.trace, start);
    while (true) {
        // The bot goes before the step, so the frame that follows already contains its taps.
        bot.Update();
        world.engine.Step(frame);
        ++result.frames;
        // Read again after each step, because the kitchen may be gone by then. In that case the
        // outcome counters stay at zero and onFrame gets no last call.
        km = KitchenManager::Current();
        if (!km) break;
        seats.Look(world.engine.Time().time);
        double played = world.engine.Time().time - start;
        // A run cut off by maxSeconds while still PLAYING fails ReadOutcome's FINISHING test and
        // so counts as lost.
        bool last = km->State() != GameState::PLAYING || played >= options.maxSeconds;
        if (options.onFrame) options.onFrame(world.engine, played, last);
        if (last) break;
    }
    result.seconds = world.engine.Time().time - start;
    if (km && km->Rule()) {
        ReadOutcome(*km, result);
        result.customersServed = seats.Served();
    }
    result.taps = bot.Taps();
    result.peakTapsPerSecond = bot.PeakTapsPerSecond();
    return result;
}

}  // namespace pantrova
