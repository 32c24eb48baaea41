/*
 * Drives one map button through its states: locked, current, completed with stars, or a door that
 * counts keys. ShowLocked gives the button its running level, ParseData then refreshes the marks
 * from the player's progress, and SetDoorKeys turns the button into a door. A click looks at the
 * door panel to choose between the unlock dialog and the play dialog. CompleteLevel flies this
 * button's key to the door's button and afterwards puts the key back as it was.
 */
#include "screens/map/LevelItem.h"

#include <algorithm>

#include "config/LevelConfig.h"
#include "config/RoundMapConfigs.h"
#include "data/GameDataManager.h"
#include "data/UserDatas.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/MessageBox.h"
#include "platform/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/map/MapPaths.h"
#include "screens/map/MapViews.h"

namespace pantrova {

void LevelItem::Bind(PrefabBinder& b) {
    b.Field("panel", panel);
    b.Field("txtLevel", txtLevel);
    b.Field("txtKey", txtKey);
    b.Field("panelCurrent", panelCurrent);
    b.Field("panelComplete", panelComplete);
    b.Field("panelLock", panelLock);
    b.Field("panelKey", panelKey);
    b.Field("panelDoor", panelDoor);
    b.Field("star1", stars[0]);
    b.Field("star2", stars[1]);
    b.Field("star3", stars[2]);
    b.Operation("OnClick", [this] { OnClick(); });
}

void LevelItem::HideMarks() {
    // Each refresh starts from everything off, so a reused button keeps no mark of its previous
    // state. Nodes left unbound are skipped.
    for (Node* n : {panelCurrent, panelComplete, panelLock, panelKey, panelDoor})
        if (n) n->SetActive(false);
    for (Node* s : stars)
        if (s) s->SetActive(false);
}

void LevelItem::ShowLocked(int map, int runningLevel) {
    mapid = map;
    level = runningLevel;
    levelLegion = 0;
    isUnlock = false;
    data.reset();
    node().SetName("Level" + std::to_string(level));
    if (txtLevel) txtLevel->text = std::to_string(level);
    if (panel) panel->SetActive(true);
    HideMarks();
    if (panelLock) panelLock->SetActive(true);
}

// Needs `level` set beforehand, as ShowLocked does: the unlock test goes by the running level,
// while the result is looked up by levelLegion.
void LevelItem::ParseData(int map, int newLevelLegion) {
    levelLegion = newLevelLegion;
    mapid = map;
    if (panel) panel->SetActive(true);
    HideMarks();
    auto* progress = LevelDatas::Instance();
    isUnlock = progress && progress->IsUnlock(mapid, level);
    data.reset();
    if (!isUnlock) {
        if (panelLock) panelLock->SetActive(true);
        return;
    }
    // progress cannot be null here, since isUnlock is true only when it exists.
    if (const LevelData* won = progress->GetLevelData(mapid, levelLegion)) {
        data = *won;
        if (panelComplete) panelComplete->SetActive(true);
        // With states at 2, star1 and star2 light up and star3 stays off.
        for (int i = 0; i < 3; ++i)
            if (stars[i]) stars[i]->SetActive(i < data->states);
    } else {
        SetCurrent(true);
        // An unlocked level without a result is where the player stands, so refreshing it also
        // moves the map there.
        if (auto* map = MapViews::Current()) map->MoveToCurrentLevel(&node());
    }
    if (panelKey) panelKey->SetActive(IsFlagKey());
}

bool LevelItem::IsFlagKey() const {
    auto* progress = LevelDatas::Instance();
    int a = progress ? progress->GetStateByLevel(mapid, levelLegion) : -1;
    // -1 stands for no progress to ask, and such a level shows no key.
    if (a == -1) return false;
    auto* join = JoinGameHelper::Instance();
    return join && join->IsFlag(1, mapid, levelLegion, a);
}

bool LevelItem::IsCurrentLevel() {
    auto* progress = LevelDatas::Instance();
    // Also refreshes the stored isUnlock, but leaves the panels as they are.
    isUnlock = progress && progress->IsUnlock(mapid, level);
    return isUnlock && !progress->GetLevelData(mapid, levelLegion);
}

void LevelItem::SetChest(int total) {
    auto* wallet = UserDatas::Instance();
    SetDoorKeys(wallet ? wallet->Balance(BoosterType::KEY) : 0, total);
}

void LevelItem::SetDoorKeys(int64_t keys, int total) {
    if (panelDoor) panelDoor->SetActive(true);
    if (txtKey) txtKey->text = std::to_string(keys) + "/" + std::to_string(total);
    // A door shows the key count instead of a key of its own. Turning panelDoor on above also
    // changes what a click does, see IsDoor.
    if (panelKey) panelKey->SetActive(false);
}

void LevelItem::SetUnlock(bool unlock) {
    isUnlock = unlock;
    if (panelLock) panelLock->SetActive(!unlock);
}

void LevelItem::SetCurrent(bool current) {
    if (panelCurrent) panelCurrent->SetActive(current);
}

bool LevelItem::IsDoor() const {
    return panelDoor && panelDoor->ActiveSelf();
}

void LevelItem::OnClick() {
    if (IsDoor())
        ClickUnlock();
    else
        ClickLevel();
}

void LevelItem::ClickLevel() {
    auto* progress = LevelDatas::Instance();
    int a = progress ? progress->GetStateByLevel(mapid, levelLegion) : -1;
    // Only states 1 to 3 open the play dialog; -1, 0 or 4 brings the message instead.
    if (a <= 0 || a > 3) {
        DialogCommon::PlayClick();
        if (auto* box = MessageBox::Instance())
            box->ShowMessageBox(DialogCommon::Text("UI_findjob_popup_find_button"),
                                DialogCommon::Text("UI_no_jobs_tips_info"));
        return;
    }
    // Every restaurant is played as island 1, whichever island shows it: its upgrades and
    // areas are kept there.
    ScheduleLevel schedule(1, mapid, levelLegion, level, a);
    DialogCommon::OpenDialog(DialogCommon::kPlayLevelPath, schedule);
    DialogCommon::PlayClick();
}

void LevelItem::ClickUnlock() {
    DialogCommon::PlayClick();
    DialogCommon::OpenDialog(MapPaths::kUnlockMap);
}

void LevelItem::CompleteLevel(LevelItem* door, const LevelConfig& config, std::function<void()> callback) {
    // With no fragment to give, or no key or door to animate, the callback still runs, so the
    // caller's sequence goes on.
    if (config.unlockFragment <= 0 || !door || !panelKey || !door->panel) {
        if (callback) callback();
        return;
    }
    Node* key = panelKey;
    key->SetActive(true);
    // Position and sorting are saved before they are changed, because the completion handler puts
    // them back.
    Vec2 home = key->localPosition;
    std::string layer = key->sortingLayer;
    int order = key->sortingOrder;
    bool overriding = key->overrideSorting;
    // Its own canvas above everything while it flies.
    key->sortingLayer = "Game";
    key->sortingOrder = 999;
    key->overrideSorting = true;
    Node* target = door->panel;
    Vec2 targetWorld = target->WorldPosition();
    Vec2 to = key->Parent() ? key->Parent()->WorldTransform().Inverse().Apply(targetWorld) : targetWorld;
    // The parent's space has its origin at its pivot; local positions count from its anchor.
    if (Node* p = key->Parent()) {
        Rect pr = p->LocalRect();
        // Example: with pr.x = -100, pr.w = 200 and anchor.x = 0.25 the anchor lies at -50, so a
        // target at x 30 becomes 80 counted from it.
        to = to - Vec2{pr.x + key->anchor.x * pr.w, pr.y + key->anchor.y * pr.h};
    }
    // Either button may be destroyed during the one-second flight, so the handler asks these
    // references again instead of keeping bare pointers.
    ObjectRef<LevelItem> self(this);
    ObjectRef<LevelItem> doorRef(door);
    int total = 0;
    if (auto* progress = LevelDatas::Instance())
        if (auto* round = progress->GetRound()) total = round->unlockFragmentCount;
    auto* wallet = UserDatas::Instance();
    int64_t keys = wallet ? wallet->Balance(BoosterType::KEY) : 0;
    // The door counts without the flying fragments until they land: a balance of 5 with 2 in
    // flight reads 3, and SetChest then shows the wallet's own figure. The floor of 0 avoids a
    // negative count.
    door->SetDoorKeys(std::max<int64_t>(0, keys - config.unlockFragment), total);
    DoMoveX(key, to.x, 1.f).SetEase(EaseType::Linear);
    // Both axes take one second, so the landing is handled once, on this tween. The differing
    // eases bend the path: x moves evenly while y overshoots and settles.
    DoMoveY(key, to.y, 1.f)
        .SetEase(EaseType::OutBack)
        .OnComplete([self, doorRef, key, home, layer, order, overriding, total, callback] {
            LevelItem* door = doorRef.Get();
            if (door && door->panel) {
                DoPunchScale(door->panel, {0.2f, 0.2f}, 0.2f, 10, 1.f);
                door->SetChest(total);
            }
            // The key is a raw pointer to this button's node, so it is touched only while the
            // button lives.
            if (self) {
                key->SetActive(false);
                key->localPosition = home;
                key->sortingLayer = layer;
                key->sortingOrder = order;
                key->overrideSorting = overriding;
            }
            // Outside both checks, so the callback runs on landing even if a button is gone.
            if (callback) callback();
        });
}

}  // namespace pantrova
