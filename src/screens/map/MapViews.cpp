/*
 * Builds the world map as a horizontal strip of island views and keeps its level buttons in step
 * with the save. OnLoadData lays out the islands once, then draws the open rounds and after them
 * the door; the order matters, because SetUpRound leaves in `levelCount` the number at which the
 * door stands. Islands far from the screen get their buttons later, from Update, as the strip
 * brings them near. Opening a round spends the keys, records the round and draws levels and door
 * again.
 */
#include "screens/map/MapViews.h"

#include <algorithm>

#include "config/GlobalsConfigs.h"
#include "config/LevelConfig.h"
#include "config/MapConfigs.h"
#include "data/LevelCurrentData.h"
#include "data/LevelDatas.h"
#include "data/UserProfile.h"
#include "flow/JoinGameHelper.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/ScrollView.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/map/IslandView.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapPaths.h"

namespace pantrova {
namespace {
// Width per level for a restaurant whose record gives none: 10 levels make an island 720 wide.
constexpr float kDefaultLevelWidth = 72.f;
}

// Adds up `bonusDiamond` of the first two levels of the current round: 5 and 10 make a chest of
// 15. With no save, round or map, or with fewer than two levels, the amount stays 0, which the
// dialogs treat as an empty chest.
BoosterCommodity MapViews::ChestReward() {
    BoosterCommodity chest{BoosterType::DIAMOND, 0};
    auto* progress = LevelDatas::Instance();
    const RoundMapConfig* round = progress ? progress->GetRound() : nullptr;
    if (!round) return chest;
    auto map = JoinGameHelper::LoadMap(round->mapId);
    if (!map) return chest;
    auto levels = round->Levels();
    if (levels.size() >= 2)
        for (int lv : {levels[0], levels[1]})
            if (auto* config = map->levels.GetLevelConfig(round->mapId, lv, 1))
                chest.value += config->bonusDiamond;
    return chest;
}

void MapViews::Bind(PrefabBinder& b) {
    b.Field("panelMap", panelMap);
    b.Field("arrowLeft", arrowLeft);
    b.Field("arrowRight", arrowRight);
    b.Operation("OnClickScrollLeft", [this] { ScrollPage(-1); });
    b.Operation("OnClickScrollRight", [this] { ScrollPage(1); });
    b.Value("islandPrefab", islandPrefab);
    b.Value("scrollSeconds", scrollSeconds);
}

ScrollView* MapViews::Scroll() const {
    return GetNode() ? node().GetComponent<ScrollView>() : nullptr;
}

void MapViews::Start() {
    OnLoadData();
}

void MapViews::BuildIslands() {
    // Set before anything can fail, so a build that stops early is not repeated by the next
    // OnLoadData, which would add the finished islands twice.
    built_ = true;
    auto table = RoundMapConfigs::Instance();
    if (!table || !panelMap) {
        Log::Error("MapViews: no round table; the map stays empty");
        return;
    }
    auto prefab = LoaderUtility::Instance().GetAsset<Prefab>(islandPrefab);
    if (!prefab) return;
    auto islands = MapGlobalConfigs::Instance();
    // One island view per restaurant, in the order its rounds first come.
    struct Stretch {
        int map, island, first, last;
    };
    std::vector<Stretch> stretches;
    for (auto& round : table->rounds) {
        int count = static_cast<int>(round.AllLevel().size());
        if (count <= 0) continue;
        // `totalLevelCount` is the running number of the round's last level: a total of 25 with 10
        // levels starts at 25 - 10 + 1 = 16.
        int first = round.totalLevelCount - count + 1;
        // Neighbouring rounds of one restaurant share a view: levels 1 to 10 and 11 to 25 of the
        // same map become one stretch from 1 to 25.
        if (!stretches.empty() && stretches.back().map == round.mapId)
            stretches.back().last = round.totalLevelCount;
        else
            stretches.push_back({round.mapId, round.islandId, first, round.totalLevelCount});
    }
    for (size_t i = 0; i < stretches.size(); ++i) {
        auto& s = stretches[i];
        const MapGlobalConfig* look = islands ? islands->GetIsland(s.map) : nullptr;
        float width = look && look->width > 0.f ? look->width : kDefaultLevelWidth * (s.last - s.first + 1);
        Node* n = prefab->Instantiate(panelMap);
        auto* island = n ? n->GetComponent<IslandView>() : nullptr;
        if (!island) {
            Log::Error(islandPrefab + " has no IslandView on its root");
            if (n) n->Destroy();
            return;
        }
        if (!island->Build(static_cast<int>(i), s.map, s.island, s.first, s.last, width)) return;
        rounds.push_back(island);
    }
    UpdatePositionMap();
}

// Lays the islands side by side, each placed by its centre: widths of 700 and 500 put them at 350
// and 950 and make the strip 1200 wide. The strip is never made narrower than the viewport.
void MapViews::UpdatePositionMap() {
    if (!panelMap) return;
    float x = 0.f;
    for (size_t k = 0; k < panelMap->ChildCount(); ++k) {
        Node* child = panelMap->Child(k);
        child->anchor = {0.f, 0.5f};
        child->localPosition = {x + child->size.x * 0.5f, 0.f};
        x += child->size.x;
    }
    panelMap->size.x = std::max(x, node().size.x);
}

// The bare sum of the island widths, without the viewport's width as a lower limit that
// UpdatePositionMap applies.
float MapViews::MinSize() const {
    float total = 0.f;
    if (panelMap)
        for (size_t k = 0; k < panelMap->ChildCount(); ++k) total += panelMap->Child(k)->size.x;
    return total;
}

// Asking for a number also makes the buttons of the island that holds it, so open levels and the
// door exist even when they are off screen.
LevelItem* MapViews::ButtonOf(int runningLevel) {
    for (auto* island : rounds)
        if (auto* item = island->Find(runningLevel)) return item;
    return nullptr;
}

void MapViews::OnLoadData() {
    if (!built_) BuildIslands();
    // Buttons made so far go back to locked first, because the steps below touch only the open
    // levels and the door; an old look would otherwise stay. Islands without buttons have nothing
    // to reset.
    for (auto* island : rounds)
        if (island->LevelsBuilt())
            for (auto* item : island->levels) item->ShowLocked(island->mapid, item->level);
    levelCount = 1;
    auto* progress = LevelDatas::Instance();
    if (!progress) return;
    for (auto& round : progress->rounds) SetUpRound(round);
    SetUpDoor();
    MarkOpenIslands();
    BuildNearLevels();
}

void MapViews::BuildNearLevels() {
    // Runs every frame, so it ends at once when no island is left to fill; an empty list of
    // islands ends it too.
    if (!panelMap ||
        std::all_of(rounds.begin(), rounds.end(), [](IslandView* i) { return i->LevelsBuilt(); }))
        return;
    // The screen and half a screen either side, in the viewport's frame.
    Affine toView = node().WorldTransform().Inverse();
    Rect view = node().LocalRect();
    // A view 1000 wide whose left edge is at -500 covers -1000 to 1000. An island counts as near
    // as soon as any part of it touches that span.
    float left = view.x - view.w * 0.5f, right = view.x + view.w * 1.5f;
    for (auto* island : rounds) {
        if (island->LevelsBuilt()) continue;
        float x = toView.Apply(island->node().WorldPosition()).x, half = island->node().size.x * 0.5f;
        // Made later, an island holds no level of an open round nor the door (OnLoadData asked
        // for those, which made their islands), so locked is its whole look.
        if (x + half >= left && x - half <= right) island->BuildLevels();
    }
}

// One open round is enough to open a restaurant's island, even if its later rounds are still
// closed. Without a save all islands are shown closed.
void MapViews::MarkOpenIslands() {
    auto* progress = LevelDatas::Instance();
    for (auto* island : rounds) {
        bool open = false;
        if (progress)
            for (auto& round : progress->rounds) open = open || round.mapId == island->mapid;
        island->SetOpen(open);
    }
}

// Goes on from where the last round stopped, so the rounds must come in order from `levelCount` 1.
// After rounds ending at 10 and 25, with their buttons found, `levelCount` is 26: the first level
// of the next round, where the door goes.
void MapViews::SetUpRound(const RoundMapConfig& round) {
    for (int i = levelCount; i <= round.totalLevelCount; ++i) {
        LevelItem* item = ButtonOf(i);
        if (!item) continue;
        item->ParseData(round.mapId, round.LevelLegion(i));
        ++levelCount;
    }
}

void MapViews::SetUpDoor() {
    auto* progress = LevelDatas::Instance();
    const RoundMapConfig* current = progress ? progress->GetRound() : nullptr;
    if (!current) return;
    const RoundMapConfig* next = nullptr;
    LevelItem* door = LevelDoor(*current, next);
    if (!door || !next) return;
    door->ParseData(next->mapId, next->LevelLegion(levelCount));
    door->SetChest(current->unlockFragmentCount);
    if (door->level == progress->current.levelLegion) MoveToCurrentLevel(&door->node());
}

// Relies on `levelCount` as the SetUpRound calls left it. `next` is handed back as well and is
// null after the last round, when there is no door.
LevelItem* MapViews::LevelDoor(const RoundMapConfig& round, const RoundMapConfig*& next) {
    auto table = RoundMapConfigs::Instance();
    next = table ? table->GetNextRound(round.id) : nullptr;
    if (!next) return nullptr;
    return ButtonOf(levelCount);
}

LevelItem* MapViews::CurrentDoor() {
    auto* progress = LevelDatas::Instance();
    const RoundMapConfig* current = progress ? progress->GetRound() : nullptr;
    if (!current) return nullptr;
    const RoundMapConfig* next = nullptr;
    LevelItem* door = LevelDoor(*current, next);
    // The button at that number counts only while it really shows a door, so CompleteLevel gets
    // null instead of an ordinary level to fly the key to.
    return door && door->IsDoor() ? door : nullptr;
}

LevelItem* MapViews::GetLevel(int mapid, int levelid) {
    for (auto* island : rounds)
        if (island->mapid == mapid)
            if (auto* item = island->Find(levelid)) return item;
    return nullptr;
}

// Islands come in strip order, and one whose buttons are not made yet adds none. OpenCurrentLevel
// relies on that order for its first and last matches.
std::vector<LevelItem*> MapViews::AllLevel() {
    std::vector<LevelItem*> out;
    for (auto* island : rounds) out.insert(out.end(), island->levels.begin(), island->levels.end());
    return out;
}

IslandView* MapViews::IslandOf(int map) const {
    for (auto* island : rounds)
        if (island->mapid == map) return island;
    return nullptr;
}

float MapViews::CentredX(Node* item) const {
    if (!panelMap || !item) return 0.f;
    // The item's x from the strip's left edge; the strip hangs from the viewport's left edge.
    Vec2 p = panelMap->WorldTransform().Inverse().Apply(item->WorldPosition());
    float fromLeft = p.x - panelMap->LocalRect().x;
    // In a view 1000 wide, an item 1500 from the strip's left edge needs the strip at 500 - 1500 =
    // -1000. Near either end the clamp wins, and the item stands off centre.
    float x = node().size.x * 0.5f - fromLeft;
    if (auto* scroll = Scroll()) x = scroll->ClampPosition({x, panelMap->localPosition.y}).x;
    return x;
}

void MapViews::MoveToCurrentLevel(Node* item) {
    if (!panelMap || !item) return;
    // A scroll still running would drag the strip away again after the jump below.
    DoKill(panelMap);
    float x = CentredX(item);
    if (auto* scroll = Scroll())
        scroll->SetContentPosition({x, panelMap->localPosition.y});
    else
        panelMap->localPosition.x = x;
}

void MapViews::Update(float) {
    BuildNearLevels();
    // Each arrow shows while there is more of the strip on its side.
    ScrollView* scroll = Scroll();
    if (!scroll || !panelMap) return;
    float x = panelMap->localPosition.x;
    // Clamping positions far out of range yields the two ends of the scroll. With ends 0 and -800,
    // a strip at -300 shows both arrows and one at 0 just the right one. The margin of 1 keeps an
    // arrow hidden when the strip rests a fraction short of its end.
    float start = scroll->ClampPosition({1e9f, panelMap->localPosition.y}).x;
    float end = scroll->ClampPosition({-1e9f, panelMap->localPosition.y}).x;
    if (arrowLeft) arrowLeft->SetActive(x < start - 1.f);
    if (arrowRight) arrowRight->SetActive(x > end + 1.f);
}

void MapViews::ScrollPage(int direction) {
    ScrollView* scroll = Scroll();
    if (!panelMap || !scroll || direction == 0) return;
    // Movement left over from a drag would work against the tween started below.
    scroll->StopMovement();
    float page = node().size.x * 0.75f;
    // Going right moves the strip left, hence the minus: from -200 in a view 1000 wide, direction
    // 1 aims at -200 - 750 = -950, which is then held within the scroll range.
    float x = scroll
                  ->ClampPosition({panelMap->localPosition.x - static_cast<float>(direction) * page,
                                   panelMap->localPosition.y})
                  .x;
    DoKill(panelMap);
    DoMoveX(panelMap, x, scrollSeconds * 0.4f).SetEase(EaseType::OutSine);
}

void MapViews::ScrollToIsland(int island) {
    if (!panelMap) return;
    for (auto* view : rounds) {
        if (view->islandId != island) continue;
        // Brings the island's left edge to the left of the view: a centre at 950 and a width of
        // 500 give -(950 - 250) = -700. The first view of that island is taken, so a world of
        // several restaurants is shown from its start.
        float x = -(view->node().localPosition.x - view->node().size.x * 0.5f);
        if (auto* scroll = Scroll()) {
            scroll->StopMovement();
            x = scroll->ClampPosition({x, panelMap->localPosition.y}).x;
        }
        DoKill(panelMap);
        DoMoveX(panelMap, x, scrollSeconds * 0.5f).SetEase(EaseType::OutSine);
        return;
    }
}

bool MapViews::UnlockRound() {
    auto* progress = LevelDatas::Instance();
    const RoundMapConfig* current = progress ? progress->GetRound() : nullptr;
    auto table = RoundMapConfigs::Instance();
    // In the last round there is nothing to open: no keys are spent.
    if (!current || !table || !table->GetNextRound(current->id)) {
        Log::Debug("UnlockRound: no round after the current one");
        return false;
    }
    // The last check before the round opens: if the keys cannot be spent, the save and the map
    // stay as they are, and the false return keeps the chest from paying.
    if (!UserProfile::Instance().UserBooster(BoosterType::KEY, current->unlockFragmentCount)) return false;
    return OpenNextRound();
}

bool MapViews::OpenNextRound() {
    auto* progress = LevelDatas::Instance();
    const RoundMapConfig* current = progress ? progress->GetRound() : nullptr;
    auto table = RoundMapConfigs::Instance();
    const RoundMapConfig* next = current && table ? table->GetNextRound(current->id) : nullptr;
    if (!next) return false;
    // A copy of its own, handed to the save and still at hand for finding the first new level at
    // the end.
    RoundMapConfig opened = *next;
    progress->CompleteRound(opened);
    // The old door becomes a level; the next door takes its place.
    levelCount = 1;
    for (auto& round : progress->rounds) SetUpRound(round);
    SetUpDoor();
    MarkOpenIslands();
    // The first level of the opened round: a total of 35 with 10 levels gives 26, the button where
    // the door stood.
    if (LevelItem* first = ButtonOf(opened.totalLevelCount - static_cast<int>(opened.AllLevel().size()) + 1))
        MoveToCurrentLevel(&first->node());
    return true;
}

// Picks a level in falling order of interest: the first that still has a key to win, then a level
// marked current, then one already won that has a further state, and last the level the save
// names. The strip scrolls to it, and its click follows.
void MapViews::OpenCurrentLevel() {
    LevelItem* target = nullptr;
    auto all = AllLevel();
    for (auto* item : all)
        if (item->IsFlagKey()) {
            target = item;
            break;
        }
    // No break here, unlike above: the last match wins, the one furthest along the map.
    if (!target)
        for (auto* item : all)
            if (item->IsCurrentLevel()) target = item;
    auto* progress = LevelDatas::Instance();
    // Every open level won once already: a further state of the last one still plays.
    if (!target && progress)
        for (auto* item : all) {
            int state = progress->GetStateByLevel(item->mapid, item->levelLegion);
            if (item->levelLegion > 0 && state >= 1 && state <= 3) target = item;
        }
    if (!target && progress) target = GetLevel(progress->current.map, progress->current.levelLegion);
    if (!target || !panelMap) return;
    if (auto* scroll = Scroll()) scroll->StopMovement();
    // The button could be gone by the time the scroll ends, so the callback holds an ObjectRef and
    // clicks only if it still resolves.
    ObjectRef<LevelItem> ref(target);
    DoKill(panelMap);
    DoMoveX(panelMap, CentredX(&target->node()), scrollSeconds).SetEase(EaseType::OutSine).OnComplete([ref] {
        if (auto* item = ref.Get()) item->ClickLevel();
    });
}

void MapViews::CompleteLevel(const LevelCurrentData& data, std::function<void()> callback) {
    // A result may arrive before Start has run. The map must be drawn first, because CurrentDoor
    // depends on the `levelCount` that OnLoadData sets.
    if (!built_) OnLoadData();
    LevelItem* door = CurrentDoor();
    if (!data.level) {
        // The caller waits for this callback, so each way out of the method either calls it or
        // hands it on to the level's button.
        if (callback) callback();
        return;
    }
    for (auto* island : rounds) {
        if (island->mapid != data.current.map) continue;
        if (LevelItem* item = island->Find(data.current.levelLegion)) {
            if (!door) Log::Debug("KHONG TIM THAY DOOR");
            // Without a door (the last round) nothing flies, but the arrival goes on.
            item->CompleteLevel(door, *data.level, std::move(callback));
            return;
        }
        Log::Error("KHONG TIM LEVEL COMPLETE ITEM");
    }
    if (callback) callback();
}

}  // namespace pantrova
