/*
 * Lays out one restaurant's stretch of the map in two stages. Build names, sizes and titles the
 * island and stores its range of running levels; BuildLevels later creates the road dots and the
 * locked buttons for that range. LevelButtons starts the second stage from begin, end and size, so
 * merely looping over the levels makes the buttons. Build has to come first: the range is empty
 * until then, and BuildLevels does its work once.
 */
#include "screens/map/IslandView.h"

#include <utility>

#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/map/LevelItem.h"
#include "screens/map/UnlockMapIslandButton.h"
#include "services/localization/LanguageItem.h"
#include "services/sound/SoundManager.h"

namespace pantrova {
namespace {
// Soft grounds that tell the restaurants apart, in map order, repeated.
constexpr Color kGrounds[] = {
    {0.81f, 0.91f, 0.77f, 1.f}, {0.95f, 0.86f, 0.70f, 1.f}, {0.79f, 0.89f, 0.93f, 1.f},
    {0.93f, 0.82f, 0.86f, 1.f}, {0.87f, 0.89f, 0.74f, 1.f},
};
constexpr float kRoadDot = 14.f;
}  // namespace

void IslandView::Bind(PrefabBinder& b) {
    b.Field("panel", panel);
    b.Field("ground", ground);
    b.Field("txtTitle", txtTitle);
    b.Field("levelsRoot", levelsRoot);
    b.Field("road", road);
    b.Field("rewardButton", rewardButton, false);
    b.Field("upgradeButton", upgradeButton, false);
    b.Operation("ClickUpgrade", [this] { ClickUpgrade(); });
    b.Value("levelPrefab", levelPrefab);
    b.Value("rowCount", rowCount);
    b.Value("rowSpacing", rowSpacing);
    b.Value("rowOffset", rowOffset);
    b.Value("margin", margin);
}

Vec2 IslandView::ButtonPosition(int i, int count) const {
    int rows = std::max(1, rowCount);
    // Rounds up, so a part-filled last column still counts: 10 levels in 4 rows take (10 + 3) / 4
    // = 3 columns.
    int columns = std::max(1, (count + rows - 1) / rows);
    float width = node().size.x;
    // The columns share the width between the margins: at width 1000 and margin 150, 3 columns
    // stand 350 apart, at x -350, 0 and 350. A single column has no gap to divide by and sits at
    // the left margin.
    float step = columns > 1 ? (width - 2.f * margin) / (columns - 1) : 0.f;
    int column = i / rows, row = i % rows;
    // Down one column, up the next: the road winds.
    if (column % 2 == 1) row = rows - 1 - row;
    float x = -width * 0.5f + margin + step * column;
    // Rows are centred on the middle, then shifted. With 4 rows 190 apart and an offset of 40,
    // level 3 (column 0, row 3) gets 1.5 * 190 + 40 = 325, and level 4, flipped from row 0 to row
    // 3, gets the same height, so the road runs straight across.
    float y = (row - (rows - 1) * 0.5f) * rowSpacing + rowOffset;
    return {x, y};
}

bool IslandView::Build(int index, int map, int island, int first, int last, float width) {
    id = index;
    mapid = map;
    islandId = island;
    node().SetName("Island" + std::to_string(map));
    node().size.x = width;
    if (panel) panel->size.x = width;
    if (ground) {
        ground->GetNode()->size.x = width - 24.f;
        ground->color = kGrounds[index % std::size(kGrounds)];
    }
    if (txtTitle) {
        // A label of its key, so a change of language rewrites it at once.
        auto* label = txtTitle->node().GetComponent<LanguageItem>();
        // An existing label is reused, so building again does not add a second one.
        if (!label) label = txtTitle->node().AddComponent<LanguageItem>();
        label->txtValue = txtTitle;
        label->SetKey("UI_restaurant_" + std::to_string(map));
        txtTitle->text = DialogCommon::Text(label->key);
    }
    if (rewardButton) {
        rewardButton->node().localPosition.x = width * 0.5f - 110.f;
        rewardButton->idMap = map;
    }
    // Checked here although the prefab is first instantiated in BuildLevels, so the caller learns
    // of the failure early. The range is not stored then, and a fresh island holds no level.
    if (!LoaderUtility::Instance().GetAsset<Prefab>(levelPrefab) || !levelsRoot) {
        Log::Error("IslandView: no level button prefab at " + levelPrefab);
        return false;
    }
    first_ = first;
    last_ = last;
    return true;
}

void IslandView::BuildLevels() {
    if (levelsBuilt_) return;
    // Set before the work, so there is one attempt: a pass that stops early is not repeated by the
    // next look at the levels.
    levelsBuilt_ = true;
    auto prefab = LoaderUtility::Instance().GetAsset<Prefab>(levelPrefab);
    if (!prefab || !levelsRoot) return;
    const int map = mapid, first = first_;
    int count = last_ - first_ + 1;
    Vec2 previous{};
    for (int i = 0; i < count; ++i) {
        Vec2 at = ButtonPosition(i, count);
        // A dotted road from the previous button.
        if (road && i > 0) {
            for (int d = 1; d <= 3; ++d) {
                Node* dot = road->CreateChild("Dot");
                dot->size = {kRoadDot, kRoadDot};
                // Dots sit at 1/4, 1/2 and 3/4 of the way, leaving both ends to the buttons.
                dot->localPosition = previous + (at - previous) * (d / 4.f);
                auto* img = dot->AddComponent<Image>();
                img->picture = "Art/UI/badge";
                img->color = {0.78f, 0.52f, 0.24f, 0.7f};
            }
        }
        previous = at;
        Node* n = prefab->Instantiate(levelsRoot);
        auto* item = n ? n->GetComponent<LevelItem>() : nullptr;
        if (!item) {
            Log::Error(levelPrefab + " has no LevelItem on its root");
            if (n) n->Destroy();
            return;
        }
        n->localPosition = at;
        item->ShowLocked(map, first + i);
        // Goes to items_ directly, since the public accessors of levels call back into
        // BuildLevels.
        levels.items_.push_back(item);
    }
}

void IslandView::SetOpen(bool open) {
    if (upgradeButton) upgradeButton->SetActive(open);
}

void IslandView::ClickUpgrade() {
    DialogCommon::PlayClick();
    // Every restaurant's upgrades are kept under island 1, as its levels are played.
    DialogCommon::OpenDialog(DialogCommon::kUpgradePath, std::pair<int, int>(1, mapid));
    if (auto* sound = SoundManager::Instance()) sound->StopMusic("Sounds/UI/Home/bg");
}

std::vector<LevelItem*>::const_iterator LevelButtons::begin() const {
    // Building comes before the iterator is taken, because adding buttons afterwards could
    // invalidate it. This works in a const method because island_ refers to a non-const island.
    island_.BuildLevels();
    return items_.begin();
}

std::vector<LevelItem*>::const_iterator LevelButtons::end() const {
    island_.BuildLevels();
    return items_.end();
}

size_t LevelButtons::size() const {
    island_.BuildLevels();
    return items_.size();
}

LevelItem* IslandView::Find(int runningLevel) {
    // Rejecting a foreign level first keeps a search across islands from creating the buttons of
    // each one it passes.
    if (!Holds(runningLevel)) return nullptr;
    BuildLevels();
    for (auto* item : levels)
        if (item->level == runningLevel) return item;
    return nullptr;
}

}  // namespace pantrova
