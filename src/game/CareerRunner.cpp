/*
 * Plays the game in a headless world, day after day, and checks that its books balance.
 * CareerRunner::Run hands the work to Career::Live, which opens a fresh Session for each play
 * session, carries the save text from one to the next and works the home screen before every
 * level. Pay compares a balance's move with what the game announced and records a mismatch as a
 * fault. After the day's last session the saved text is parsed again, and the day's stars and
 * balances come from that record, not from the running game.
 */
#include "game/CareerRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "config/BoosterType.h"
#include "config/EnumNames.h"
#include "config/MapConfigs.h"
#include "config/RoundMapConfigs.h"
#include "data/AchievementDatas.h"
#include "data/GameDataManager.h"
#include "data/GameDatas.h"
#include "data/GameDefine.h"
#include "data/LevelDatas.h"
#include "data/SaveCodec.h"
#include "data/UserDatas.h"
#include "flow/GameManager.h"
#include "flow/SceneName.h"
#include "game/HeadlessWorld.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenRule.h"
#include "kitchen/boosters/CanBuyBooster.h"
#include "kitchen/bot/KitchenBot.h"
#include "platform/Json.h"
#include "platform/widgets/Button.h"
#include "screens/dialogs/CompleteLevelDialog.h"
#include "screens/dialogs/PlayLevelDialog.h"
#include "screens/dialogs/SecondChanceOffer.h"
#include "screens/map/IslandView.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapViews.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/upgrade/UpgradeDialog.h"
#include "screens/upgrade/UpgradeItem.h"
#include "screens/upgrade/UpgradeItemPrice.h"
#include "screens/wheel/LuckySpinDialog.h"
#include "services/ads/InstalledLocalAds.h"

namespace pantrova {

namespace {

// Game time moves 0.05 s a step, so the step counts below read as time: Steps(20) is one second
// and Steps(8) is 0.4 s.
constexpr float kStep = 1.f / 20.f;
// A casual player taps half as fast as the bot can.
constexpr float kCasualTapRate = 0.5f;
// Wallet snapshots cover just these types. A type outside the list has no earlier balance to
// compare with, which is why payments are filtered by type before they reach Pay.
const BoosterType kCurrencies[] = {BoosterType::FLASH, BoosterType::COIN, BoosterType::DIAMOND,
                                   BoosterType::KEY};

// The sessions of a day start spread over the waking hours, 08:00 to 22:00.
int64_t SessionStart(const CareerOptions& o, int day, int session, int sessions) {
    // Each session sits in the middle of its share of the 14 hours: one session starts at 15:00,
    // two start at 11:30 and 18:30, counted from the start instant plus whole days.
    double hour = 8.0 + (session + 0.5) * 14.0 / sessions;
    return o.startUnixSeconds + static_cast<int64_t>(day) * 86400 + static_cast<int64_t>(hour * 3600.0);
}

struct Progress {
    std::array<int, 3> byState{};
    int stars = 0;
};

// Adds up wins per level. A level with states 2 gives two stars and counts in byState[0] and
// byState[1] but not in byState[2], so the three counts never rise from one to the next.
Progress ProgressOf(const LevelDatas& levels) {
    Progress p;
    for (const LevelData& l : levels.levels) {
        p.stars += l.states;
        for (int s = 0; s < 3; ++s)
            if (l.states > s) ++p.byState[static_cast<size_t>(s)];
    }
    return p;
}

// Every ad is filled and watched to its end, at the lengths the desktop service plays.
LocalAdSettings EveryAdWatched() {
    LocalAdSettings settings;
    settings.outcome = "watched";
    settings.fillRate = 1.f;
    return settings;
}

// One cold start of the game: the headless world, the local ad service filling every request,
// a clock that starts at the session's instant and runs with the game's time.
struct Session {
    HeadlessWorld world;
    InstalledLocalAds localAds;
    SteppedUtcClock clock;
    const CareerOptions& options;
    double started = 0;

    Session(const std::filesystem::path& root, const CareerOptions& o, uint32_t seed, int64_t now)
        : world(root, seed),
          localAds(EveryAdWatched(), "career"),
          clock(now, [this] { return world.engine.Time().time; }),
          options(o) {
        UtcClock::Install(&clock);
    }
    // Clears the engine while the clock and the ad service still exist; members are destroyed only
    // after this body, so nodes torn down here can still reach them.
    ~Session() { world.engine.Clear(); }

    Engine& engine() { return world.engine; }
    void Step() {
        world.engine.Step(kStep);
        if (options.onFrame) options.onFrame(world.engine);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Checks before each step and once more after the last, so a condition that already holds
    // costs no time and one met by the final step still counts. The bound is game time, not real
    // time: 3 s is 60 steps. The bot, when given, acts before each step.
    bool Until(const std::function<bool()>& condition, float seconds, KitchenBot* bot = nullptr) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (condition()) return true;
            if (bot) bot->Update();
            Step();
        }
        return condition();
    }
    double Played() { return world.engine.Time().time - started; }
    // Lets an ad that is loading or showing run to its end.
    void WatchAd() {
        Steps(4);
        Until([&] { return !localAds.ads.IsShowing(); }, 60.f);
        Steps(4);
    }

    // Every button the player answers sits on a dialog: none is looked for without one, which
    // keeps the kitchen's frames free of a walk through the whole scene.
    Node* ButtonFor(const std::string& operation) {
        BaseDialog* top = Top();
        return top ? Button::FindActive(top->node(), operation) : nullptr;
    }
    bool Has(const std::string& operation) { return ButtonFor(operation) != nullptr; }
    // Taps the top dialog's button of `operation`, then lets its animation run.
    bool Tap(const std::string& operation) {
        // Nothing is tapped under an ad that covers the screen.
        if (localAds.ads.IsShowing()) Until([&] { return !localAds.ads.IsShowing(); }, 60.f);
        Node* n = ButtonFor(operation);
        if (!n) return false;
        world.engine.TapNode(n);
        Steps(8);
        return true;
    }
    BaseDialog* Top() { return GameManager::HasInstance() ? GameManager::Instance()->TopDialog() : nullptr; }
    int64_t Balance(BoosterType type) {
        UserDatas* user = UserDatas::Instance();
        return user ? user->Balance(type) : 0;
    }
};

struct Wallet {
    std::map<BoosterType, int64_t> v;
    static Wallet Of(Session& s) {
        Wallet w;
        for (BoosterType t : kCurrencies) w.v[t] = s.Balance(t);
        return w;
    }
};

class Career {
public:
    Career(const std::filesystem::path& root, const CareerOptions& o, CareerResult& r)
        : root_(root), o_(o), r_(r) {}

    void Live(const std::function<void(const CareerDay&, const std::string&)>& onDay);

private:
    bool StartSession(Session& s);
    void SettleHome(Session& s);
    void ClaimDaily(Session& s);
    void SpinWheel(Session& s);
    void TakeAchievements(Session& s);
    bool OpenDoor(Session& s);
    void BuyUpgrades(Session& s);
    // The next level to play: the open level with the fewest wins, the earliest first.
    LevelItem* NextLevel();
    bool EnsureEnergy(Session& s);
    // False when the session cannot go on (the player leaves).
    bool PlayLevel(Session& s, LevelItem* item);
    bool TapOnMap(Session& s, Node* n);
    void Pay(const std::string& what, BoosterType type, int64_t expected, int64_t actual);
    // Keeps the first 50 faults, so one that repeats at every level cannot swell the result.
    void Fault(const std::string& what) {
        if (r_.faults.size() < 50) r_.faults.push_back("day " + std::to_string(day_.day) + ": " + what);
    }

    std::filesystem::path root_;
    const CareerOptions& o_;
    CareerResult& r_;
    // The flushed save text of the last session; empty before the first, which therefore starts
    // without a record.
    std::string save_;
    CareerDay day_;
    int upgradesTotal_ = 0;
    // Winnable states, three per level, counted once in the first session.
    int totalLevels_ = 0;
    int64_t lastEnergy_ = GameDefine::DEFAULT_LIVE;
    std::string stuckWhy_;
    // Coded as map * 1000 + level * 10 + state: map 2, level 5, state 1 is 2051.
    int nextLevel_ = 0;
    // Per restaurant, the coins its recommended upgrade asked at the last look.
    std::map<int, int64_t> shopAt_;

    // Every open level is won in all states and the door stays shut: what it lacks.
    std::string DoorWall(Session& s) {
        LevelDatas* progress = LevelDatas::Instance();
        const RoundMapConfig* round = progress ? progress->GetRound() : nullptr;
        if (!round) return "no round is open";
        return "the door after round " + std::to_string(round->id) + " needs " +
               std::to_string(round->unlockFragmentCount) + " keys, the player has " +
               std::to_string(s.Balance(BoosterType::KEY)) + " and no open level pays more";
    }
};

// Amounts are signed: income is positive and a price is passed as a negative. Each call is kept in
// payments, and one that differs from the balance's move is a fault as well.
void Career::Pay(const std::string& what, BoosterType type, int64_t expected, int64_t actual) {
    r_.payments.push_back({what, EnumToString(type), expected, actual});
    if (expected != actual)
        Fault(what + ": " + EnumToString(type) + " moved by " + std::to_string(actual) + ", the game paid " +
              std::to_string(expected));
}

// Starts the game on the carried-over record and waits for the map. The order counts: the record
// must be in the store before the loading scene runs. False leaves an error that ends the whole
// career, whereas the checks further down note a fault and go on.
bool Career::StartSession(Session& s) {
    s.world.Boot();
    if (!save_.empty()) s.world.store.SetText(GameDefine::USER_DATA, save_);
    s.world.store.Flush();
    s.world.engine.LoadSceneAsync(SceneName::LOADING);
    if (!s.Until([&] { return s.world.InScene(SceneName::HOME) && MapViews::Current(); }, 120.f)) {
        r_.error = "the game did not reach the home screen";
        return false;
    }
    // With a record handed over, any other load source means the game did not use it. The first
    // session has none to compare.
    if (!save_.empty() &&
        GameDataManager::Instance().LastLoadSource() != GameDataManager::LoadSource::Stored) {
        Fault("the save record of the day before did not read back");
        day_.saveReadable = false;
    }
    s.Steps(20);
    s.started = s.world.engine.Time().time;
    // The clock refills energy up to the cap only: what was above it came from rewards.
    int64_t energy = s.Balance(BoosterType::FLASH);
    // If the cap were 5 and the last session ended with 7, anything up to 7 passes and 8 is a
    // fault; had it ended with 3, the limit would be 5.
    if (energy < 0 || energy > std::max<int64_t>(lastEnergy_, GameDefine::DEFAULT_MAX_LIVE))
        Fault("energy " + std::to_string(energy) + " after the refill (it was " +
              std::to_string(lastEnergy_) + ")");
    return true;
}

// Answers whatever the home screen shows on its own: the daily reward, reward claims, chests,
// a new restaurant, the wheel's prize.
void Career::SettleHome(Session& s) {
    // Each round answers one dialog and looks again, since closing one may bring up another.
    // Twenty rounds bound it. The claim without a doubling button comes first, as ClaimDaily
    // handles the one that has it; a dialog with no known button is closed through GameManager.
    for (int guard = 0; guard < 20; ++guard) {
        s.Steps(10);
        BaseDialog* top = s.Top();
        if (!top) return;
        if (s.Has("OnClaim") && !s.Has("OnX2Reward")) {
            s.Tap("OnClaim");  // a reward claim: the rewards are already paid, this shows them
        } else if (s.Has("OnX2Reward") || s.Has("OnClaim")) {
            ClaimDaily(s);
        } else if (auto* spin = dynamic_cast<LuckySpinDialog*>(top); spin && spin->IsSpinning()) {
            s.Steps(40);
        } else if (!s.Tap("ClickCloseDialog")) {
            GameManager::Instance()->CloseAllDialog();
        }
    }
}

void Career::ClaimDaily(Session& s) {
    Wallet before = Wallet::Of(s);
    bool doubled = o_.videos && s.Has("OnX2Reward");
    if (!s.Tap(doubled ? "OnX2Reward" : "OnClaim")) return;
    if (doubled) {
        ++day_.videosWatched;
        s.Steps(60);  // the video loads
        s.WatchAd();
    }
    s.Steps(20);
    Wallet after = Wallet::Of(s);
    day_.coinsEarned += after.v[BoosterType::COIN] - before.v[BoosterType::COIN];
}

void Career::SpinWheel(Session& s) {
    UserDatas* user = UserDatas::Instance();
    if (!user || !user->wheelLucky.isCanSpin()) return;
    Node* open = s.world.engine.FindNode("Scene/HomeScene/HomeMenu/Left/Wheel");
    if (!open || !open->ActiveInHierarchy()) return;
    s.world.engine.TapNode(open);
    s.Steps(20);
    auto* wheel = dynamic_cast<LuckySpinDialog*>(s.Top());
    if (!wheel) return;
    Wallet before = Wallet::Of(s);
    if (!s.Tap("ClickSpin") || !wheel->reward) {
        SettleHome(s);
        return;
    }
    // Copied while the wheel turns, because the steps that follow may change the dialog. The
    // balance is compared before SettleHome, so that other rewards claimed on the home screen do
    // not mix into the prize.
    BoosterCommodity prize = wheel->reward->booster;
    s.Until([&] { return !wheel->IsSpinning(); }, 20.f);
    s.Steps(20);
    if (prize.type == BoosterType::COIN || prize.type == BoosterType::DIAMOND ||
        prize.type == BoosterType::FLASH || prize.type == BoosterType::KEY) {
        Pay("wheel", prize.type, prize.value, s.Balance(prize.type) - before.v[prize.type]);
        if (prize.type == BoosterType::COIN) day_.coinsEarned += prize.value;
    }
    SettleHome(s);
}

void Career::TakeAchievements(Session& s) {
    // Finished achievements are taken as soon as the player sees them; without their screen
    // the record's own step is what the take button runs.
    AchievementDatas* records = AchievementDatas::Instance();
    if (!records) return;
    for (size_t i = 0; i < records->achievements.size(); ++i) {
        AchievementData& a = records->achievements[i];
        // An achievement may have several finished levels waiting, so it is taken until it is no
        // longer complete, at most ten times per call.
        for (int guard = 0; guard < 10 && a.isComplete && a.level < a.countLevel; ++guard) {
            Wallet before = Wallet::Of(s);
            // Copied first, since taking the reward may move the record on to its next level and
            // its rewards.
            std::vector<BoosterCommodity> rewards = a.rewards;
            if (!records->TakeRewardAchievemt(a.id)) break;
            s.Steps(2);
            std::map<BoosterType, int64_t> paid;
            // Amounts of one type are added up before comparing: 50 and 30 coins are one payment
            // of 80, not two that would each look wrong.
            for (const BoosterCommodity& b : rewards) paid[b.type] += b.value;
            for (auto& [type, value] : paid)
                if (before.v.count(type)) {
                    Pay("achievement " + std::to_string(a.id), type, value, s.Balance(type) - before.v[type]);
                    if (type == BoosterType::COIN) day_.coinsEarned += value;
                }
        }
    }
}

bool Career::TapOnMap(Session& s, Node* n) {
    MapViews* map = MapViews::Current();
    if (!map || !n) return false;
    // The map is moved first so that the node can be tapped where it lies. The result says whether
    // the tap went in, not what it opened; callers check for the dialog themselves.
    map->MoveToCurrentLevel(n);
    s.Steps(2);
    bool ok = s.world.engine.InjectTap(n->Path());
    s.Steps(20);
    return ok;
}

bool Career::OpenDoor(Session& s) {
    MapViews* map = MapViews::Current();
    LevelDatas* progress = LevelDatas::Instance();
    auto table = RoundMapConfigs::Instance();
    const RoundMapConfig* round = progress ? progress->GetRound() : nullptr;
    // The last round has no next one, so its door is left alone.
    if (!map || !round || !table || !table->GetNextRound(round->id)) return false;
    if (s.Balance(BoosterType::KEY) < round->unlockFragmentCount) return false;
    LevelItem* door = map->CurrentDoor();
    if (!door) return false;
    size_t rounds = progress->rounds.size();
    int64_t keys = s.Balance(BoosterType::KEY);
    // Kept before the tap, as the open round changes once the door opens.
    int need = round->unlockFragmentCount;
    int id = round->id;
    if (!TapOnMap(s, &door->node()) || !s.Tap("OnClickButton")) {
        SettleHome(s);
        return false;
    }
    s.Steps(60);
    SettleHome(s);
    progress = LevelDatas::Instance();
    // Opening must add exactly one round. With 12 keys and a door asking 10, Pay then expects -10
    // and sees 2 - 12.
    if (!progress || progress->rounds.size() != rounds + 1) {
        Fault("the door after round " + std::to_string(id) + " did not open with " + std::to_string(keys) +
              " keys");
        return false;
    }
    Pay("door " + std::to_string(id), BoosterType::KEY, -need, s.Balance(BoosterType::KEY) - keys);
    return true;
}

void Career::BuyUpgrades(Session& s) {
    MapViews* map = MapViews::Current();
    if (!map) return;
    // Map ids are gathered instead of island pointers because opening and closing the upgrade
    // screen may rebuild the map; each pass looks its island up again.
    std::vector<int> maps;
    for (IslandView* island : map->rounds)
        if (island->upgradeButton && island->upgradeButton->ActiveInHierarchy())
            maps.push_back(island->mapid);
    for (int mapid : maps) {
        // The screen is opened again only once the coins reach what the last look asked, or
        // a win opened new lines there.
        auto wanted = shopAt_.find(mapid);
        // With 500 remembered and 320 coins the visit is skipped. No entry means the shop has not
        // been looked at, or PlayLevel erased it after a first win.
        if (wanted != shopAt_.end() && s.Balance(BoosterType::COIN) < wanted->second) continue;
        // Stands if the visit finds nothing to buy, so the shop is left alone until a first win
        // erases the entry; a price found below replaces it.
        shopAt_[mapid] = std::numeric_limits<int64_t>::max();
        map = MapViews::Current();
        IslandView* island = map ? map->IslandOf(mapid) : nullptr;
        if (!island || !TapOnMap(s, island->upgradeButton)) continue;
        auto* dialog = dynamic_cast<UpgradeDialog*>(s.Top());
        for (int guard = 0; dialog && guard < 40; ++guard) {
            int line = dialog->RecommendedId();
            UpgradeItem* card = line >= 0 ? dialog->Item(line) : nullptr;
            const UpgradeConfig* next = card ? card->NextRecord() : nullptr;
            if (!card || !next || card->isMax) break;
            // Noted before the checks that may end the loop, so the price that could not be paid
            // is what the next visit waits for.
            if (card->price) shopAt_[mapid] = card->price->coinPrice.value;
            int64_t coins = s.Balance(BoosterType::COIN);
            int64_t diamonds = s.Balance(BoosterType::DIAMOND);
            // Only what the coins pay: the rest would be diamonds.
            if (!card->price || card->price->IsShowPrice() || card->price->coinPrice.value <= 0) break;
            UpgradeItemPrice price = *card->price;
            s.world.engine.TapNode(&card->node());
            s.Steps(20);
            if (!s.Tap("OnClickUpgrade")) break;
            s.Steps(20);
            int64_t spent = coins - s.Balance(BoosterType::COIN);
            Pay("upgrade " + std::to_string(line), BoosterType::COIN, -price.coinPrice.value, -spent);
            Pay("upgrade " + std::to_string(line), BoosterType::DIAMOND, 0,
                s.Balance(BoosterType::DIAMOND) - diamonds);
            // Without this a tap that bought nothing would be repeated up to the guard's limit.
            if (spent <= 0) break;
            day_.coinsSpent += spent;
            ++day_.upgradesBought;
            ++upgradesTotal_;
            // Looked up again, since the purchase may have put another dialog on top; the loop
            // then ends.
            dialog = dynamic_cast<UpgradeDialog*>(s.Top());
        }
        while (s.Top() && s.Tap("ClickCloseDialog")) s.Steps(10);
        s.Steps(10);
    }
}

LevelItem* Career::NextLevel() {
    MapViews* map = MapViews::Current();
    LevelDatas* progress = LevelDatas::Instance();
    if (!map || !progress) return nullptr;
    LevelItem* best = nullptr;
    int bestState = 4;
    for (LevelItem* item : map->AllLevel()) {
        if (item->IsDoor() || item->levelLegion <= 0) continue;
        int state = progress->GetStateByLevel(item->mapid, item->levelLegion);
        if (state < 1 || state > 3) continue;
        // bestState starts at 4, so the first playable item is taken before best is read. With
        // states 2, 1 and 1 the earlier of the two at 1 wins.
        if (state < bestState || (state == bestState && item->level < best->level)) {
            best = item;
            bestState = state;
        }
    }
    return best;
}

bool Career::EnsureEnergy(Session& s) {
    UserEnergyFreeTime* free = UserEnergyFreeTime::Instance();
    if (s.Balance(BoosterType::FLASH) > 0 || (free && free->isFreeEnergy())) return true;
    stuckWhy_ = "out of energy";
    return false;
}

bool Career::PlayLevel(Session& s, LevelItem* item) {
    // Copied out of the item, which belongs to the map and may be gone once the kitchen scene
    // loads. The id codes them as in nextLevel_.
    const int map = item->mapid, lv = item->levelLegion;
    const int state = LevelDatas::Instance()->GetStateByLevel(map, lv);
    const int id = map * 1000 + lv * 10 + state;
    Wallet before = Wallet::Of(s);
    // The home screen may have opened a play dialog by itself (the second level's hint): this
    // level's is taken as it stands, another one is closed first.
    auto* shown = dynamic_cast<PlayLevelDialog*>(s.Top());
    bool open = shown && shown->level.map == map && shown->level.levelLegion == lv;
    if (!open && s.Top()) SettleHome(s);
    // A hint on the map (level 11's replay) takes the first tap, as it does a player's; the
    // dialog it opens is closed again and the chosen level is played.
    if (auto* hints = TutorialManager::HasInstance() ? TutorialManager::Instance() : nullptr;
        !open && hints && hints->IsWaiting() && hints->Current()->Current()->Target()) {
        s.world.engine.InjectTap(hints->Current()->Current()->Target()->Path());
        s.Steps(20);
        SettleHome(s);
    }
    if (!open && (!TapOnMap(s, &item->node()) || !s.Until([&] { return s.Has("OnClickPlay"); }, 3.f))) {
        Fault("level " + std::to_string(id) + " opened no play dialog");
        SettleHome(s);
        return false;
    }
    s.Steps(10);
    s.Tap("OnClickPlay");
    if (s.Has("OnClickAddEnergy") || s.Has("OnClickRefill")) {
        // No energy: a video gives one, earned diamonds refill; otherwise the player leaves.
        if (o_.videos && s.Tap("OnClickAddEnergy")) {
            s.Steps(60);
            s.WatchAd();
            ++day_.videosWatched;
        } else if (s.Balance(BoosterType::DIAMOND) >= GameDefine::DIAMOND_REFILL_ENERGY &&
                   s.Tap("OnClickRefill")) {
            day_.diamondsSpent += GameDefine::DIAMOND_REFILL_ENERGY;
        }
        SettleHome(s);
        // True sends Live round to choose a level again; this attempt counts neither as played nor
        // as lost.
        return s.Balance(BoosterType::FLASH) > 0;
    }
    auto playing = [&] {
        return s.world.InScene(SceneName::GAME) && KitchenManager::HasInstance() &&
               KitchenManager::Instance()->State() == GameState::PLAYING;
    };
    if (!s.Until(playing, 60.f)) {
        Fault("level " + std::to_string(id) + " did not start");
        return false;
    }
    ++day_.playedToday;
    // The bot's seed depends on the run's seed and the level's id alone, so a lost level is played
    // again with the same bot seed on any later day.
    KitchenBot bot(s.world.engine, o_.seed * 7919u + static_cast<uint32_t>(id));
    if (o_.casual) bot.SetTapRate(kCasualTapRate);
    bool won = false, lost = false;
    std::vector<BoosterCommodity> rewards;
    int64_t keysPaid = 0;
    bool doubled = false;
    double margin = 0;
    // One level can end several times, as each second chance taken plays on until the next dialog;
    // eight rounds bound that. The loop leaves once the level is won or lost.
    for (int guard = 0; guard < 8 && !won && !lost; ++guard) {
        bool ended = s.Until(
            [&] {
                return s.Has("OnClickNext") || s.Has("OnClickRetry") || s.Has("OnClickOk") ||
                       s.Has("ClickBuyContinue");
            },
            1800.f, &bot);
        if (!ended) {
            Fault("level " + std::to_string(id) + " never ended");
            return false;
        }
        s.Steps(10);
        BaseDialog* top = s.Top();
        if (auto* win = dynamic_cast<CompleteLevelDialog*>(top)) {
            won = true;
            // Rewards, keys and the margin are read now, while the kitchen still exists; the
            // button tapped after the loop leaves it.
            rewards = win->rewards;
            if (KitchenManager::HasInstance())
                if (const LevelCurrentData* data = KitchenManager::Instance()->LevelData();
                    data && data->level)
                    keysPaid = data->level->unlockFragment;
            if (KitchenManager::HasInstance() && KitchenManager::Instance()->Rule()) {
                KitchenRule* rule = KitchenManager::Instance()->Rule();
                int64_t target = rule->LevelPassValue();
                int64_t counter = rule->GetPassLevelValue(rule->levelPassType());
                // The share by which the goal was beaten: 120 against a target of 100 gives 0.2,
                // and no target gives 0.
                margin = target > 0 ? static_cast<double>(counter - target) / static_cast<double>(target) : 0;
            }
        } else if (s.Has("OnClickRetry")) {
            lost = true;
        } else {
            // A second chance: taken with a booster the player owns, otherwise given up.
            BoosterType offered = BoosterType::NONE;
            if (auto* offer = dynamic_cast<SecondChanceOffer*>(top); offer && offer->moreBooster)
                offered = offer->moreBooster->booster.type;
            bool take = offered != BoosterType::NONE && s.Balance(offered) > 0;
            // If no offer is taken or its button is not there, closing the dialog gives up; the
            // next round then meets the dialog that follows.
            if (!(take && s.Tap(s.Has("OnClickOk") ? "OnClickOk" : "ClickBuyContinue")))
                s.Tap("ClickCloseDialog");
            s.Steps(10);
        }
    }
    if (won) {
        doubled = o_.videos && s.Has("OnClickDouble");
        // A doubled reward starts a video here; the 60 s wait for the home screen below also
        // covers it.
        s.Tap(doubled ? "OnClickDouble" : "OnClickNext");
        if (doubled) ++day_.videosWatched;
    } else if (lost) {
        s.Tap("OnClickHome");
    }
    if (!s.Until([&] { return s.world.InScene(SceneName::HOME) && MapViews::Current(); }, 60.f)) {
        Fault("level " + std::to_string(id) + " did not return to the home screen");
        return false;
    }
    // Taken before SettleHome, so that rewards claimed on the home screen are not counted as the
    // level's.
    Wallet after = Wallet::Of(s);
    s.Steps(30);
    SettleHome(s);
    if (won) {
        ++day_.wonToday;
        if (state == 1) shopAt_.erase(map);  // a first win may open new lines
        // hardestLevel 0 stands for no win yet. After margins 0.2 and 0.05 the second level is
        // kept.
        if (day_.hardestLevel == 0 || margin < day_.hardestMargin) {
            day_.hardestLevel = id;
            day_.hardestMargin = margin;
        }
        std::map<BoosterType, int64_t> paid;
        // A watched video pays the dialog's list once more; the keys are paid once.
        for (const BoosterCommodity& b : rewards) paid[b.type] += b.value * (doubled ? 2 : 1);
        // With a video, 30 coins make 60, while 2 keys of the level stay 2.
        paid[BoosterType::KEY] += keysPaid;
        for (BoosterType t : {BoosterType::COIN, BoosterType::DIAMOND, BoosterType::KEY})
            Pay("win " + std::to_string(id), t, paid[t], after.v[t] - before.v[t]);
        day_.coinsEarned += after.v[BoosterType::COIN] - before.v[BoosterType::COIN];
        LevelDatas* progress = LevelDatas::Instance();
        // One win moves the state by exactly one, so this catches a win that was lost and one that
        // was counted twice.
        if (!progress || progress->GetStateByLevel(map, lv) != state + 1)
            Fault("the win of " + std::to_string(id) + " was not recorded once");
    } else {
        ++day_.lostToday;
        // Energy refills by the clock during the level, so the difference can be negative: 4
        // before and 5 after is -1, counted as 0.
        int64_t charged = before.v[BoosterType::FLASH] - after.v[BoosterType::FLASH];
        day_.energySpent += static_cast<int>(std::max<int64_t>(charged, 0));
    }
    return true;
}

// Each session is a cold start on the last one's flushed text; a day's totals are closed from the
// saved record once its sessions are over. A start that fails returns at once, without adding the
// unfinished day or the stuck report.
void Career::Live(const std::function<void(const CareerDay&, const std::string&)>& onDay) {
    Progress last;
    for (int d = 0; d < o_.days; ++d) {
        day_ = CareerDay{};
        day_.day = d + 1;
        const int sessions = o_.casual ? 1 : std::max(1, o_.sessionsPerDay);
        stuckWhy_.clear();
        bool finished = false;
        for (int k = 0; k < sessions; ++k) {
            // Day and session shift the seed, so that starts differ, yet the same options give the
            // same seeds: the second day's first session adds 31.
            Session s(root_, o_, o_.seed + static_cast<uint32_t>(d * 31 + k),
                      SessionStart(o_, d, k, sessions));
            if (!StartSession(s)) return;
            r_.started = true;
            ++day_.sessions;
            if (totalLevels_ == 0)
                if (auto table = RoundMapConfigs::Instance())
                    for (const RoundMapConfig& round : table->rounds)
                        totalLevels_ += static_cast<int>(round.AllLevel().size()) * 3;
            SettleHome(s);
            SpinWheel(s);
            TakeAchievements(s);
            // The time is checked between levels only, so a level begun just in time is played to
            // its end. Doors and upgrades come before the choice of level, as both can change what
            // is open or winnable.
            while (s.Played() < o_.sessionSeconds) {
                OpenDoor(s);
                BuyUpgrades(s);
                TakeAchievements(s);
                LevelItem* next = NextLevel();
                if (!next) {
                    finished = ProgressOf(*LevelDatas::Instance()).stars >= totalLevels_;
                    if (!finished) stuckWhy_ = DoorWall(s);
                    break;
                }
                if (!EnsureEnergy(s)) break;
                if (!PlayLevel(s, next)) break;
            }
            TakeAchievements(s);
            if (LevelItem* next = NextLevel())
                nextLevel_ = next->mapid * 1000 + next->levelLegion * 10 +
                             LevelDatas::Instance()->GetStateByLevel(next->mapid, next->levelLegion);
            s.Steps(20);
            // Read after the session's last rewards and before the clock jumps, so that the next
            // start can judge the refill.
            lastEnergy_ = s.Balance(BoosterType::FLASH);
            // The player puts the game away: what is pending reaches the disk, as on a focus loss.
            GameDataManager::Instance().FlushPending();
            s.Steps(2);
            // Takes the flushed text, so that only what was made durable reaches the next session.
            save_ = s.world.store.FlushedText(GameDefine::USER_DATA).value_or("");
            if (finished) break;
        }
        // The record as the next start reads it.
        GameDatas datas;
        JsonErrors errors("career", "save record");
        day_.saveReadable = SaveCodec::Parse(save_, datas, errors);
        if (!day_.saveReadable) Fault("the save record does not read: " + errors.Joined());
        Progress now = ProgressOf(datas.levelDatas);
        // A win is expected to stay, so a lower sum than the day before means the record lost
        // progress.
        if (now.stars < last.stars)
            Fault("stars fell from " + std::to_string(last.stars) + " to " + std::to_string(now.stars));
        last = now;
        day_.levelsByState = now.byState;
        day_.stars = now.stars;
        day_.totalLevels = totalLevels_;
        day_.roundsOpen = static_cast<int>(datas.levelDatas.rounds.size());
        for (const BoosterCommodity& b : datas.userDatas.boosters) {
            if (b.value < 0) Fault(EnumToString(b.type) + " balance " + std::to_string(b.value));
            switch (b.type) {
                case BoosterType::COIN:
                    day_.coins = b.value;
                    break;
                case BoosterType::DIAMOND:
                    day_.diamonds = b.value;
                    break;
                case BoosterType::KEY:
                    day_.keys = b.value;
                    break;
                case BoosterType::FLASH:
                    day_.energy = b.value;
                    break;
                case BoosterType::KEY_RECEIVED:
                    break;
                default:
                    if (static_cast<int>(b.type) >= static_cast<int>(BoosterType::MORE_CUSTOMERS))
                        day_.boosters[EnumToString(b.type)] = b.value;
            }
        }
        day_.upgradesTotal = upgradesTotal_;
        // Decided from the saved record, not from the session's own finding, so the last win must
        // also have been saved.
        day_.finished = totalLevels_ > 0 && now.stars >= totalLevels_;
        if (day_.finished && r_.finishedDay == 0) r_.finishedDay = day_.day;
        r_.days.push_back(day_);
        if (onDay) onDay(day_, save_);
        if (day_.finished && o_.stopWhenFinished) break;
    }
    if (r_.finishedDay == 0 && !r_.days.empty()) {
        const CareerDay& end = r_.days.back();
        r_.stuckAt = "level " + std::to_string(nextLevel_) + ", " + std::to_string(end.stars) + " of " +
                     std::to_string(end.totalLevels) + " states won, " + std::to_string(end.roundsOpen) +
                     " rounds open";
        r_.stuckWhy = stuckWhy_.empty() ? "the days ran out" : stuckWhy_;
    }
}

}  // namespace

std::string CareerDay::ToJson() const {
    Json j;
    j["day"] = day;
    j["sessions"] = sessions;
    j["won"] = {{"state1", levelsByState[0]}, {"state2", levelsByState[1]}, {"state3", levelsByState[2]}};
    j["stars"] = stars;
    j["of"] = totalLevels;
    j["played"] = playedToday;
    j["wonToday"] = wonToday;
    j["lostToday"] = lostToday;
    j["keys"] = keys;
    j["coins"] = coins;
    j["diamonds"] = diamonds;
    j["energy"] = energy;
    j["energySpent"] = energySpent;
    j["coinsEarned"] = coinsEarned;
    j["coinsSpent"] = coinsSpent;
    j["diamondsSpent"] = diamondsSpent;
    Json b = Json::object();
    for (auto& [name, value] : boosters) b[name] = value;
    j["boosters"] = b;
    j["upgradesBought"] = upgradesBought;
    j["upgradesTotal"] = upgradesTotal;
    j["videos"] = videosWatched;
    j["rounds"] = roundsOpen;
    // Left out on a day without a win. The margin is rounded to three decimals: 0.12345 becomes
    // 0.123.
    if (hardestLevel) {
        j["hardestLevel"] = hardestLevel;
        j["hardestMargin"] = std::round(hardestMargin * 1000.0) / 1000.0;
    }
    j["finished"] = finished;
    return j.dump();
}

std::string CareerResult::FinalJson(const CareerOptions& options) const {
    Json j;
    j["final"] = true;
    j["seed"] = options.seed;
    // Casual wins over videos: a casual player who watches them is still named casual.
    j["player"] = options.casual ? "casual" : options.videos ? "videos" : "no-videos";
    j["days"] = static_cast<int>(days.size());
    if (finishedDay > 0) {
        j["finishedDay"] = finishedDay;
    } else {
        j["finishedDay"] = nullptr;
        j["stuckAt"] = stuckAt;
        j["stuckWhy"] = stuckWhy;
    }
    if (!error.empty()) j["error"] = error;
    // An array from the start, so that no faults read as an empty list.
    Json f = Json::array();
    for (const std::string& fault : faults) f.push_back(fault);
    j["faults"] = f;
    return j.dump();
}

CareerRunner::CareerRunner(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

CareerResult CareerRunner::Run(const CareerOptions& options,
                               const std::function<void(const CareerDay&, const std::string&)>& onDay) const {
    CareerResult result;
    // Career holds references to options and result, so it must not outlive this call; the
    // temporary ends with the statement, and result is then complete, error included.
    Career(contentRoot_, options, result).Live(onDay);
    return result;
}

}  // namespace pantrova
