/*
 * Builds one button per level of a single fixed restaurant and handles taps on them. Each time the
 * view is enabled, Refresh gathers the distinct level numbers from the map's records, adds buttons
 * until there are enough, and hands each one its number and progress state through Set. Buttons
 * are kept in items_ and refilled on later refreshes. OnClick turns the stored values into a
 * ScheduleLevel for the play dialog, or for JoinGameHelper if that dialog does not open.
 */
#include "screens/home/LevelListView.h"

#include <algorithm>

#include "config/MapConfigs.h"
#include "data/GameDefine.h"
#include "data/LevelDatas.h"
#include "data/UserDatas.h"
#include "data/UserEnergyFreeTime.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/widgets/Text.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

void LevelListView::Bind(PrefabBinder& b) {
    b.Field("grid", grid);
    b.Value("itemPrefab", itemPrefab);
}

void LevelListView::OnEnable() {
    Refresh();
}

void LevelListView::Refresh() {
    if (!grid) return;
    auto map = MapConfigs::GetMapConfig(kIsland, kMap);
    if (!map) return;
    auto prefab = LoaderUtility::Instance().GetAsset<Prefab>(itemPrefab);
    if (!prefab) return;
    // One button per level number of the restaurant, in level order.
    std::vector<int> levels;
    for (auto& cfg : map->levels.levels) {
        int m = -1, lv = -1, st = -1;
        // Records can share a level number and differ in state: levels 2, 1, 2 leave 2, 1 here and
        // 1, 2 after the sort. An id that does not parse or belongs to another map is skipped.
        if (!LevelConfig::GetLevel(cfg.levelId, m, lv, st) || m != kMap) continue;
        if (std::find(levels.begin(), levels.end(), lv) == levels.end()) levels.push_back(lv);
    }
    std::sort(levels.begin(), levels.end());
    while (items_.size() < levels.size()) {
        Node* n = prefab->Instantiate(grid);
        if (!n) return;
        auto* item = n->GetComponent<LevelButtonItem>();
        if (!item) {
            Log::Error(itemPrefab + " has no LevelButtonItem on its root");
            n->Destroy();
            return;
        }
        items_.push_back(item);
    }
    auto* progress = LevelDatas::Instance();
    for (size_t i = 0; i < levels.size(); ++i) {
        int lv = levels[i];
        // Missing progress data gives -1, which shows every level as locked.
        int state = progress ? progress->GetStateByLevel(kMap, lv) : -1;
        items_[i]->Set(kMap, lv, lv, state);
    }
}

void LevelButtonItem::Bind(PrefabBinder& b) {
    b.Field("txtLevel", txtLevel);
    b.Field("txtStars", txtStars);
    b.Field("imgLock", imgLock);
    b.Operation("OnClick", [this] { OnClick(); });
}

void LevelButtonItem::Set(int newMap, int newLevel, int newLevelUI, int newState) {
    map = newMap;
    level = newLevel;
    levelUI = newLevelUI;
    state = newState;
    node().SetName("Level" + std::to_string(level));
    if (txtLevel) txtLevel->text = std::to_string(levelUI);
    // The state is the next one to play, so stars lag it by one: 1 gives 0, 3 gives 2, 4 gives 3.
    // State 0 gives -1, which the loop below draws as no stars.
    int stars = state < 0 ? 0 : std::min(3, state - 1);
    if (txtStars) {
        std::string s;
        for (int i = 0; i < 3; ++i) s += i < stars ? "\u2605" : "\u2606";
        txtStars->text = s;
    }
    if (imgLock) imgLock->SetActive(state < 0);
}

void LevelButtonItem::OnClick() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    if (state < 0 || state > 3) return;  // locked, or all three states won
    ScheduleLevel schedule(LevelListView::kIsland, map, level, levelUI, state);
    auto* gm = GameManager::Instance();
    if (gm && gm->ShowDialog("GUI/Dialogs/PlayLevel/PlayLevelDialog", schedule)) return;
    // Without the play dialog the level is entered straight away, under the same energy rule.
    auto* freeTime = UserEnergyFreeTime::Instance();
    auto* wallet = UserDatas::Instance();
    // A free energy period is enough by itself; otherwise the wallet needs at least one FLASH. A
    // missing service counts as no.
    bool hasEnergy =
        (freeTime && freeTime->isFreeEnergy()) || (wallet && wallet->Balance(BoosterType::FLASH) > 0);
    if (!hasEnergy) return;
    if (auto* join = JoinGameHelper::Instance())
        join->JoinGame(MapConfigs::GetMapConfig(LevelListView::kIsland, map), schedule, levelUI, {});
}

}  // namespace pantrova
