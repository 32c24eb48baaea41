#include "kitchen/bot/KitchenBot.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "config/FoodConfig.h"
#include "config/FormulaConfig.h"
#include "config/LevelTypes.h"
#include "config/StationAreaConfigs.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/DoorPlacement.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenRule.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/LevelCurrentData.h"
#include "kitchen/stations/BeerMachinePlacement.h"
#include "kitchen/stations/CookPlacement.h"
#include "kitchen/stations/DIshIngredientPlacement.h"
#include "kitchen/stations/DishPlacement.h"
#include "kitchen/stations/DrinkPlacement.h"
#include "kitchen/stations/FoodItem.h"
#include "kitchen/stations/IngredientPlacement.h"
#include "kitchen/stations/Map1CookPlacement.h"
#include "kitchen/stations/Map4BeerMachine.h"
#include "kitchen/stations/TrayPlacement.h"
#include "kitchen/stations/VegetabelDishPlacement.h"
#include "kitchen/stations/VegetableMachinePlacement.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Singleton.h"

namespace pantrova {

namespace {

// Ranks of the kinds of tap, most urgent first; within a rank the more impatient order wins.
enum Rank { SERVE = 0, RESCUE = 1, CLEAR_BURNT = 2, BUILD = 3, START = 4, CLEAR_TRAY = 5 };

using Parts = std::vector<int>;

bool Contains(const Parts& parts, int id) {
    return std::find(parts.begin(), parts.end(), id) != parts.end();
}

bool SubsetOf(const Parts& small, const Parts& big) {
    return std::all_of(small.begin(), small.end(), [&](int id) { return Contains(big, id); });
}

// One food still owed to a waiting customer, and what it is made of.
struct Need {
    int food = 0;
    Parts parts;
    float patienceLeft = 0.f;
    // The dish on a station being built for it, if any; what it still lacks.
    Placement* dish = nullptr;
    Parts missing;
};

// What the bot sees in one look: the waiting orders, most impatient first, and what they lack.
struct View {
    const LevelCurrentData* level = nullptr;
    std::vector<CustomerPlacement*> seats;
    std::vector<Need> needs;
    LevelFailType fail = LevelFailType::NONE;
    // Part -> the first need that lacks it with no cooker or holder on it. A kitchen has a
    // handful of parts, so a short list searched end to end beats a tree made every look.
    std::vector<std::pair<int, int>> uncovered;

    // The need that `part` would start, or -1 when it covers none.
    int UncoveredNeed(int part) const {
        for (const auto& [p, need] : uncovered)
            if (p == part) return need;
        return -1;
    }

    Parts PartsOf(int food) const {
        const FoodConfig* f = level ? level->foods.FoodConfig(food) : nullptr;
        if (f && !f->ingredients.empty()) return Parts(f->ingredients.begin(), f->ingredients.end());
        return {food};
    }
    bool AnyoneTakes(FoodItem* food) const {
        return std::any_of(seats.begin(), seats.end(),
                           [&](CustomerPlacement* s) { return s->CheckPutFood(food); });
    }
    // The most urgent need a held dish is a start of; -1 when it helps nobody.
    int NeedOf(const Parts& held) const {
        for (size_t i = 0; i < needs.size(); ++i)
            if (!held.empty() && SubsetOf(held, needs[i].parts)) return static_cast<int>(i);
        return -1;
    }
    // The first need still lacking `part`; -1 when none does.
    int FirstLacking(int part) const {
        for (size_t i = 0; i < needs.size(); ++i)
            if (Contains(needs[i].missing, part)) return static_cast<int>(i);
        return -1;
    }
    // The most impatient seat that takes `food`; -1 when none does.
    int SeatFor(FoodItem* food) const {
        for (size_t i = 0; i < seats.size(); ++i)
            if (seats[i]->CheckPutFood(food)) return static_cast<int>(i);
        return -1;
    }
};

// Keeps the best tap offered so far: the lowest rank, then the most urgent order.
class Pick {
public:
    explicit Pick(KitchenBot::Plan& out) : out_(out), engine_(Engine::TryGet()) {}

    void Offer(Placement& p, int rank, int need, const char* why, bool doubleTap = false) {
        if (need < 0) return;
        // A guided step's overlay leaves only its highlight tappable, for the bot as for a player.
        if (engine_ && engine_->IsBehindBlocker(&p.node())) return;
        if (found_ && (rank > out_.rank || (rank == out_.rank && need >= out_.need))) return;
        out_ = KitchenBot::Plan{&p, rank, need, doubleTap, why};
        found_ = true;
    }
    bool Found() const { return found_; }

private:
    KitchenBot::Plan& out_;
    Engine* engine_;
    bool found_ = false;
};

// The food a cooker turns its supply into: the output of its cooking phase.
int ProductOf(const CookPlacement& cooker) {
    const FormulaConfig* recipe = cooker.PhaseRecipe(1);
    return recipe ? recipe->output : -1;
}

// The product a cooker holds or is making, with its state: cooking (phase 1) or cooked (2).
int CookingProduct(const Placement& p) {
    const auto& cooker = static_cast<const CookPlacement&>(p);
    FoodItem* food = cooker.CurrentFood();
    if (!food) return -1;
    if (cooker.phaseid == 1) return ProductOf(cooker);
    if (cooker.phaseid == 2) return food->foodID();
    return -1;
}

// The prepared part a holder keeps ready.
int HeldPart(const Placement& p) {
    FoodItem* food = p.CurrentFood();
    return food ? food->foodID() : -1;
}

// Finished food on a serving spot: a tap hands it to the customer who needs it most.
void ServeTap(const View& view, Placement& p, Pick& pick) {
    FoodItem* food = p.CurrentFood();
    if (food && !food->isServe) pick.Offer(p, SERVE, view.SeatFor(food), "serve");
}

// Burnt food to throw away or cooked food to move on; false when the cooker's food asks for no
// tap of that kind. A cooker whose food goes onto a dish as a part moves it to any free dish.
bool TendCooked(const View& view, CookPlacement& cooker, bool ontoAnyDish, Pick& pick) {
    FoodItem* food = cooker.CurrentFood();
    if (!food) return false;
    if (cooker.phaseid > 2) {
        // Burnt food blocks the cooker; throwing it away breaks a no-waste level.
        if (view.fail != LevelFailType::NO_TRASH) pick.Offer(cooker, CLEAR_BURNT, 0, "clear burnt");
        return true;
    }
    if (cooker.phaseid != 2) return false;
    Placement* to = cooker.FreePlacement();
    if (!to || !(ontoAnyDish || to->CheckPutFood(food))) return true;
    int need = view.FirstLacking(food->foodID());
    // Unwanted food still leaves before it burns where burning or waste loses the level.
    if (need < 0 && (view.fail == LevelFailType::NO_BURN || view.fail == LevelFailType::NO_TRASH))
        need = static_cast<int>(view.needs.size());
    pick.Offer(cooker, RESCUE, need, "move cooked");
    return true;
}

void CookerTap(const View& view, Placement& p, Pick& pick) {
    TendCooked(view, static_cast<CookPlacement&>(p), false, pick);
}

void PartCookerTap(const View& view, Placement& p, Pick& pick) {
    TendCooked(view, static_cast<CookPlacement&>(p), true, pick);
}

// A machine started by a tap: only when a spot is free and someone wants its product.
void MachineTap(const View& view, Placement& p, Pick& pick) {
    auto& machine = static_cast<VegetableMachinePlacement&>(p);
    if (TendCooked(view, machine, false, pick)) return;
    if (machine.cookState != CookerState::None || !machine.FreePlacement()) return;
    if (int need = view.UncoveredNeed(ProductOf(machine)); need >= 0)
        pick.Offer(p, START, need, "start machine");
}

// A supply station puts its material on the first free linked station: a cooker starts
// cooking it, a tray takes it as the base of a dish.
void SupplyTap(const View& view, Placement& p, Pick& pick) {
    auto& supply = static_cast<DishPlacement&>(p);
    if (p.CurrentFood() || !supply.dishConfig) return;
    Placement* to = supply.FreePlacement();
    if (!to) return;
    int material = supply.dishConfig->supplyMaterial;
    if (auto* cooker = dynamic_cast<CookPlacement*>(to)) {
        if (!cooker->cookConfig || cooker->cookConfig->supplyMaterial != material) return;
        if (int need = view.UncoveredNeed(ProductOf(*cooker)); need >= 0)
            pick.Offer(p, START, need, "start cooking");
        return;
    }
    // A new base helps the most urgent need that has no dish started yet.
    for (size_t i = 0; i < view.needs.size(); ++i)
        if (!view.needs[i].dish && Contains(view.needs[i].parts, material) &&
            view.needs[i].missing.size() == view.needs[i].parts.size()) {
            pick.Offer(p, START, static_cast<int>(i), "put base");
            return;
        }
}

// An ingredient goes onto the first dish the recipes allow; worth it only when that dish is on
// its way to an order lacking it. Without an ingredient to add the station supplies instead.
void AddOrSupply(const View& view, Placement& p, int add, Pick& pick) {
    if (add < 0) {
        SupplyTap(view, p, pick);
        return;
    }
    Placement* dish = p.FreePlacement();
    if (!dish || !dish->CurrentFood()) return;
    for (size_t i = 0; i < view.needs.size(); ++i)
        if (view.needs[i].dish == dish && Contains(view.needs[i].missing, add)) {
            pick.Offer(p, BUILD, static_cast<int>(i), "add ingredient");
            return;
        }
}

void BinTap(const View& view, Placement& p, Pick& pick) {
    auto& bin = static_cast<IngredientPlacement&>(p);
    AddOrSupply(view, p, bin.dishConfig ? bin.dishConfig->supplyMaterial : -1, pick);
}

void PartHolderTap(const View& view, Placement& p, Pick& pick) {
    FoodItem* food = p.CurrentFood();
    AddOrSupply(view, p, food && !food->isServe ? food->foodID() : -1, pick);
}

void NoTap(const View&, Placement&, Pick&) {}

// What the bot does with each kind of station. Keyed by the exact kind, so a new kind has no
// action until one is written here, and the bot says so rather than guessing from its base.
struct StationKind {
    void (*tap)(const View&, Placement&, Pick&);
    // What the station is cooking or keeps ready for the orders (-1 for nothing), or none.
    int (*makes)(const Placement&) = nullptr;
    // Whether food on it may be a dish being built for an order; cookers, seats and the
    // holders of a prepared part (it goes onto a dish, it is not one) are not.
    bool showsDish = true;
};

const std::map<std::type_index, StationKind>& StationKinds() {
    static const std::map<std::type_index, StationKind> kinds = {
        {typeid(CookPlacement), {CookerTap, CookingProduct, false}},
        {typeid(BeerMachinePlacement), {CookerTap, CookingProduct, false}},
        {typeid(Map1CookPlacement), {PartCookerTap, CookingProduct, false}},
        {typeid(VegetableMachinePlacement), {MachineTap, CookingProduct, false}},
        // Brews onto itself and serves from there.
        {typeid(Map4BeerMachine), {ServeTap, CookingProduct, false}},
        {typeid(DishPlacement), {SupplyTap}},
        {typeid(IngredientPlacement), {BinTap}},
        {typeid(DIshIngredientPlacement), {PartHolderTap, HeldPart, false}},
        {typeid(DrinkPlacement), {ServeTap}},
        {typeid(VegetabelDishPlacement), {ServeTap}},
        {typeid(TrayPlacement), {ServeTap}},
        {typeid(CustomerPlacement), {NoTap, nullptr, false}},
        {typeid(DoorPlacement), {NoTap}},
    };
    return kinds;
}

const StationKind* KindOf(const Placement& p) {
    // The bot asks many times a step; comparing kinds by name showed in the simulator's
    // profile, so each kind's answer is kept by the address of its type record. The lookup by
    // name stays the authority (two records of one kind just take two entries).
    static std::unordered_map<const std::type_info*, const StationKind*> byRecord;
    const std::type_info& kind = typeid(p);
    if (auto hit = byRecord.find(&kind); hit != byRecord.end()) return hit->second;
    auto it = StationKinds().find(kind);
    const StationKind* found = it == StationKinds().end() ? nullptr : &it->second;
    byRecord.emplace(&kind, found);
    return found;
}

// Gives every need the best started dish on show, most urgent need first, and notes what each
// still lacks.
void MatchDishes(View& view, const std::vector<Placement*>& stations,
                 const std::vector<const StationKind*>& kinds) {
    std::set<Placement*> claimed;
    for (Need& need : view.needs) {
        size_t best = 0;
        for (size_t i = 0; i < stations.size(); ++i) {
            Placement* p = stations[i];
            if (!kinds[i]->showsDish || claimed.count(p)) continue;
            FoodItem* food = p->CurrentFood();
            if (!food || food->isServe) continue;
            Parts held = food->Ingredients();
            if (held.empty() || !SubsetOf(held, need.parts) || held.size() <= best) continue;
            best = held.size();
            need.dish = p;
        }
        if (need.dish) claimed.insert(need.dish);
        need.missing.clear();
        Parts held = need.dish ? need.dish->CurrentFood()->Ingredients() : Parts{};
        for (int part : need.parts)
            if (!Contains(held, part)) need.missing.push_back(part);
    }
}

// Cookers already making a part, and holders keeping one ready, cover the most urgent needs
// lacking it; the rest is what is worth starting.
void FindUncovered(View& view, const std::vector<Placement*>& stations,
                   const std::vector<const StationKind*>& kinds) {
    // Product -> how many stations make or hold it.
    std::vector<std::pair<int, int>> covered;
    auto count = [&covered](int product) -> int& {
        for (auto& [p, n] : covered)
            if (p == product) return n;
        return covered.emplace_back(product, 0).second;
    };
    for (size_t i = 0; i < stations.size(); ++i)
        if (auto makes = kinds[i]->makes) {
            int product = makes(*stations[i]);
            if (product >= 0) ++count(product);
        }
    for (size_t i = 0; i < view.needs.size(); ++i)
        for (int part : view.needs[i].missing) {
            if (int& n = count(part); n > 0) {
                --n;
                continue;
            }
            if (view.UncoveredNeed(part) < 0) view.uncovered.emplace_back(part, static_cast<int>(i));
        }
}

// Every tray taken by food nobody is waiting for: the kitchen is stuck, clear one.
void ClearStuckTray(const View& view, const std::vector<Placement*>& stations, Pick& pick) {
    if (view.fail == LevelFailType::NO_TRASH || view.needs.empty()) return;
    std::vector<TrayPlacement*> trays;
    for (Placement* p : stations)
        if (auto* tray = dynamic_cast<TrayPlacement*>(p)) {
            if (!tray->CurrentFood()) return;
            trays.push_back(tray);
        }
    for (TrayPlacement* tray : trays) {
        FoodItem* food = tray->CurrentFood();
        if (food->isServe || view.AnyoneTakes(food) || view.NeedOf(food->Ingredients()) >= 0) continue;
        pick.Offer(*tray, CLEAR_TRAY, 0, "clear tray", true);
        return;
    }
}

}  // namespace

KitchenBot::KitchenBot(Engine& engine, uint32_t seed)
    : KitchenBot([&engine](Node* n) { engine.TapNode(n); }, [&engine] { return engine.Time().unscaledTime; },
                 seed) {}

KitchenBot::KitchenBot(TapFunction tap, std::function<double()> now, uint32_t seed)
    : tap_(std::move(tap)), now_(std::move(now)), rng_(seed) {
    reaction_ = rng_.Range(0.f, 0.05f);
}

void KitchenBot::SetTapRate(float rate) {
    rate = std::clamp(rate, 0.05f, 1.f);
    interval_ = kTapInterval / rate;
    maxPerSecond_ = std::max(1, static_cast<int>(std::floor(kMaxTapsPerSecond * rate)));
}

bool KitchenBot::CanTap(double now) const {
    if (now - lastTap_ < interval_ + reaction_ - 1e-6) return false;
    int inLastSecond = 0;
    for (double t : recent_)
        if (now - t < 1.0) ++inLastSecond;
    return inLastSecond < maxPerSecond_;
}

void KitchenBot::Tap(Placement* station, double now, const std::string& why, int need) {
    Node* node = &station->node();
    if (onTap) {
        KitchenBotTap tap;
        tap.time = now;
        tap.node = node->Path();
        tap.why = why;
        tap.need = need;
        tap.station = ReadableTypeName(typeid(*station));
        if (FoodItem* food = station->CurrentFood()) tap.item = ReadableTypeName(typeid(*food));
        if (!dynamic_cast<CookPlacement*>(station))
            if (KitchenManager* km = KitchenManager::Current(); km && km->Table())
                for (Placement* p : km->Table()->placements) {
                    auto* machine = dynamic_cast<CookPlacement*>(p);
                    if (machine && machine->IsAutoStart() &&
                        std::find(p->placements.begin(), p->placements.end(), station) !=
                            p->placements.end()) {
                        tap.filledBy = ReadableTypeName(typeid(*machine));
                        break;
                    }
                }
        onTap(tap);
    }
    recent_.push_back(now);
    while (!recent_.empty() && now - recent_.front() >= 1.0) recent_.pop_front();
    peakTapsPerSecond_ = std::max(peakTapsPerSecond_, static_cast<int>(recent_.size()));
    lastTap_ = now;
    lastNode_ = node;
    reaction_ = rng_.Range(0.f, 0.05f);
    ++taps_;
    tap_(node);
}

void KitchenBot::Update() {
    auto* km = KitchenManager::Current();
    double now = now_();
    if (!km || !km->isPlaying()) {
        pendingSecond_ = {};
        return;
    }
    // The second half of a double tap follows the first at once, still within the rate.
    if (Placement* second = pendingSecond_.Get()) {
        pendingSecond_ = {};
        int inLastSecond = 0;
        for (double t : recent_)
            if (now - t < 1.0) ++inLastSecond;
        if (inLastSecond < maxPerSecond_ && now - lastTap_ < Engine::kDoubleTapSeconds) {
            Tap(second, now, "clear tray (second tap)", 0);
            lastTap_ = now + interval_;  // a double tap costs two slots
            return;
        }
    }
    if (!CanTap(now)) return;
    Plan plan;
    if (!Choose(*km, plan)) return;
    // A player who taps a station twice and sees nothing happen leaves it alone for a while.
    uint64_t signature = Signature(*km);
    if (&plan.station->node() == lastPlanNode_ && signature == lastSignature_) {
        if (++fruitless_ >= 2) {
            resting_[lastPlanNode_] = now + kRestSeconds;
            fruitless_ = 0;
            lastPlanNode_ = nullptr;
            return;
        }
    } else {
        fruitless_ = 0;
    }
    // A second tap on the same station this soon would land as a double tap, which on a tray
    // throws its food away: wait until it counts as a tap of its own.
    if (&plan.station->node() == lastNode_ && now - lastTap_ <= Engine::kDoubleTapSeconds + 0.02) return;
    Tap(plan.station, now, plan.why, plan.need);
    lastPlanNode_ = &plan.station->node();
    lastSignature_ = signature;
    if (plan.doubleTap) pendingSecond_ = plan.station;
}

uint64_t KitchenBot::Signature(KitchenManager& km) const {
    // What is on show: each station's food and its parts, and each seat's open orders.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    if (KitchenTable* table = km.Table())
        for (Placement* p : table->placements) {
            FoodItem* food = p ? p->CurrentFood() : nullptr;
            mix(food ? static_cast<uint64_t>(food->foodID()) + 1 : 0);
            if (food) mix(food->Ingredients().size());
            if (auto* cooker = dynamic_cast<CookPlacement*>(p)) mix(static_cast<uint64_t>(cooker->phaseid));
        }
    if (auto* customers = CustomerManager::Current())
        for (CustomerPlacement* seat : customers->placements)
            if (seat) mix(seat->foodOrders.size() * 2 + (seat->isWaiting ? 1 : 0));
    return h;
}

bool KitchenBot::KnowsStation(const Placement& station) {
    return KindOf(station) != nullptr;
}

std::vector<Placement*> KitchenBot::TappableStations(KitchenTable& table) const {
    std::vector<Placement*> stations;
    stations.reserve(table.placements.size());
    double now = now_();
    // Whether each station's node is active up to the world changes only with the tree, so
    // the walks up its parents are kept until the next change.
    // Each station's kind is kept beside it too.
    if (&table != shownTable_ || Node::TreeVersion() != shownVersion_ || shownOf_ != table.placements) {
        shownTable_ = &table;
        shownVersion_ = Node::TreeVersion();
        shownOf_ = table.placements;
        shown_.clear();
        kindOf_.clear();
        for (Placement* p : table.placements) {
            shown_.push_back(p && p->node().ActiveInHierarchy());
            kindOf_.push_back(p ? KindOf(*p) : nullptr);
        }
    }
    stationKinds_.clear();
    for (size_t i = 0; i < table.placements.size(); ++i) {
        Placement* p = table.placements[i];
        if (!p || !p->isUnlock || !shown_[i]) continue;
        auto rest = resting_.find(&p->node());
        if (rest != resting_.end() && rest->second > now) continue;
        if (!kindOf_[i]) {
            // A kind of station nobody taught the bot: say so once, rather than play it wrongly.
            if (unknownKinds_.insert(typeid(*p)).second)
                Log::Error("KitchenBot: no action for station kind " + ReadableTypeName(typeid(*p)) + " (" +
                           p->node().Path() + "); the bot leaves it alone");
            continue;
        }
        stations.push_back(p);
        stationKinds_.push_back(kindOf_[i]);
    }
    return stations;
}

bool KitchenBot::Choose(KitchenManager& km, Plan& out) const {
    KitchenTable* table = km.Table();
    auto* customers = CustomerManager::Current();
    if (!table || !customers) return false;

    View view;
    view.level = km.LevelData();
    if (KitchenRule* rule = km.Rule()) view.fail = rule->levelFailType();
    view.seats.reserve(customers->placements.size());
    for (CustomerPlacement* seat : customers->placements)
        if (seat && seat->isWaiting && !seat->isMoving && !seat->foodOrders.empty())
            view.seats.push_back(seat);
    std::stable_sort(view.seats.begin(), view.seats.end(), [](CustomerPlacement* a, CustomerPlacement* b) {
        return a->TimeRemain() < b->TimeRemain();
    });
    for (CustomerPlacement* seat : view.seats)
        for (int food : seat->foodOrders)
            view.needs.push_back({food, view.PartsOf(food), seat->TimeRemain(), nullptr, {}});

    std::vector<Placement*> stations = TappableStations(*table);
    std::vector<const StationKind*> kinds;
    kinds.reserve(stations.size());
    for (const void* kind : stationKinds_) kinds.push_back(static_cast<const StationKind*>(kind));
    MatchDishes(view, stations, kinds);
    FindUncovered(view, stations, kinds);

    // Each station offers what it is worth now; the most urgent offer wins.
    Pick pick(out);
    for (size_t i = 0; i < stations.size(); ++i) kinds[i]->tap(view, *stations[i], pick);
    if (!pick.Found()) ClearStuckTray(view, stations, pick);
    return pick.Found();
}

}  // namespace pantrova
